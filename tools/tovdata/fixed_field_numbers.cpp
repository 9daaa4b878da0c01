// The field numbers the program treats in a fixed way, each with what it does there and
// whether a field of that number fits it.
#include "tools/tovdata/fixed_field_numbers.hpp"

#include <algorithm>

#include "tools/tovdata/compiled_lookup.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

std::string number(int field) { return std::to_string(field); }

// False as well when the application has no such field, so callers may ask about numbers like 391
// in a short application.
bool hasType(const CompiledDataSet& data, int field, const std::string& type) {
    const CompiledField* definition = fieldNumbered(data, field);
    return definition && definition->type == type;
}

// Looks through the whole application, not at one field, because a single field of such a type is
// enough to bring its rule into play.
bool anyFieldOfType(const CompiledDataSet& data, std::initializer_list<const char*> types) {
    return std::any_of(data.fields.begin(), data.fields.end(), [&](const CompiledField& field) {
        return std::find(types.begin(), types.end(), field.type) != types.end();
    });
}

// The condition is the first three characters of the parameters: 012 gives 12. Anything but digits
// there gives -1, which isNeededAlways cannot mistake for condition 0.
int conditionOf(const CompiledField& field) {
    const std::string digits = field.params.substr(0, 3);
    return digits.find_first_not_of("0123456789") == std::string::npos ? std::stoi(digits) : -1;
}

// One character of types 00-05: any key but the space bar stores X.
bool isTickBox(const CompiledField& field) { return field.bracket.length == 1 && field.type <= "05"; }

// What the check pass demands whatever else is answered, or a gate.
bool isNeededAlways(const CompiledField& field) {
    return (field.type == "01" && conditionOf(field) == 0) || field.type == "51" || field.type == "54";
}

// Some entry of the field's pick list returns exactly `value` first.
bool listCanReturnFirst(const CompiledDataSet& data, int field, const std::string& value) {
    // The first two characters of the list's code name its table. Only the first returned column
    // is compared, so a value that appears in a later column does not count.
    const PickListIndex* list = pickListOf(data, field);
    if (!list || list->returned.empty()) return false;
    const CompiledCodeTable* table = findCodeTable(data, list->code.substr(0, 2));
    return std::any_of(table->records.begin(), table->records.end(), [&](const std::string& record) {
        return columnText(*table, record, list->returned[0]) == value;
    });
}

std::size_t returnedValues(const CompiledDataSet& data, int field) {
    const PickListIndex* list = pickListOf(data, field);
    return list ? list->returned.size() : 0;
}

// A list counts as one of countries when some entry can return US, whatever its other entries are.
bool isCountryList(const CompiledDataSet& data, int field) { return listCanReturnFirst(data, field, "US"); }

// A field without a pick list gets no note. For field 15 the fields passed over are 16 and 17.
std::string countryField(const CompiledDataSet& data, int field) {
    if (!pickListOf(data, field) || isCountryList(data, field)) return {};
    return "field " + number(field) + " is a country to the program: a choice from its list other than US passes " +
           "over fields " + number(field + 1) + " and " + number(field + 2) +
           ": give the list the code US, or move this field";
}

// Field 38 belongs to the country in field 33; fields 20, 23 and 26 belong to the one in 15. There
// is a conflict only when US can be chosen there and this field must be answered regardless.
std::string foreignAddressField(const CompiledDataSet& data, int field) {
    const int country = field == 38 ? 33 : 15;
    if (!isCountryList(data, country) || !isNeededAlways(*fieldNumbered(data, field))) return {};
    return "Enter passes over field " + number(field) + " while field " + number(country) +
           " is US (the program keeps it for addresses abroad), yet every applicant must answer it: make it "
           "optional, or move this field";
}

// Matters only when field 392 is of type 24 and so filled when printing. Another type there is
// reported on 392 itself by filledWhenPrinting.
std::string citizenTickBox(const CompiledDataSet& data, int field) {
    if (!hasType(data, 392, "24") || isTickBox(*fieldNumbered(data, field))) return {};
    return "field 42 is read when printing: X there makes field 392 'United States of America', otherwise 392 "
           "copies field 45; make it a tick box, or move this field";
}

// The reverse of field 42: here a tick box is the misfit, since its X is neither 1 nor 2. Either
// reader, a type 25 field anywhere or field 391 of type 24, is enough for the note.
std::string aidChoice(const CompiledDataSet& data, int field) {
    if (!(anyFieldOfType(data, {"25"}) || hasType(data, 391, "24")) || !isTickBox(*fieldNumbered(data, field)))
        return {};
    return "field 92 is read as the aid choice, 1 or 2 (type 25 checks it; printing fills field 391 from it), but "
           "a tick box stores X: make it a field of one character of another type, or move this field";
}

// The listed codes have three characters, so a shorter field can never hold one and needs no note.
std::string programmeCode(const CompiledDataSet& data, int field) {
    const CompiledField& definition = *fieldNumbered(data, field);
    if (definition.type == "60" || definition.bracket.length < 3) return {};
    return "field " + number(field) + " is checked as a programme code: the codes 153, 224, 486, 555, 673, 873, " +
           "907, 909, 913, 914 and 939 need answers in fields 77 and 80-83; make it a pick list of programmes, " +
           "or move this field";
}

