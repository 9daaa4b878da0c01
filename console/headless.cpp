/*
 * Plays a queue of scripted keys, pauses and hang-ups against a simulated clock. readKey() takes
 * one item at a time from the front; after a pause it answers with an empty key until advance(),
 * directly or through waitForKey(), has used the pause up.
 */
#include "console/headless.hpp"

#include "console/files.hpp"
#include "console/key_decoder.hpp"

#include <algorithm>
#include <cmath>

namespace tov::console {

namespace {

constexpr double kSecondsPerDay = 86400;
// Pauses are counted down in ticks of a binary fraction that is not exact; what is left below
// this is rounding, not time.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

void HeadlessBackend::type(std::string_view text) {
    for (char c : text) script_.emplace_back(characterKey(c));
}

void HeadlessBackend::press(Key key) { script_.emplace_back(std::move(key)); }

void HeadlessBackend::pause(double seconds) { script_.emplace_back(Pause{seconds}); }

void HeadlessBackend::hangUp(int signal) { script_.emplace_back(HangUp{signal}); }

std::size_t HeadlessBackend::keysLeft() const {
    return static_cast<std::size_t>(std::count_if(script_.begin(), script_.end(), [](const ScriptItem& item) {
        return std::holds_alternative<Key>(item);
    }));
}

void HeadlessBackend::advance(double seconds) {
    clock_ = std::fmod(clock_ + seconds, kSecondsPerDay);
    // fmod keeps the sign: moving back 20 seconds from 10 gives -10, which becomes 86390.
    if (clock_ < 0) clock_ += kSecondsPerDay;
    pauseLeft_ -= seconds;
}

void HeadlessBackend::waitForKey(double seconds) {
    const double ticksAllowed = std::ceil(seconds / tick_ - kTimeEpsilon);
    const double ticksToKey = std::ceil(pauseLeft_ / tick_ - kTimeEpsilon);
    // With 0.05 s allowed, 0.02 s of pause left and a tick of 0.01, this moves 2 ticks. The
    // minimum of one keeps the clock moving when no pause is left.
    advance(std::max(1.0, std::min(ticksAllowed, ticksToKey)) * tick_);
}

Key HeadlessBackend::readKey() {
    ++polls_;
    if (pauseLeft_ > kTimeEpsilon) return {};
    pauseLeft_ = 0;
    if (script_.empty()) throw ScriptEnded();
    ScriptItem item = std::move(script_.front());
    script_.pop_front();
    if (const auto* pause = std::get_if<Pause>(&item)) {
        pauseLeft_ = pause->seconds;
        return {};
    }
    if (const auto* hangUp = std::get_if<HangUp>(&item)) throw TerminalGone(hangUp->signal);
    return std::get<Key>(std::move(item));
}

}  // namespace tov::console
