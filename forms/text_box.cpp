/*
 * Shows a text editor's rows in a box and turns keys and clicks into calls on that editor. The
 * editor holds the text, the cursor and the wrapped rows; the box adds topRow_, the first row
 * shown, which scrollToCursor() adjusts after the cursor may have moved. Keys and scroll bar
 * clicks meet in apply(), which edits, scrolls and then raises the change event, so a handler
 * finds the box already scrolled. Painting only reads this state.
 */
#include "forms/text_box.hpp"

#include <algorithm>

#include "forms/painter.hpp"
#include "forms/spelling_words.hpp"
#include "forms/text_layout.hpp"

namespace tov::forms {

namespace scan = console::scan;

namespace {
// Words the spelling does not know: light red on the box's background.
console::Colour unknownWordLook(console::Colour look) { return {12, look.background}; }
}  // namespace

TextBox::TextBox(std::string name, Rect bounds, int tabIndex, console::Colour colour, Clipboard& clipboard,
                 Style style)
    : Control(std::move(name), bounds, tabIndex, colour), clipboard_(clipboard), style_(style) {
    editor_.setWidth(view().width);
}

// Unlike apply(), this raises the change event even when the new text equals the old. The view
// returns to the top because the editor puts the cursor at 0.
void TextBox::setText(std::string text) {
    editor_.setText(std::move(text));
    topRow_ = 0;
    if (onChange) onChange(editor_.lastChange());
}

// A box 10 high and 30 wide with border and scroll bar leaves 8 rows of 27 columns at {1, 1}. At
// least one row and one column remain, which the clamping in cursorCell() relies on.
Rect TextBox::textArea() const {
    const int frame = style_.border ? 1 : 0;
    const int bar = style_.scrollBar ? 1 : 0;
    return {frame, frame, std::max(bounds().height - 2 * frame, 1), std::max(bounds().width - 2 * frame - bar, 1)};
}

TextView TextBox::view() const {
    const Rect area = textArea();
    return {area.width, area.height};
}

void TextBox::keyDown(const console::Key& key) {
    if (onKeyDown) onKeyDown(key);
    apply(key);
}

void TextBox::apply(const console::Key& key) {
    const bool changed = editor_.apply(key, view(), clipboard_);
    scrollToCursor();
    if (changed && onChange) onChange(editor_.lastChange());
}

// Moves the view no further than it takes to show the cursor's row: with 5 rows shown from row 2,
// a cursor on row 9 makes topRow_ 9 + 1 - 5 = 5.
void TextBox::scrollToCursor() {
    const TextRows& rows = editor_.rows();
    const std::size_t row = rows.rowOf(editor_.cursor());
    const std::size_t shown = static_cast<std::size_t>(view().pageRows);
    if (row < topRow_) topRow_ = row;
    if (row >= topRow_ + shown) topRow_ = row + 1 - shown;
    topRow_ = std::min(topRow_, rows.count() - 1);
}

void TextBox::select(std::size_t from, std::size_t to) {
    editor_.mark(from, to);
    scrollToCursor();
}

void TextBox::replaceSelection(std::string_view with) {
    const bool changed = editor_.replaceMarked(with);
    scrollToCursor();
    if (changed && onChange) onChange(editor_.lastChange());
}

void TextBox::click(Point inside) {
    const Rect area = textArea();
    // The bar stands in the column just right of the text area, so it must be tested before
    // contains() turns the click away.
    if (style_.scrollBar && inside.column == area.right()) return clickScrollBar(inside.row - area.top);
    if (!area.contains(inside)) return;
    const TextRows& rows = editor_.rows();
    const std::size_t row = std::min(topRow_ + static_cast<std::size_t>(inside.row - area.top), rows.count() - 1);
    const std::size_t offset = rows[row].start + static_cast<std::size_t>(inside.column - area.left);
    // A click below the last row counts as one on it, and a click right of a row's text goes to
    // the last cursor position of that row.
    editor_.placeCursor(std::min(offset, lastCursorOffset(rows[row])));
    scrollToCursor();
}

// With 10 rows shown, row 0 acts as Up, rows 1 to 4 as PgUp, 5 to 8 as PgDn and 9 as Down,
// wherever the thumb stands. These keys move the cursor, so marked text loses its marking; they
// skip onKeyDown, which belongs to real keys.
void TextBox::clickScrollBar(int row) {
    const int last = view().pageRows - 1;
    if (row <= 0) return apply(console::extendedKey(scan::Up));
    if (row >= last) return apply(console::extendedKey(scan::Down));
    apply(console::extendedKey(row < last / 2 + 1 ? scan::PgUp : scan::PgDn));
}

void TextBox::gotFocus() {
    if (onGotFocus) onGotFocus();
}

void TextBox::paint(Painter& painter, Point origin, bool) const {
    const Rect box = bounds().movedBy(origin);
    const console::Colour look = enabled() ? colour() : dimmed(colour());
    painter.fill(box, look);
    if (style_.border) painter.frame(box, look, FrameStyle::Single);

    const Rect area = textArea().movedBy(box.topLeft());
    const TextRows& rows = editor_.rows();
    const auto [from, to] = editor_.selection();
    const TextBuffer& text = editor_.buffer();
    for (int r = 0; r < area.height && topRow_ + static_cast<std::size_t>(r) < rows.count(); ++r) {
        const DisplayLine row = rows[topRow_ + static_cast<std::size_t>(r)];
        // A row longer than the area is cut, so it cannot run over the scroll bar or the border.
        const std::string shown = text.substr(row.start, std::min<std::size_t>(row.length, area.width));
        const std::vector<bool> unknown = unknownWordsOf(shown);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::size_t at = row.start + i;
            // `to` is exclusive, so an empty selection marks nothing. Marking wins over the colour
            // of an unknown word.
            const bool marked = at >= from && at < to;
            const console::Colour plain = unknown[i] ? unknownWordLook(look) : look;
            painter.text({area.top + r, area.left + static_cast<int>(i)}, std::string_view(&shown[i], 1),
                         marked ? inverted(look) : plain);
        }
    }
    if (style_.scrollBar) paintScrollBar(painter, area.topLeft(), rows.count());
}

