/*
 * Draws a progress bar on stderr, over itself on one line, as advance() is called for each
 * finished item. finish() wipes the line and silences the bar; the destructor calls it too.
 */
#include "tools/tovdata/office_progress.hpp"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace tov::datatool {

namespace {
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;
}  // namespace

// Redirected stderr is no terminal and gets no bar.
Progress::Progress(std::size_t total) : Progress(total, isatty(STDERR_FILENO) == 1) {}

Progress::Progress(std::size_t total, bool shown)
    : total_(total), shown_(shown), start_(std::chrono::steady_clock::now()), lastDrawn_(start_) {}

Progress::~Progress() { finish(); }

void Progress::advance() {
    ++done_;
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // The last item is drawn however soon it follows.
    if (now - lastDrawn_ < kRedrawEvery && done_ < total_) return;
    lastDrawn_ = now;
    draw();
}

void Progress::draw() {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done_) / seconds : 0;
    // The subtraction is unsigned, so advance() may be called at most total_ times.
    const double left = rate > 0 ? static_cast<double>(total_ - done_) / rate : 0;
    // Multiplied before the whole-number division: 15 of 60 gives 450 / 60 = 7 marks.
    const int filled = total_ == 0 ? kBarWidth : static_cast<int>(kBarWidth * done_ / total_);
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %zu / %zu  %.0f/s  %d:%02d left ", bar.c_str(), done_, total_, rate,
                 static_cast<int>(left) / 60, static_cast<int>(left) % 60);
    std::fflush(stderr);
}

void Progress::clear() {
    if (!shown_) return;
    // Back to the line's start, then the terminal's erase to its end.
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}

void Progress::finish() {
    clear();
    // Makes a second finish() do nothing.
    shown_ = false;
}

}  // namespace tov::datatool
