#pragma once
// The progress bar of the office commands: done / total, rate and time left on standard error,
// redrawn at most ten times a second, and only when standard error is a terminal.

#include <chrono>
#include <cstddef>

namespace tov::datatool {

class Progress {
public:
    explicit Progress(std::size_t total);
    Progress(std::size_t total, bool shown);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void advance();   // one more input done
    void clear();     // clears the bar for a line of text; the next advance draws it again
    void finish();    // clears the bar for good

private:
    void draw();

    std::size_t total_, done_ = 0;
    bool shown_;
    std::chrono::steady_clock::time_point start_, lastDrawn_;
};

}  // namespace tov::datatool