// Which characters of a shown row belong to words the spelling does not know.
std::vector<bool> TextBox::unknownWordsOf(const std::string& row) const {
    std::vector<bool> unknown(row.size(), false);
    if (!isKnownWord || !enabled()) return unknown;
    for (const WordPlace& word : spellingWords(row))
        if (!isKnownWord(std::string_view(row).substr(word.start, word.length)))
            std::fill_n(unknown.begin() + static_cast<std::ptrdiff_t>(word.start), word.length, true);
    return unknown;
}

void TextBox::paintScrollBar(Painter& painter, Point areaOrigin, std::size_t rowCount) const {
    const int height = view().pageRows;
    const int column = areaOrigin.column + view().width;
    const console::Colour look = enabled() ? colour() : dimmed(colour());
    for (int r = 0; r < height; ++r) painter.text({areaOrigin.row + r, column}, std::string(1, glyph::Shade), look);
    // Fewer than three rows leave no track between the arrows, so the bar stays plain shade.
    if (height < 3) return;
    const int track = height - 2;
    const std::size_t pageRows = static_cast<std::size_t>(height);
    // At least 1, since the thumb's place is divided by it when the whole text fits.
    const std::size_t scrollable = rowCount > pageRows ? rowCount - pageRows : 1;
    // With 10 rows shown of 50, track is 8 and scrollable 40; topRow_ 20 gives 20 * 7 / 40 = 3,
    // drawn on row 4 of the bar. After a deletion topRow_ may exceed scrollable, and the min below
    // then holds the thumb above the lower arrow.
    const int thumb = static_cast<int>(topRow_ * static_cast<std::size_t>(track - 1) / scrollable);
    painter.text({areaOrigin.row + 1 + std::min(thumb, track - 1), column}, std::string(1, glyph::Block), look);
    painter.text({areaOrigin.row, column}, std::string(1, glyph::ArrowUp), look);
    painter.text({areaOrigin.row + height - 1, column}, std::string(1, glyph::ArrowDown), look);
}

Point TextBox::cursorCell(Point origin) const {
    const Rect area = textArea().movedBy(bounds().movedBy(origin).topLeft());
    const TextRows& rows = editor_.rows();
    const std::size_t row = rows.rowOf(editor_.cursor());
    const int shownRow = static_cast<int>(row) - static_cast<int>(topRow_);
    const int column = static_cast<int>(editor_.cursor() - rows[row].start);
    // An offset at or past the width shows in the last column: at width 20, offset 20 of a row
    // appears in column 19.
    return {area.top + std::clamp(shownRow, 0, area.height - 1), area.left + std::min(column, area.width - 1)};
}

}  // namespace tov::forms
