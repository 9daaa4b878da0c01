/*
 * Runs the event loop of a window and opens message and list boxes over it. The window on show is
 * kept in shown_, which run() sets and repaint() reads, so a box opened from inside an event
 * handler first brings the window's picture up to date.
 */
#include "forms/application.hpp"

#include "console/console.hpp"
#include "forms/painter.hpp"
#include "forms/window.hpp"

namespace tov::forms {

namespace {
constexpr console::Colour kDesktop{7, 0};
}

Application::Application(console::Console& console, InputSource& input)
    : console_(console), input_(input), printer_(console.printer()) {}

console::Screen& Application::screen() { return console_.screen(); }

void Application::run(Window& window) {
    // Kept so that run() can be called from within another run(): the outer window is on show
    // again when the inner one ends.
    Window* outer = shown_;
    shown_ = &window;
    Painter(screen()).fill({0, 0, console::kRows, console::kColumns}, kDesktop);
    window.load();
    while (!window.unloaded()) {
        // Events already there are all handled first: a paste is painted once, not per key.
        if (!input_.eventWaiting()) repaint();
        window.handle(input_.next());
    }
    shown_ = outer;
}

// A message box opens over the window as it now stands.
void Application::repaint() {
    // No window is on show before the first run() or after the outermost one returns.
    if (!shown_) return;
    Painter painter(screen());
    shown_->paint(painter);
}

Answer Application::ask(std::string_view title, std::string_view question) {
    repaint();
    return showMessageBox(screen(), input_, title, question, MessageButtons::YesNoCancel);
}

ListChoice Application::choose(std::string_view title, std::string_view text, const std::vector<std::string>& entries,
                               std::string_view hints, std::string_view letters) {
    repaint();
    return showListBox(screen(), input_, title, text, entries, hints, letters);
}

void Application::notify(std::string_view title, std::string_view notice) {
    repaint();
    showMessageBox(screen(), input_, title, notice, MessageButtons::Ok);
}

}  // namespace tov::forms
