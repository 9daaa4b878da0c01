#include "popup/pick_list_values.hpp"

#include <algorithm>
#include <array>

#include "engine/page_model.hpp"

namespace tov {

namespace {

// Fields whose lists return a school's code, name and town: the name and the town are cut
// to the room the answers have, and the town gets the province.
constexpr std::array kSchoolFields{105, 111, 116, 121, 126, 131};
constexpr std::size_t kSchoolNameLength = 27;
constexpr std::size_t kSchoolTownLength = 17;
constexpr std::string_view kProvince = " CA";

// Fields whose lists return two values: the second goes to the field 299 further on.
constexpr int kFirstPairedField = 94, kLastPairedField = 97;
constexpr int kPairedFieldOffset = 299;

// Country fields: for a country other than "US" the two state fields after them are passed over.
constexpr std::array kCountryFields{15, 33, 64};
constexpr int kStateFieldsAfterCountry = 2;

template <std::size_t N>
bool isOneOf(int field, const std::array<int, N>& fields) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

bool isPairedField(int field) { return field >= kFirstPairedField && field <= kLastPairedField; }

void cutSchoolValues(std::vector<std::string>& values) {
    if (values.size() >= 2 && values[1].size() > kSchoolNameLength) values[1].resize(kSchoolNameLength);
    if (values.size() >= 3) {
        if (values[2].size() > kSchoolTownLength) values[2].resize(kSchoolTownLength);
        values[2] += kProvince;
    }
}

// Returns the number of fields the values took.
int store(Engine& e, int field, const std::vector<std::string>& values) {
    if (isPairedField(field)) {
        e.answers.set(field, values[0]);
        // A list that returns one value leaves no second value from an earlier choice behind.
        e.answers.set(field + kPairedFieldOffset, values.size() >= 2 ? values[1] : std::string());
        return 1;
    }
    for (std::size_t l = 0; l < values.size(); ++l) e.answers.set(field + static_cast<int>(l), values[l]);
    return static_cast<int>(values.size());
}

}  // namespace

void storePickListValues(Engine& e, std::vector<std::string> values) {
    if (values.empty()) return;
    int field = e.currentField;
    if (isOneOf(field, kSchoolFields)) cutSchoolValues(values);
    const int fieldsTaken = store(e, field, values);

    if (isOneOf(field, kCountryFields) && e.answers[field] != "US") field += kStateFieldsAfterCountry;
    e.currentField = field + fieldsTaken;
    const int lastField = pageLastField(e, e.currentPage);
    e.pendingEnter = e.currentField > lastField;
    if (e.pendingEnter) e.currentField = lastField;
    e.pendingEnterField = e.currentField;
}

}  // namespace tov
