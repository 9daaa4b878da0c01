// The types whose rules read, or report on, fields of fixed numbers: placed where those
// fields are not what the rule expects, the rule checks the wrong answers.
#include "tools/tovdata/fixed_field_numbers.hpp"

#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

// A rule that checks, or reports on, one fixed field: it belongs on that field.
std::string offItsField(const std::string& type, int field, int itsField, const std::string& what) {
    if (field == itsField) return {};
    return "type " + type + " " + what + ", not this field's answer: give type " + type + " to field " +
           std::to_string(itsField) + ", or another type to this field";
}

// A rule that reads fields this application does not have.
std::string beyondTheApplication(const CompiledDataSet& data, const std::string& type, int lastFieldRead,
                                 const std::string& what) {
    if (data.fields.size() >= static_cast<std::size_t>(lastFieldRead)) return {};
    return "type " + type + " " + what + ", which this application does not have: give this field another type";
}

std::string misfitOfType(const CompiledDataSet& data, int field, const std::string& type) {
    if (type == "21")
        return offItsField(type, field, 69, "checks the code in field 69 against CHECK3.QSV (without one, fields 63-68 "
                                            "must be empty)");
    if (type == "25") return offItsField(type, field, 92, "checks that field 92 is 1 or 2");
    if (type == "30")
        return offItsField(type, field, 54, "checks the code of field 32 against CHECK1.QSV and reports on field 54");
    if (type == "31")
        return offItsField(type, field, 55, "checks the first answered of fields 47-52 against the first of 53-60 in "
                                            "CHECK2.QSV and reports on field 55");
    if (type == "32")
        return offItsField(type, field, 48, "checks the units of fields 186-355 against the standing fields 47-52 "
                                            "and reports on field 48");
    if (type == "23")
        return beyondTheApplication(data, type, 131, "reads fields 50-52, 78, 127, 128 and 131 (class standing, grade "
                                                     "average and units)");
    if (type == "55") {
        if (data.pages.size() < 13) return "type 55 copies fields 144-180 into 183-237 and goes to page 13, which this "
                                           "application does not have: give this field another type";
        return beyondTheApplication(data, type, 237, "copies fields 144-180 into 183-237");
    }
    return {};
}

}  // namespace

void noteFixedFieldType(const CompiledDataSet& data, int field, const SourcePlace& at, Problems& problems) {
    const std::string& type = data.fields[static_cast<std::size_t>(field - 1)].type;
    if (const std::string note = misfitOfType(data, field, type); !note.empty()) addNote(problems, at.file, at.line, 0, note);
}

}  // namespace tov::datatool
