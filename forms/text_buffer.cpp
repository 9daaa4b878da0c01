#include "forms/text_buffer.hpp"

#include <algorithm>
#include <cstring>

namespace tov::forms {

std::string TextBuffer::substr(std::size_t from, std::size_t count) const {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    std::string part;
    part.reserve(count);
    if (from < gapStart_) part.append(bytes_, from, std::min(count, gapStart_ - from));
    const std::size_t rest = count - part.size();
    part.append(bytes_, std::max(from, gapStart_) + gapLength(), rest);
    return part;
}

void TextBuffer::replace(std::size_t at, std::size_t count, std::string_view with) {
    moveGapTo(at);
    gapEnd_ += std::min(count, bytes_.size() - gapEnd_);
    makeRoom(with.size());
    std::copy(with.begin(), with.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
    gapStart_ += with.size();
}

void TextBuffer::moveGapTo(std::size_t at) {
    at = std::min(at, size());
    if (at < gapStart_) {
        const std::size_t moved = gapStart_ - at;
        std::memmove(&bytes_[gapEnd_ - moved], &bytes_[at], moved);
    } else if (at > gapStart_) {
        const std::size_t moved = at - gapStart_;
        std::memmove(&bytes_[gapStart_], &bytes_[gapEnd_], moved);
    }
    gapEnd_ = at + gapLength();
    gapStart_ = at;
}

// A full gap grows with the text, so long pastes copy the text only now and then.
void TextBuffer::makeRoom(std::size_t room) {
    if (gapLength() >= room) return;
    const std::size_t after = bytes_.size() - gapEnd_;
    const std::size_t gap = std::max<std::size_t>(room, std::max<std::size_t>(size(), 64));
    std::string grown(gapStart_ + gap + after, '\0');
    std::memcpy(grown.data(), bytes_.data(), gapStart_);
    std::memcpy(grown.data() + gapStart_ + gap, bytes_.data() + gapEnd_, after);
    bytes_ = std::move(grown);
    gapEnd_ = gapStart_ + gap;
}

}  // namespace tov::forms
