#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tov::forms {
struct TextChange;
class TextBuffer;
}

namespace tov::essay {

// Words are runs of characters between blanks, tabs and line ends.
std::size_t countWords(std::string_view text);

// How many words `change` added to the text (negative: took away), from the changed characters
// and their two neighbours in `textAfter`, the text as the change left it.
std::ptrdiff_t wordCountChange(const forms::TextChange& change, const forms::TextBuffer& textAfter);

// As the window's frame shows it: "1 word", "250 words".
std::string wordCountText(std::size_t words);

}  // namespace tov::essay
