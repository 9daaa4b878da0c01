#pragma once

#include <string>
#include <string_view>

namespace tov::console {
class FileSystem;
}

namespace tov::essay {

// The essay file on a diskette: the text of the edit box followed by one CR LF.

// "A:\essay.zru"
std::string essayPath(char drive, std::string_view fileName);

// The text the file holds, without the CR LF that saving added. Raises console::DosError.
std::string readEssayFile(console::FileSystem& files, std::string_view path);

// Replaces the file whole, or leaves it as it was. Raises console::DosError.
void writeEssayFile(console::FileSystem& files, std::string_view path, std::string_view text);

}  // namespace tov::essay
