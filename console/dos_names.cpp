/*
 * Takes DOS names apart, checks them and compares them. A typed path is split at its separators
 * and each part is checked on its own, so that what leaves parseDosPath has no device name, no
 * ".." and no empty part. Host names go the other way through dosFormOf, which yields nothing
 * instead of raising an error. Comparison and wildcard matching both work on upper-case letters.
 */
#include "console/dos_names.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "console/dos_error.hpp"

namespace tov::console {

namespace {

// The colon is here because parseDosPath strips a leading drive first; one found later is an
// error. The blank is here because trailing blanks are gone by then, so only inner ones are left.
constexpr std::string_view kForbidden = "\"+,:;<=>[]| ";
constexpr std::string_view kWildcards = "*?";
constexpr std::array<std::string_view, 12> kDevices = {"CON", "PRN", "AUX", "NUL", "COM1", "COM2",
                                                       "COM3", "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$"};

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool isForbiddenCharacter(char c, bool allowWildcards) {
    // The cast keeps characters from 128 up out of this test; as a signed char they would be
    // negative and count as control characters.
    if (static_cast<unsigned char>(c) < 32) return true;
    if (kForbidden.find(c) != std::string_view::npos) return true;
    return !allowWildcards && kWildcards.find(c) != std::string_view::npos;
}

// Only the part before the dot counts, so "prn.txt" is the printer as much as "PRN" is.
bool isDeviceName(std::string_view component) {
    const std::string base = upperCase(component.substr(0, component.find('.')));
    return std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end();
}

// The form is checked before the device name, so a malformed name raises 64 even if it starts like
// a device. Refusing ".." keeps a path from climbing above the folder it starts in.
void checkComponent(std::string_view component, bool allowWildcards, std::string_view whole) {
    const auto bad = [&] { return DosError(dos::BadFileName, std::string(whole)); };
    if (component.empty() || component == "..") throw bad();
    if (std::count(component.begin(), component.end(), '.') > 1 || component.front() == '.') throw bad();
    for (char c : component)
        if (isForbiddenCharacter(c, allowWildcards)) throw bad();
    if (isDeviceName(component)) throw DosError(dos::BadFileNameOrNumber, std::string(whole));
}

std::vector<std::string> splitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the end to store the last part. "SUB\" gives "SUB" and "", and
    // checkComponent then refuses the empty part.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\' || path[i] == '/') {
            parts.emplace_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// One part of a name or pattern in the fixed width of a directory entry: "K*" in 8 is
// "K???????", "AB" is "AB      ".
std::string fixedWidth(std::string_view part, std::size_t width) {
    // Whatever follows a "*" in the part is ignored, and characters beyond the width are dropped.
    std::string result;
    for (char c : part) {
        if (result.size() == width) break;
        if (c == '*') {
            result.append(width - result.size(), '?');
            break;
        }
        result += upper(c);
    }
    result.resize(width, ' ');
    return result;
}

std::pair<std::string_view, std::string_view> nameAndExtension(std::string_view name) {
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

DosPath parseDosPath(std::string_view name, bool allowWildcards) {
    const std::string_view whole = name;
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);   // DOS ignores trailing blanks
    DosPath path;
    if (name.size() >= 2 && name[1] == ':') {
        path.drive = upper(name[0]);
        if (path.drive != 'A' && path.drive != 'B') throw DosError(dos::BadFileName, std::string(whole));
        name.remove_prefix(2);
    }
    std::vector<std::string> parts = splitComponents(name);
    // "\" alone splits into two empty parts; one is removed here and the other is refused by
    // checkComponent.
    if (parts.size() > 1 && parts.front().empty()) parts.erase(parts.begin());   // "\NAME": the root
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == ".") continue;
        const bool last = i + 1 == parts.size();
        checkComponent(parts[i], allowWildcards && last, whole);
        path.components.push_back(parts[i]);
    }
    // A name such as "." leaves nothing behind. Callers rely on at least one component, as they
    // take the last one without asking.
    if (path.components.empty()) throw DosError(dos::BadFileName, std::string(whole));
    return path;
}

std::optional<std::string> dosFormOf(std::string_view hostName) {
    if (hostName.empty() || hostName.front() == '.') return std::nullopt;
    if (std::count(hostName.begin(), hostName.end(), '.') > 1) return std::nullopt;
    const auto [base, extension] = nameAndExtension(hostName);
    if (base.empty() || base.size() > 8 || extension.size() > 3) return std::nullopt;
    // Bytes from 128 up are refused as well, so a host name with accented letters has no DOS form
    // here.
    for (char c : hostName)
        if (c != '.' && (isForbiddenCharacter(c, false) || static_cast<unsigned char>(c) >= 128)) return std::nullopt;
    return upperCase(hostName);
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

bool sameDosName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return upper(x) == upper(y);
           });
}

bool matchesWildcard(std::string_view pattern, std::string_view dosName) {
    const auto [patternBase, patternExtension] = nameAndExtension(pattern);
    const auto [base, extension] = nameAndExtension(dosName);
    const std::string wanted = fixedWidth(patternBase, 8) + fixedWidth(patternExtension, 3);
    const std::string entry = fixedWidth(base, 8) + fixedWidth(extension, 3);
    return std::equal(wanted.begin(), wanted.end(), entry.begin(), [](char w, char e) { return w == '?' || w == e; });
}

}  // namespace tov::console
