#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tov::essay {

// Words are runs of characters between blanks, tabs and line ends.
std::size_t countWords(std::string_view text);

// As the window's frame shows it: "1 word", "250 words".
std::string wordCountText(std::size_t words);

}  // namespace tov::essay