// Fields 94 to 97 pair with 393 to 396, as 94 + 299 = 393. This side reports only a missing
// partner; when the partner exists, its type is checked by secondValueField under its own number.
std::string twoValueList(const CompiledDataSet& data, int field) {
    if (returnedValues(data, field) < 2 || fieldNumbered(data, field + 299)) return {};
    return "the pick list of field " + number(field) + " returns two values: the program stores the second in " +
           "field " + number(field + 299) + ", which this application does not have, not in field " +
           number(field + 1) + "; return one value, or move this field";
}

// Only the values the list really returns are checked: with two, the third field's width is free.
// The town needs 20 because 17 characters and ' CA' make 20. For field 105 the two fields are 106
// and 107.
std::string schoolList(const CompiledDataSet& data, int field) {
    const std::size_t values = returnedValues(data, field);
    const CompiledField* name = fieldNumbered(data, field + 1);
    const CompiledField* town = fieldNumbered(data, field + 2);
    const bool nameFits = values < 2 || (name && name->bracket.length == 27);
    const bool townFits = values < 3 || (town && town->bracket.length == 20);
    if (nameFits && townFits) return {};
    return "the program cuts the values of field " + number(field) + "'s pick list as a school's: the second " +
           "to 27 characters, the third to 17 with ' CA' added; make fields " + number(field + 1) + " and " +
           number(field + 2) + " 27 and 20 wide for them, return one value, or move this field";
}

// The source line is needed to tell a field without a down target, which has nothing to contradict
// the program's rule, from one that names a target.
std::string downToNextField(const CompiledDataSet& data, int field, const FieldSource& line) {
    if (line.down.text == "-") return {};
    const auto page = std::find_if(data.pages.begin(), data.pages.end(), [&](const CompiledPage& p) {
        return field >= p.firstField && field <= p.lastField;
    });
    // The compiled down target is counted from 1 within the page, so the next field is converted
    // before comparing: for field 14 on a page starting at 10 it is 15 - 10 + 1 = 6.
    if (page == data.pages.end() || fieldNumbered(data, field)->down == field + 1 - page->firstField + 1) return {};
    return "Down on field " + number(field) + " always goes to field " + number(field + 1) +
           " (a rule of the program), not to the field its line names: give it no down target (-), or move this field";
}

std::string checkGateField(const CompiledDataSet& data, int field) {
    if (hasType(data, field, "51")) return {};
    return "a check pass started on field 373 goes on at field 374 on the next page, as behind the program's check "
           "gate: make field 373 the check gate (type 51), or move this field";
}

// Serves both 391 and 392, which differ only in the fields they are filled from.
std::string filledWhenPrinting(const CompiledDataSet& data, int field) {
    if (hasType(data, field, "24")) return {};
    return "field " + number(field) + " is written by the program when printing (" +
           (field == 391 ? "from field 92" : "from fields 42 and 45") + "): make it type 24, or move this field";
}

// The other half of twoValueList, seen from the receiving field: 393 - 299 = 94. Without a pick
// list on that field nothing is written here, and any type will do.
std::string secondValueField(const CompiledDataSet& data, int field) {
    const int list = field - 299;
    if (hasType(data, field, "24") || !pickListOf(data, list)) return {};
    return "the pick list of field " + number(list) + " writes its second value into field " + number(field) +
           ": make it type 24, or move this field";
}

// The field's own type does not matter: its number alone clashes once types 23 or 52 occur
// anywhere in the application.
std::string ruleSlot(const CompiledDataSet& data, int field) {
    if (!anyFieldOfType(data, {"23", "52"})) return {};
    return "field " + number(field) + " holds a value the program keeps for the rules of types 23 and 52: move " +
           "this field, or use neither type";
}

// The note for field `field` when its number has a fixed meaning that it does not fit, or empty.
std::string misfitOfNumber(const CompiledDataSet& data, int field, const FieldSource& line) {
    // Each number has one check at most, so a field gets no more than one note here. The field
    // must exist in the data set, because several checks use its definition without testing for
    // it.
    switch (field) {
    case 15: case 33: case 64: return countryField(data, field);
    case 20: case 23: case 26: case 38: return foreignAddressField(data, field);
    case 42: return citizenTickBox(data, field);
    case 92: return aidChoice(data, field);
    case 84: case 86: return programmeCode(data, field);
    case 94: case 95: case 96: case 97: return twoValueList(data, field);
    case 105: case 111: case 116: case 121: case 126: case 131: return schoolList(data, field);
    case 14: case 32: return downToNextField(data, field, line);
    case 373: return checkGateField(data, field);
    case 391: case 392: return filledWhenPrinting(data, field);
    case 393: case 394: case 395: case 396: return secondValueField(data, field);
    case 606: case 607: case 608: case 610: return ruleSlot(data, field);
    default: return {};
    }
}

}  // namespace

// The line must be the source line of this same field: it gives the note its place and, for fields
// 14 and 32, the down target as written.
void noteFixedFieldNumber(const CompiledDataSet& data, int field, const FieldSource& line, Problems& problems) {
    if (const std::string note = misfitOfNumber(data, field, line); !note.empty())
        addNote(problems, line.place.file, line.place.line, 0, note);
}

}  // namespace tov::datatool
