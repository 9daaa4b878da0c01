#include "printing/marker.hpp"

#include <climits>

namespace tov {

namespace {

constexpr std::string_view kMarker = "@&";

// The leading digits of `text` as a field number; no digits give 0. A number too large for
// any field saturates, which reads as an unanswered field.
int leadingDigitsValue(std::string_view text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

std::string rightAligned(const std::string& answer, std::size_t width) {
    if (answer.size() >= width) return answer;
    return std::string(width - answer.size(), ' ') + answer;
}

}  // namespace

// The scan uses 0-based positions: `p` here is one less than the column it stands for.
std::string replaceMarkers(std::string_view text, const Answers& answers) {
    std::string line(text);
    if (line.size() < 3) return line;
    // Fixed before any replacement: an answer that lengthens the line is scanned only so far.
    const std::size_t last = line.size() - 3;
    for (std::size_t p = 0; p <= last; ++p) {
        if (line.compare(p, kMarker.size(), kMarker) != 0) continue;
        const std::size_t blank = line.find(' ', p + kMarker.size());
        // A marker without its closing blank is left as it stands.
        if (blank == std::string::npos) continue;
        const int field = leadingDigitsValue(std::string_view(line).substr(p + 2, blank - p - 2));
        const std::string value = rightAligned(answers[field], blank - p);
        if (line.size() - p >= value.size()) {
            line.replace(p, value.size(), value);
            // The character right after the value is not examined.
            p += value.size();
        } else {
            line.resize(p);
            line += value;
        }
    }
    return line;
}

}  // namespace tov
