/*
 * Builds one HTML text from page pictures, with the style sheet inside it so that no other file is
 * needed. Each screen becomes a preformatted block, and each row a series of spans that change
 * where the colour or the field changes. The spans name colours by class number, so the numbers
 * openSpan writes must stay within those styleSheet defines. Rows and columns count from 1, as on
 * the screen.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/cp437.hpp"
#include "tools/preview/picture_formats.hpp"

namespace tov::preview {

namespace {

std::string cssColour(std::uint32_t rgb) {
    // Room for the hash, six digits and the closing null: 0xAA5500 gives #aa5500.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
    return text;
}

std::string styleSheet() {
    std::string css =
        "body{background:#333;color:#eee;font-family:sans-serif}"
        "pre.screen{font-family:'DejaVu Sans Mono',monospace;font-size:16px;line-height:1.3;"
        "display:inline-block;margin:0 0 24px 0;background:#000;padding:4px}"
        "pre.screen span[title]{cursor:help}"
        ".blink{animation:blink 1s step-end infinite}@keyframes blink{50%{opacity:0}}";
    for (std::size_t k = 0; k < console::kScreenColours.size(); ++k) {
        const std::string colour = cssColour(console::kScreenColours[k]);
        css += ".f" + std::to_string(k) + "{color:" + colour + "}";
        // Backgrounds use only the first eight colours, matching the mask of 7 in openSpan.
        if (k < 8) css += ".b" + std::to_string(k) + "{background:" + colour + "}";
    }
    return css;
}

// Meant for text between tags: quotation marks pass through unchanged, so the result does not suit
// an attribute value.
void appendEscaped(std::string& out, std::uint8_t character) {
    switch (character) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: console::appendUtf8(out, console::cp437ToUnicode(character));
    }
}

// The field whose brackets take up the cell, or 0.
int fieldAt(const PagePicture& picture, int row, int column) {
    // The column is that of the opening bracket, and the closing one lies length + 1 further on. A
    // field at column 12 with length 5 covers 12 to 18, its answer 13 to 17.
    for (const FieldPlace& field : picture.fields)
        if (field.row == row && column >= field.column && column <= field.column + field.length + 1) return field.number;
    return 0;
}

std::string openSpan(console::Colour colour, int field) {
    // Masking keeps the class number within the sixteen foreground rules; blinking is tested apart
    // and adds a class of its own.
    std::string span = "<span class=\"f" + std::to_string(colour.foreground & 15) + " b" +
                       std::to_string(colour.background & 7);
    if (colour.foreground & console::kBlink) span += " blink";
    span += "\"";
    if (field != 0) span += " title=\"field " + std::to_string(field) + "\"";
    return span + ">";
}

// Runs of one colour and one field, each a span.
void appendRow(std::string& out, const PagePicture& picture, int row) {
    int column = 1;
    for (const auto cells = picture.screen.rowCells(row); column <= console::kColumns;) {
        const console::Colour colour = cells[static_cast<std::size_t>(column - 1)].colour;
        const int field = fieldAt(picture, row, column);
        out += openSpan(colour, field);
        // The first cell always matches the colour and field just read from it, so every span
        // takes at least one cell and the outer loop moves on. The column is checked before the
        // cell is read, which keeps the last run inside the row.
        while (column <= console::kColumns && cells[static_cast<std::size_t>(column - 1)].colour == colour &&
               fieldAt(picture, row, column) == field)
            appendEscaped(out, cells[static_cast<std::size_t>(column++ - 1)].character);
        out += "</span>";
    }
    // Inside the preformatted block this line break is what ends the screen row.
    out += "\n";
}

std::string escapedText(const std::string& text) {
    std::string out;
    // The cast matters where char is signed: bytes from 128 up would otherwise be negative before
    // the CP437 lookup.
    for (char c : text) appendEscaped(out, static_cast<std::uint8_t>(c));
    return out;
}

}  // namespace

std::string htmlPage(const std::vector<PagePicture>& pictures, const std::string& title) {
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escapedText(title) +
                      "</title>\n<style>" + styleSheet() + "</style></head><body>\n";
    for (const PagePicture& picture : pictures) {
        out += "<h2 id=\"page" + std::to_string(picture.page) + "\">page " + std::to_string(picture.page) +
               "</h2>\n<pre class=\"screen\">";
        for (int row = 1; row <= console::kRows; ++row) appendRow(out, picture, row);
        out += "</pre>\n";
    }
    return out + "</body></html>\n";
}

}  // namespace tov::preview
