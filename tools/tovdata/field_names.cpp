#include "tools/tovdata/field_names.hpp"

#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

FieldNames::FieldNames(const std::vector<PageSource>& pages, Problems& problems) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const auto& field : pages[p].fields) {
            ++fieldCount_;
            pageOfField_.push_back(static_cast<int>(p) + 1);
            if (field.assertedNumber != 0 && field.assertedNumber != fieldCount_)
                addFault(problems, field.place.file, field.place.line, 1,
                         "field is meant to be number " + std::to_string(field.assertedNumber) +
                             " but page order makes it " + std::to_string(fieldCount_));
            if (field.name.empty()) continue;
            if (numbers_.count(field.name))
                addFault(problems, field.place.file, field.place.line, 1,
                         "field name " + field.name + " is already field " + std::to_string(numbers_[field.name]));
            else
                numbers_[field.name] = fieldCount_;
        }
    }
}

int FieldNames::pageOf(int field) const {
    if (field < 1 || field > fieldCount_) return 0;
    return pageOfField_[field - 1];
}

std::optional<int> FieldNames::absolute(const FieldRef& ref, int largest, Problems& problems) const {
    const SourcePlace& at = ref.place;
    if (isDigits(ref.text)) {
        int number = ref.text.size() > 4 ? largest + 1 : std::stoi(ref.text);
        if (number > largest) {
            addFault(problems, at.file, at.line, at.column,
                     "field " + ref.text + " is beyond " + std::to_string(largest));
            return std::nullopt;
        }
        return number;
    }
    auto found = numbers_.find(ref.text);
    if (found == numbers_.end()) {
        addFault(problems, at.file, at.line, at.column, "no field named " + ref.text);
        return std::nullopt;
    }
    return found->second;
}

int FieldNames::absoluteOrNone(const FieldRef& ref, Problems& problems) const {
    if (ref.text == "-") return 0;
    return absolute(ref, fieldCount_, problems).value_or(0);
}

}  // namespace tov::datatool
