#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tov::console {
class Screen;
}

namespace tov::forms {

class InputSource;

enum class Answer { Yes, No, Cancel, Ok };
enum class MessageButtons { YesNoCancel, Ok };

// A modal message box in the middle of the screen, with a title, the text (a CR starts a new
// line) and its buttons. The screen under it comes back when it closes.
// Keys: Y, N and Esc choose Yes, No and Cancel; in a notice box Enter or Esc chooses OK;
// Enter or Space chooses the button that has the focus (the first when the box opens);
// Tab and the arrow keys move the focus. A click chooses a button.
Answer showMessageBox(console::Screen& screen, InputSource& input, std::string_view title, std::string_view text,
                      MessageButtons buttons);

// The lines a message box shows for `text`.
std::vector<std::string> messageLines(std::string_view text, int width);

}  // namespace tov::forms
