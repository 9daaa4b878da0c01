#include "forms/text_buffer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/random_text.hpp"

namespace tov::forms {
namespace {

// The buffer and a plain string take the same edits; the buffer must hold what the string does.
// The edits go near each other and far apart, small and long, so the gap moves both ways and
// fills up and grows again many times.
TEST(TextBuffer, HoldsWhatAPlainStringHoldsAfterEdits) {
    test_support::RandomText random(7, "abc \r\n");
    for (const std::size_t start : {0, 1, 100, 5000}) {
        std::string text = random.text(start) + std::string(start, 'x');
        TextBuffer buffer(text);
        std::size_t lastAt = 0;
        for (int edit = 0; edit < 2000; ++edit) {
            const std::size_t at = edit % 4 ? std::min(text.size(), lastAt + random.upTo(1)) : random.upTo(text.size());
            const std::size_t removed = random.upTo(std::min<std::size_t>(text.size() - at, 3));
            const std::string inserted = edit % 97 ? random.text(3) : std::string(random.upTo(700), 'p');
            text.replace(at, removed, inserted);
            buffer.replace(at, removed, inserted);
            lastAt = at + inserted.size();
            ASSERT_EQ(buffer.size(), text.size());
        }
        EXPECT_EQ(buffer.str(), text);
        for (std::size_t i = 0; i < text.size(); i += 37) ASSERT_EQ(buffer[i], text[i]) << "at " << i;
        EXPECT_EQ(buffer.substr(text.size() / 3, 50), text.substr(text.size() / 3, 50));
    }
}

TEST(TextBuffer, EmptyAndPastTheEnd) {
    TextBuffer empty;
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(empty.substr(5, 5), "");
    TextBuffer typed(std::string_view{});
    typed.replace(0, 0, "a");
    typed.replace(9, 9, "b");   // past the end: appended, nothing taken
    EXPECT_EQ(typed.str(), "ab");
    EXPECT_EQ(typed.substr(1, 100), "b");
}

}  // namespace
}  // namespace tov::forms
