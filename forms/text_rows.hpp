#pragma once

#include <cstddef>
#include <vector>

#include "forms/text_buffer.hpp"
#include "forms/text_change.hpp"
#include "forms/text_layout.hpp"

namespace tov::forms {

// The display rows of a text, kept up to date change by change: a change lays out again the
// rows from the one before it, only until a row begins where an unchanged row began. The rows
// after that only move by the length the change added or took away. They are kept apart, in a
// stack of their own with that move kept aside as one number, so a change touches only the rows
// between it and the change before.
class TextRows {
public:
    void layOut(const TextBuffer& text, int width);
    // `text` is the text after `change`; the rows are those of the text before it.
    void update(const TextBuffer& text, const TextChange& change);

    int width() const { return width_; }
    std::size_t count() const { return front_.size() + back_.size(); }
    DisplayLine operator[](std::size_t row) const;
    std::size_t rowOf(std::size_t offset) const;   // the row that shows `offset`
    DisplayLine rowAt(std::size_t offset) const { return (*this)[rowOf(offset)]; }

private:
    DisplayLine rowFrom(const TextBuffer& text, std::size_t start) const;
    void splitAt(std::size_t row);

    std::vector<DisplayLine> front_{DisplayLine{}};   // the first rows, in order
    std::vector<DisplayLine> back_;                    // the other rows, the last one first,
    std::ptrdiff_t moved_ = 0;                         // each beginning this much later than it says
    int width_ = 1;
};

}  // namespace tov::forms
