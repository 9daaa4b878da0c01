#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace tov::console {

// Finds the entry of a folder that carries a DOS name, whatever the case of its letters, without
// reading a large folder for a name that is not there: a name of up to eight letters is looked
// for by a stat of each of its spellings (at most 256); a longer one in a reading of the folder
// that is kept until the folder changes, so that a second look-up costs a stat of the folder.
class DirectoryIndex {
public:
    // The entry of `directory` whose name equals `name` but for the case of ASCII letters; an
    // exact match wins, then the first of the others in byte order. Raises the DOS error of a
    // folder that cannot be read.
    std::optional<std::filesystem::path> find(const std::filesystem::path& directory, const std::string& name,
                                              const std::string& dosName);

private:
    struct Listing {
        std::filesystem::file_time_type modified;
        bool settled = false;   // read long enough after its last change to be kept
        std::unordered_map<std::string, std::string> byUpperName;   // the first name in order wins
    };

    const Listing& listingOf(const std::filesystem::path& directory, const std::string& dosName);

    std::map<std::filesystem::path, Listing> listings_;
};

}  // namespace tov::console
