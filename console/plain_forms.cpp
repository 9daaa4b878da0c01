#include "console/plain_forms.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace tov::console {

namespace {

using Form = std::pair<char32_t, std::string_view>;

// Sorted by code point.
constexpr std::array kPlainForms = {
    Form{0x00A0, " "},     // no-break space (CP437 has one, but it is no blank to the programs)
    Form{0x2002, " "},     // en space
    Form{0x2003, " "},     // em space
    Form{0x2007, " "},     // figure space
    Form{0x2009, " "},     // thin space
    Form{0x2010, "-"},     // hyphen
    Form{0x2011, "-"},     // non-breaking hyphen
    Form{0x2012, "-"},     // figure dash
    Form{0x2013, "-"},     // en dash
    Form{0x2014, "-"},     // em dash
    Form{0x2015, "-"},     // horizontal bar
    Form{0x2018, "'"},     // left single quotation mark
    Form{0x2019, "'"},     // right single quotation mark, the apostrophe of O’Brien
    Form{0x201A, "'"},     // single low-9 quotation mark
    Form{0x201B, "'"},     // single high-reversed-9 quotation mark
    Form{0x201C, "\""},    // left double quotation mark
    Form{0x201D, "\""},    // right double quotation mark
    Form{0x201E, "\""},    // double low-9 quotation mark
    Form{0x201F, "\""},    // double high-reversed-9 quotation mark
    Form{0x2026, "..."},   // horizontal ellipsis
    Form{0x202F, " "},     // narrow no-break space
    Form{0x2032, "'"},     // prime
    Form{0x2033, "\""},    // double prime
    Form{0x20AC, "EUR"},   // euro sign
    Form{0x2212, "-"},     // minus sign
};

static_assert(std::is_sorted(kPlainForms.begin(), kPlainForms.end(),
                             [](const Form& a, const Form& b) { return a.first < b.first; }));

}  // namespace

std::optional<std::string_view> plainFormOf(char32_t codePoint) {
    const auto found = std::lower_bound(kPlainForms.begin(), kPlainForms.end(), codePoint,
                                        [](const Form& form, char32_t c) { return form.first < c; });
    if (found == kPlainForms.end() || found->first != codePoint) return std::nullopt;
    return found->second;
}

}  // namespace tov::console
