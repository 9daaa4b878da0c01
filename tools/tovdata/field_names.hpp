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

    int fieldCount() const { return fieldCount_; }
    int pageOf(int field) const;  // 1-based page, 0 when none

    // A number (taken as it stands) or a name; reports unknown names and numbers above `largest`.
    std::optional<int> absolute(const FieldRef& ref, int largest, Problems& problems) const;

    // "-" gives 0, otherwise as `absolute` with the application's fields.
    int absoluteOrNone(const FieldRef& ref, Problems& problems) const;

private:
    std::map<std::string, int> numbers_;
    std::vector<int> pageOfField_;  // index field - 1
    int fieldCount_ = 0;
};

}  // namespace tov::datatool
