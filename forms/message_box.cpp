/*
 * Shows a modal message with a row of buttons and returns the answer of the one picked. The text
 * is first split into lines, then the box is sized to the lines, title and buttons, and each
 * button gets its screen column; painting and click tests both rely on those columns. Each turn of
 * the loop paints, takes one event and either ends with an answer or goes on, perhaps with the
 * focus moved. The screen underneath is saved before the first paint and restored before
 * returning.
 */
#include "forms/message_box.hpp"

#include <algorithm>
#include <cctype>

#include "console/screen.hpp"
#include "forms/input.hpp"
#include "forms/painter.hpp"
#include "forms/text_layout.hpp"

namespace tov::forms {

namespace {

// A line of 70 makes a box 76 wide, with two blanks and a frame column on each side.
constexpr int kWidestText = 70;
constexpr console::Colour kBoxColour{0, 7};
constexpr console::Colour kFocusColour{15, 1};

struct ButtonPlace {
    Answer answer;
    std::string label;
    // Stays 0 until placeBox() sets it, so that call must come before painting or testing clicks.
    int column = 0;   // screen column of the label
};

std::vector<ButtonPlace> buttonsOf(MessageButtons buttons) {
    if (buttons == MessageButtons::Ok) return {{Answer::Ok, "  OK  "}};
    return {{Answer::Yes, " Yes "}, {Answer::No, " No "}, {Answer::Cancel, " Cancel "}};
}

int buttonRowWidth(const std::vector<ButtonPlace>& buttons) {
    int width = 0;
    // The 4 covers the two angle brackets and one blank outside each: Yes, No and Cancel take 9 +
    // 8 + 12 = 29 columns.
    for (const auto& button : buttons) width += static_cast<int>(button.label.size()) + 4;
    return width;
}

// The box's frame, centred; the buttons get their columns.
Rect placeBox(const std::vector<std::string>& lines, std::string_view title, std::vector<ButtonPlace>& buttons) {
    int inner = std::max(buttonRowWidth(buttons), static_cast<int>(title.size()) + 4);
    for (const auto& line : lines) inner = std::max(inner, static_cast<int>(line.size()) + 4);
    const int width = inner + 2;
    // Besides the text there are two frame rows, one blank row above it, two below it and the
    // button row.
    const int height = static_cast<int>(lines.size()) + 6;
    const Rect box{std::max((console::kRows - height) / 2, 0), (console::kColumns - width) / 2, height, width};
    // The 2 steps over the outer blank and the opening bracket, so that the column is that of the
    // label itself.
    int column = box.left + (width - buttonRowWidth(buttons)) / 2 + 2;
    for (auto& button : buttons) {
        button.column = column;
        column += static_cast<int>(button.label.size()) + 4;
    }
    return box;
}

void paintBox(Painter& painter, Rect box, std::string_view title, const std::vector<std::string>& lines,
              const std::vector<ButtonPlace>& buttons, std::size_t focus) {
    painter.fill(box, kBoxColour);
    painter.frame(box, kBoxColour, FrameStyle::Double);
    const std::string heading = " " + std::string(title) + " ";
    painter.text({box.top, box.left + (box.width - static_cast<int>(heading.size())) / 2}, heading, kBoxColour);
    for (std::size_t i = 0; i < lines.size(); ++i)
        painter.text({box.top + 2 + static_cast<int>(i), box.left + 3}, lines[i], kBoxColour);
    const int row = box.bottom() - 2;
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        const console::Colour look = b == focus ? kFocusColour : kBoxColour;
        painter.text({row, buttons[b].column - 1}, "<" + buttons[b].label + ">", look);
    }
    painter.placeCursor({row, buttons[focus].column});
}

// Gives an answer, or returns nullopt after moving `focus` where the key asks for it. The caller's
// next paint then shows the new focus.
std::optional<Answer> answerForKey(const console::Key& key, MessageButtons kind, const std::vector<ButtonPlace>& buttons,
                                   std::size_t& focus) {
    namespace scan = console::scan;
    using console::characterKey;
    const bool question = kind == MessageButtons::YesNoCancel;
    // A box with only OK has no Cancel to give, so Escape counts as OK there.
    if (key == characterKey(console::ascii::Escape)) return question ? Answer::Cancel : Answer::Ok;
    if (key == characterKey(console::ascii::Enter) || key == characterKey(' ')) return buttons[focus].answer;
    if (question && key.size() == 1) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        if (letter == 'Y') return Answer::Yes;
        if (letter == 'N') return Answer::No;
    }
    const std::uint8_t code = console::scanCode(key);
    const bool forward = key == characterKey(console::ascii::Tab) || code == scan::Right || code == scan::Down;
    const bool back = code == scan::ShiftTab || code == scan::Left || code == scan::Up;
    if (forward) focus = (focus + 1) % buttons.size();
    // Adding the size before taking 1 away keeps the unsigned value from wrapping: from button 0
    // of 3, (0 + 3 - 1) % 3 gives 2. A lone button keeps the focus either way.
    if (back) focus = (focus + buttons.size() - 1) % buttons.size();
    return std::nullopt;
}

std::optional<Answer> answerForClick(MouseClick click, Rect box, const std::vector<ButtonPlace>& buttons) {
    if (click.row != box.bottom() - 2) return std::nullopt;
    // Both brackets belong to the button: "<" stands at column - 1 and ">" at column + label size,
    // hence the inclusive test at both ends.
    for (const auto& button : buttons)
        if (click.column >= button.column - 1 && click.column <= button.column + static_cast<int>(button.label.size()))
            return button.answer;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> messageLines(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // When no break is left the search gives npos, and the min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Row positions count from the start of this line, not of the whole text, so the pieces
        // are cut from `line`.
        for (const DisplayLine& row : layoutText(line, width)) lines.emplace_back(line.substr(row.start, row.length));
        if (end >= text.size()) return lines;
        // A CR LF pair is one break and a lone CR or LF is one too: in "a\r\nb" the next line
        // starts at 3. After a break at the very end, start equals the size, which substr still
        // accepts, and an empty line is laid out.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

Answer showMessageBox(console::Screen& screen, InputSource& input, std::string_view title, std::string_view text,
                      MessageButtons kind) {
    const ScreenSnapshot underneath(screen);
    Painter painter(screen);
    const auto lines = messageLines(text, kWidestText);
    auto buttons = buttonsOf(kind);
    const Rect box = placeBox(lines, title, buttons);
    // The first button starts with the focus, so Enter pressed at once answers Yes to a question
    // and OK otherwise.
    std::size_t focus = 0;
    for (;;) {
        paintBox(painter, box, title, lines, buttons, focus);
        const InputEvent event = input.next();
        const std::optional<Answer> answer =
            std::holds_alternative<MouseClick>(event)
                ? answerForClick(std::get<MouseClick>(event), box, buttons)
                : answerForKey(std::get<console::Key>(event), kind, buttons, focus);
        if (answer) {
            underneath.restore(screen);
            return *answer;
        }
    }
}

}  // namespace tov::forms
