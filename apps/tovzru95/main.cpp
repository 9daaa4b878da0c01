// tovzru95: a stand-in screen on the console layer until the application engine takes over.
#include <exception>
#include <iostream>

#include "console/console.hpp"
#include "console/numbers.hpp"
#include "console/options.hpp"
#include "console/terminal.hpp"

namespace {

using namespace tov::console;

void paintFrame(Screen& screen) {
    screen.setColour({15, 1});
    screen.clear();
    screen.writeAt(1, 1, "\xc9" + std::string(78, '\xcd') + "\xbb");
    for (int row = 2; row < 25; ++row) {
        screen.writeAt(row, 1, "\xba");
        screen.writeAt(row, 80, "\xba");
    }
    screen.writeAt(25, 1, "\xc8" + std::string(78, '\xcd') + "\xbc");
    screen.setColour({14, 1});
    screen.writeAt(3, 30, "TOVZRU95 1.0.0");
    screen.setColour({7, 1});
    screen.writeAt(5, 4, "The application engine is not in this build yet.");
    screen.writeAt(6, 4, "Press any key to see its DOS code; F7 or Esc ends.");
}

std::string describe(const Key& key) {
    if (isExtended(key)) return "0 +" + tov::numberText(scanCode(key));
    return tov::numberText(characterCode(key));
}

int run(const Options& options) {
    TerminalBackend terminal;
    Console pc(terminal, options.drives, makePrinter(options.printer));
    paintFrame(pc.screen());
    for (;;) {
        const Key key = pc.waitKey();
        if (key == extendedKey(scan::F7) || key == characterKey(ascii::Escape)) break;
        pc.screen().writeAt(8, 4, "Key: " + describe(key) + "          ");
    }
    pc.screen().setColour({7, 0});
    pc.screen().clear();
    pc.present();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (options.error) {
        std::cerr << "tovzru95: " << *options.error << "\n" << usageText("tovzru95");
        return 2;
    }
    if (options.help) {
        std::cout << usageText("tovzru95");
        return 0;
    }
    if (options.version) {
        std::cout << "tovzru95 1.0.0\n";
        return 0;
    }
    try {
        return run(options);
    } catch (const TerminalGone& gone) {
        return 128 + gone.signal;
    } catch (const std::exception& failure) {
        std::cerr << "tovzru95: " << failure.what() << "\n";
        return 1;
    }
}
