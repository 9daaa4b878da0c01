/*
 * Numbers fields by counting through the pages from 1, and turns references by name or number into
 * those numbers. When one page is read again, the new object holds only that page's names and
 * start; it asks the object it was built over about the other pages and adjusts the replies by the
 * change in field count. Faults go into the caller's list and the work goes on.
 */
#include "tools/tovdata/field_names.hpp"

#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

FieldNames::FieldNames(const std::vector<PageSource>& pages, Problems& problems) {
    for (const auto& page : pages) {
        pageStarts_.push_back(fieldCount_ + 1);
        for (const auto& field : page.fields) addName(field, ++fieldCount_, problems);
    }
}

FieldNames::FieldNames(const FieldNames& others, std::size_t page, bool replaces, const PageSource& replacement,
                       Problems& problems)
    : others_(&others), page_(page), replaces_(replaces) {
    // With pages of 3, 2 and 4 fields, replacing page 1 by one of 5 gives first 4, replaced 2,
    // shift 3 and 12 fields in all. These members must be set before addName, whose lookup reads
    // them.
    const int first = others.firstFieldOfPage(page);
    const int replaced = replaces ? others.firstFieldOfPage(page + 1) - first : 0;
    shift_ = static_cast<int>(replacement.fields.size()) - replaced;
    fieldCount_ = others.fieldCount_ + shift_;
    pageStarts_ = {first};
    int number = first - 1;
    for (const auto& field : replacement.fields) addName(field, ++number, problems);
}

void FieldNames::addName(const FieldSource& field, int number, Problems& problems) {
    if (field.assertedNumber != 0 && field.assertedNumber != number)
        addFault(problems, field.place.file, field.place.line, 1,
                 "field is meant to be number " + std::to_string(field.assertedNumber) +
                     " but page order makes it " + std::to_string(number));
    // An unnamed field still takes up its number; it just cannot be referred to by name.
    if (field.name.empty()) return;
    // A name the pages after it give as well is theirs to mend.
    if (auto given = numberOf(field.name); given && *given < number)
        addFault(problems, field.place.file, field.place.line, 1,
                 "field name " + field.name + " is already field " + std::to_string(*given));
    else
        numbers_[field.name] = number;
}

int FieldNames::firstFieldOfPage(std::size_t page) const {
    if (!others_) return page < pageStarts_.size() ? pageStarts_[page] : fieldCount_ + 1;
    if (page < page_) return others_->firstFieldOfPage(page);
    if (page == page_) return pageStarts_[0];
    // After an inserted page, each old page stands one place later, hence page - 1 in the older
    // order.
    return others_->firstFieldOfPage(replaces_ ? page : page - 1) + shift_;
}

// A name of the replacement's own comes after the names of the pages before it and before those
// of the pages after it; the names of the page it replaces are gone.
std::optional<int> FieldNames::numberOf(const std::string& name) const {
    const auto other = othersNumberOf(name);
    if (other && *other < pageStarts_[0]) return other;
    if (auto found = numbers_.find(name); found != numbers_.end()) return found->second;
    return other;
}

std::optional<int> FieldNames::othersNumberOf(const std::string& name) const {
    if (!others_) return std::nullopt;
    const auto number = others_->numberOf(name);
    if (!number || *number < pageStarts_[0]) return number;
    // Still in the older numbering. An insertion hides no names, so the range is empty then. With
    // fields 4 and 5 replaced by five others, a name at 5 is gone and one at 7 becomes 10.
    const int pageEnd = replaces_ ? others_->firstFieldOfPage(page_ + 1) : pageStarts_[0];
    if (*number < pageEnd) return std::nullopt;
    return *number + shift_;
}

std::optional<int> FieldNames::absolute(const FieldRef& ref, int largest, Problems& problems) const {
    const SourcePlace& at = ref.place;
    if (isDigits(ref.text)) {
        // More than four digits count as beyond the largest without being converted, so std::stoi
        // cannot overflow.
        int number = ref.text.size() > 4 ? largest + 1 : std::stoi(ref.text);
        if (number > largest) {
            addFault(problems, at.file, at.line, at.column,
                     "field " + ref.text + " is beyond " + std::to_string(largest));
            return std::nullopt;
        }
        return number;
    }
    auto found = numberOf(ref.text);
    if (!found) {
        addFault(problems, at.file, at.line, at.column, "no field named " + ref.text);
        return std::nullopt;
    }
    return found;
}

// A reference that fails also gives 0, but is reported; numbering starts at 1, so 0 is no field.
int FieldNames::absoluteOrNone(const FieldRef& ref, Problems& problems) const {
    if (ref.text == "-") return 0;
    return absolute(ref, fieldCount_, problems).value_or(0);
}

}  // namespace tov::datatool
