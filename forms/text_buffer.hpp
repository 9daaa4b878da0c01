#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tov::forms {

// The text of a text box, held with a gap where it last changed: a change moves only the
// characters between it and the change before, so typing into a long text costs no more than
// typing into a short one.
class TextBuffer {
public:
    TextBuffer() = default;
    // The gap stands before the text, where the cursor of a text just set stands.
    explicit TextBuffer(std::string_view text);

    std::size_t size() const { return capacity_ - gapLength(); }
    char operator[](std::size_t offset) const { return bytes_[offset < gapStart_ ? offset : offset + gapLength()]; }
    std::string substr(std::size_t from, std::size_t count) const;   // as far as the text goes
    std::string str() const { return substr(0, size()); }

    // `count` characters at `at` give way to `with`.
    void replace(std::size_t at, std::size_t count, std::string_view with);

private:
    std::size_t gapLength() const { return gapEnd_ - gapStart_; }
    void moveGapTo(std::size_t at);
    void makeRoom(std::size_t room);

    std::unique_ptr<char[]> bytes_;   // the text before the gap, the gap, the text after it
    std::size_t capacity_ = 0;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

}  // namespace tov::forms
