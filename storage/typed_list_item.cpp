/*
 * Narrows a view of the typed line to its first item and copies only the result.
 */
#include "storage/typed_list_item.hpp"

namespace tov {

std::string firstListItem(std::string_view typed) {
    const std::size_t start = typed.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    std::string_view rest = typed.substr(start);
    if (rest.front() == '"') {
        rest.remove_prefix(1);
        return std::string(rest.substr(0, rest.find('"')));
    }
    std::string_view item = rest.substr(0, rest.find(','));
    // For ",X" the item is empty: last is npos, and last + 1 wraps to 0.
    const std::size_t last = item.find_last_not_of(' ');
    return std::string(item.substr(0, last + 1));
}

}  // namespace tov
