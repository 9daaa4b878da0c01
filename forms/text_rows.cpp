#include "forms/text_rows.hpp"

#include <algorithm>

namespace tov::forms {

namespace {

std::size_t movedBy(std::size_t offset, std::ptrdiff_t by) {
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + by);
}

}  // namespace

// The rows go to the back, as a text just set is edited first at its start.
void TextRows::layOut(const TextBuffer& text, int width) {
    width_ = std::max(width, 1);
    moved_ = 0;
    std::vector<DisplayLine> rows;
    for (std::size_t start = 0;;) {
        rows.push_back(rowFrom(text, start));
        if (isLastRow(rows.back())) break;
        start = rows.back().next;
    }
    front_.clear();
    back_.assign(rows.rbegin(), rows.rend());
}

// A row needs the text from its start only as far as one line end past the width.
DisplayLine TextRows::rowFrom(const TextBuffer& text, std::size_t start) const {
    const std::string window = text.substr(start, static_cast<std::size_t>(width_) + 2);
    DisplayLine row = forms::rowFrom(window, 0, width_);
    row.start = start;
    row.next += start;
    return row;
}

DisplayLine TextRows::operator[](std::size_t row) const {
    if (row < front_.size()) return front_[row];
    DisplayLine line = back_[back_.size() - 1 - (row - front_.size())];
    line.start = movedBy(line.start, moved_);
    line.next = movedBy(line.next, moved_);
    return line;
}

std::size_t TextRows::rowOf(std::size_t offset) const {
    std::size_t low = 0, high = count();   // the answer is the last row beginning at or before offset
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if ((*this)[middle].start <= offset) low = middle;
        else high = middle;
    }
    return low;
}

// The rows before `row` in front, the others in the back.
void TextRows::splitAt(std::size_t row) {
    while (front_.size() > row) {
        DisplayLine line = front_.back();
        line.start = movedBy(line.start, -moved_);
        line.next = movedBy(line.next, -moved_);
        back_.push_back(line);
        front_.pop_back();
    }
    while (front_.size() < row && !back_.empty()) {
        front_.push_back((*this)[front_.size()]);
        back_.pop_back();
    }
}

// A row depends only on where it begins and the text from there on. Rows that began in the
// text after the change, moved by the change's length, come out the same; so once a new row
// begins where such a row began, the old rows serve from there. The row before the changed
// one is laid out again too: a shorter line can pull its first word back onto it.
void TextRows::update(const TextBuffer& text, const TextChange& change) {
    const std::size_t first = rowOf(change.at) > 0 ? rowOf(change.at) - 1 : 0;
    const std::ptrdiff_t moved =
        static_cast<std::ptrdiff_t>(change.inserted.size()) - static_cast<std::ptrdiff_t>(change.removed.size());

    std::size_t kept = first + 1;   // the first old row that may serve again
    std::vector<DisplayLine> fresh;
    for (std::size_t start = (*this)[first].start;;) {
        if (start >= change.insertedEnd()) {
            const std::size_t before = movedBy(start, -moved);   // where such a row began before
            while (kept < count() && (*this)[kept].start < before) ++kept;
            if (kept < count() && (*this)[kept].start == before) break;
        }
        fresh.push_back(rowFrom(text, start));
        if (isLastRow(fresh.back())) {
            kept = count();
            break;
        }
        start = fresh.back().next;
    }

    splitAt(kept);
    front_.resize(first);
    front_.insert(front_.end(), fresh.begin(), fresh.end());
    moved_ += moved;
}

}  // namespace tov::forms
