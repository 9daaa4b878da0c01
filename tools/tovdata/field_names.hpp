#pragma once
// The field numbers the page order gives, and the lookup of field references.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/tovdata/problem.hpp"
#include "tools/tovdata/source_model.hpp"

namespace tov::datatool {

class FieldNames {
public:
    // Numbers the fields of the pages 1, 2, ... in order and reports names given twice and
    // numbers asserted with NAME@n that page order does not give.
    FieldNames(const std::vector<PageSource>& pages, Problems& problems);

    // The names of `others` with one page read again: `page` (from 0) is the place of the
    // replacement in page order, in place of the page there when `replaces`, before it
    // otherwise. Its fields are numbered from where that page starts and the pages after it
    // move with it; names and numbers are checked for the replacement's fields only. `others`
    // must outlive these names.
    FieldNames(const FieldNames& others, std::size_t page, bool replaces, const PageSource& replacement,
               Problems& problems);

    int fieldCount() const { return fieldCount_; }
    // The first field of page `page` (from 0); one past the last field for a page beyond them.
    int firstFieldOfPage(std::size_t page) const;

    // A number (taken as it stands) or a name; reports unknown names and numbers above `largest`.
    std::optional<int> absolute(const FieldRef& ref, int largest, Problems& problems) const;

    // "-" gives 0, otherwise as `absolute` with the application's fields.
    int absoluteOrNone(const FieldRef& ref, Problems& problems) const;

private:
    std::optional<int> numberOf(const std::string& name) const;
    std::optional<int> othersNumberOf(const std::string& name) const;
    void addName(const FieldSource& field, int number, Problems& problems);

    std::map<std::string, int> numbers_;
    std::vector<int> pageStarts_;  // the first field of each page
    int fieldCount_ = 0;

    // Names read again over other names: where the replacement stands, and what it shifts.
    const FieldNames* others_ = nullptr;
    std::size_t page_ = 0;
    bool replaces_ = false;
    int shift_ = 0;
};

}  // namespace tov::datatool
