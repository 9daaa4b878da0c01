#include "essay/print_layout.hpp"

namespace tov::essay {

namespace {

// The walk over the working copy of the essay. Positions are 1-based, as the line breaking
// has always counted them; `at(i)` is the character at position i.
class Reflow {
public:
    explicit Reflow(std::string_view essay) : text_(std::string(essay) + "\r ") {}

    std::vector<PrintStep> run() {
        while (i_ < length()) {
            ++col_;
            if (at(i_) == '\r') endParagraph();
            if (at(i_) == ' ') lastSpace_ = i_;
            if (col_ > kPrintLineWidth && lastSpace_ != lastBreak_) {
                breakAfterLastSpace();
            } else if (col_ > kPrintLineWidth) {
                cutWithoutSpace();
            }
            ++i_;
            if (printedLines_ % (kLinesPerSheet + 1) == 0) {
                steps_.push_back(PrintStep::newPage());
                ++printedLines_;
            }
        }
        steps_.push_back(PrintStep::newPage());
        return std::move(steps_);
    }

private:
    long length() const { return static_cast<long>(text_.size()); }
    char& at(long position) { return text_[static_cast<std::size_t>(position - 1)]; }

    void print(long from, long to) {
        std::string line;
        if (to >= from && from <= length()) line = text_.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
        steps_.push_back(PrintStep::line(std::move(line)));
        ++printedLines_;
    }

    // A line end of the essay ends the printed line; the LF after the CR is stepped over.
    void endParagraph() {
        col_ = 0;
        print(start_, i_ - 1);
        ++i_;
        start_ = i_ + 1;
        lastSpace_ = i_ + 2;
        lastBreak_ = i_ + 2;
    }

    // The line is full: it ends with its last blank.
    void breakAfterLastSpace() {
        print(start_, lastSpace_);
        i_ = lastSpace_;
        col_ = 0;
        lastBreak_ = i_;
        start_ = i_ + 1;
    }

    // No blank since the last break: the character over the width becomes a CR that ends this
    // line and starts the next one. The last blank seen lies before this cut, so it no longer
    // counts as a break point; without that, a longer run would break at a blank behind the
    // cut and print the text again.
    void cutWithoutSpace() {
        at(i_) = '\r';
        col_ = 0;
        lastBreak_ = i_;
        lastSpace_ = i_;
        print(start_, i_);
        start_ = i_;
    }

    std::string text_;
    std::vector<PrintStep> steps_;
    int col_ = 0;
    long lastSpace_ = 1;
    long lastBreak_ = 1;
    long printedLines_ = 1;
    long i_ = 1;
    long start_ = 1;
};

}  // namespace

std::vector<PrintStep> layoutEssayPrint(std::string_view essay) { return Reflow(essay).run(); }

}  // namespace tov::essay
