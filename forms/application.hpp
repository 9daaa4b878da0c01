#pragma once

#include <string_view>

#include "forms/clipboard.hpp"
#include "forms/input.hpp"
#include "forms/list_box.hpp"
#include "forms/message_box.hpp"
#include "forms/printer_object.hpp"

namespace tov::console {
class Console;
class Screen;
}  // namespace tov::console

namespace tov::forms {

class Window;

// What the windows of one program share: the screen, the events, the clipboard, the printer
// and the message boxes. run() is the event loop.
class Application {
public:
    Application(console::Console& console, InputSource& input);

    console::Screen& screen();
    InputSource& input() { return input_; }
    Clipboard& clipboard() { return clipboard_; }
    PrinterObject& printer() { return printer_; }

    // Loads the window, then hands it every event until it is unloaded.
    void run(Window& window);

    Answer ask(std::string_view title, std::string_view question);   // Yes, No or Cancel
    void notify(std::string_view title, std::string_view notice);    // waits for OK
    ListChoice choose(std::string_view title, std::string_view text, const std::vector<std::string>& entries,
                      std::string_view hints, std::string_view letters);

private:
    void repaint();

    console::Console& console_;
    InputSource& input_;
    Clipboard clipboard_;
    PrinterObject printer_;
    Window* shown_ = nullptr;
};

}  // namespace tov::forms
