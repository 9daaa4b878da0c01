#pragma once

#include <string>
#include <string_view>

namespace tov::console {
class Printer;
}

namespace tov::forms {

// The printer as a form prints on it: lines end in CR LF, a new page is a form feed, and the
// end of the document finishes the job without sending anything more. Failures are the
// console's DosError.
class PrinterObject {
public:
    explicit PrinterObject(console::Printer& printer) : printer_(printer) {}

    void setDevice(std::string device) { device_ = std::move(device); }   // "LPT1:"
    const std::string& device() const { return device_; }

    void printLine(std::string_view text);
    void newPage();
    void endDocument();

private:
    console::Printer& printer_;
    std::string device_ = "LPT1:";
};

}  // namespace tov::forms
