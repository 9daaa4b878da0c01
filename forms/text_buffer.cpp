/*
 * Keeps the text in one array with a free gap that moves to the place of each change. A
 * replacement widens the gap over the removed characters and writes the new ones at its start,
 * growing the array only when they do not fit. Offsets count text characters alone; reading adds
 * the gap's length past gapStart_.
 */
#include "forms/text_buffer.hpp"

#include <algorithm>
#include <cstring>

namespace tov::forms {

namespace {
constexpr std::size_t kLeastGap = 64;
}  // namespace

TextBuffer::TextBuffer(std::string_view text) {
    makeRoom(text.size() + kLeastGap);
    gapEnd_ = capacity_ - text.size();
    if (!text.empty()) std::memcpy(bytes_.get() + gapEnd_, text.data(), text.size());
}

std::string TextBuffer::substr(std::size_t from, std::size_t count) const {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    std::string part;
    part.reserve(count);
    if (from < gapStart_) part.append(bytes_.get() + from, std::min(count, gapStart_ - from));
    const std::size_t rest = count - part.size();
    part.append(bytes_.get() + std::max(from, gapStart_) + gapLength(), rest);
    return part;
}

void TextBuffer::replace(std::size_t at, std::size_t count, std::string_view with) {
    moveGapTo(at);
    // Widening the gap is all it takes to remove characters; the count stops at the end of the
    // text.
    gapEnd_ += std::min(count, capacity_ - gapEnd_);
    makeRoom(with.size());
    std::copy(with.begin(), with.end(), bytes_.get() + gapStart_);
    gapStart_ += with.size();
}

void TextBuffer::moveGapTo(std::size_t at) {
    at = std::min(at, size());
    if (at < gapStart_) {
        const std::size_t moved = gapStart_ - at;
        // With the gap after "abcd", moving it to 2 carries "cd" to its far end. A gap shorter
        // than the piece makes source and target overlap, hence memmove.
        std::memmove(bytes_.get() + gapEnd_ - moved, bytes_.get() + at, moved);
    } else if (at > gapStart_) {
        const std::size_t moved = at - gapStart_;
        std::memmove(bytes_.get() + gapStart_, bytes_.get() + gapEnd_, moved);
    }
    // gapEnd_ must be set first, as gapLength() still needs the old gapStart_.
    gapEnd_ = at + gapLength();
    gapStart_ = at;
}

// A full gap grows with the text, so long pastes copy the text only now and then. The new
// gap is left as it comes: it is written before it is read.
void TextBuffer::makeRoom(std::size_t room) {
    if (gapLength() >= room) return;
    const std::size_t after = capacity_ - gapEnd_;
    const std::size_t gap = std::max(room, std::max(size(), kLeastGap));
    const std::size_t capacity = gapStart_ + gap + after;
    std::unique_ptr<char[]> grown(new char[capacity]);   // (emscripten's libc++ lacks make_unique_for_overwrite)
    if (gapStart_) std::memcpy(grown.get(), bytes_.get(), gapStart_);
    if (after) std::memcpy(grown.get() + gapStart_ + gap, bytes_.get() + gapEnd_, after);
    bytes_ = std::move(grown);
    capacity_ = capacity;
    gapEnd_ = gapStart_ + gap;
}

}  // namespace tov::forms
