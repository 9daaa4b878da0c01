// A small program on the console layer for the terminal test: it draws a CP437 frame in colour
// and writes the DOS code of every key it receives, until it receives "q".
#include <iostream>

#include "console/console.hpp"
#include "console/terminal.hpp"

namespace {

using namespace tov::console;

std::string codeOf(const Key& key) {
    if (isExtended(key)) return "0+" + std::to_string(scanCode(key));
    return std::to_string(characterCode(key));
}

}  // namespace

int main() {
    try {
        TerminalBackend terminal;
        Console pc(terminal, DriveConfig{}, nullptr);
        Screen& screen = pc.screen();
        screen.setColour({14, 1});   // yellow on blue
        screen.writeAt(1, 1, "\xc9\xcd\xcd\xbb KEYECHO");
        screen.setColour({7, 0});
        screen.writeAt(2, 1, "READY");
        screen.locate(3, 1);
        for (;;) {
            const Key key = pc.waitKey();
            if (key == "q") break;
            screen.write("[" + codeOf(key) + "]");
        }
        screen.writeAt(2, 1, "DONE ");
        pc.present();
    } catch (const TerminalGone& gone) {
        return 128 + gone.signal;
    }
    std::cout << "keyecho ended\n";
    return 0;
}
