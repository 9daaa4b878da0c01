#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::console {

// A DOS file name taken apart: "A:\SUB\APP95.ZRU" is drive 'A', components "SUB", "APP95.ZRU".
struct DosPath {
    char drive = 0;                        // 'A', 'B', or 0 for the current directory
    std::vector<std::string> components;   // never "." or "..", never empty
};

// Raises DosError 64 for a name that DOS would refuse or that climbs out of its drive's
// directory (".."), 52 for a device name such as "PRN". Wildcards are allowed only when
// `allowWildcards` (directory listings); they still may not appear in directory components.
DosPath parseDosPath(std::string_view name, bool allowWildcards = false);

// The DOS form of a host file name (upper case), or nothing when DOS could not name it (8.3).
std::optional<std::string> dosFormOf(std::string_view hostName);

// Case-insensitive comparison over ASCII letters, as DOS compares names.
bool sameDosName(std::string_view a, std::string_view b);
// The name with its letters in upper case: two names are the same DOS name when these are equal.
std::string upperCase(std::string_view text);

// DOS wildcard match of one name against a pattern such as "K*.S*" or "APP??.*".
bool matchesWildcard(std::string_view pattern, std::string_view dosName);

}  // namespace tov::console
