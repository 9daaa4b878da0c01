#include "validation/field_under_check.hpp"

#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

FieldUnderCheck::FieldUnderCheck(const Engine& e, int field)
    : field(field), definition(fieldDef(e, field)) {}

std::string FieldUnderCheck::positions(int first, int last) const {
    return recordColumns(definition, first, last);
}

int FieldUnderCheck::number(int first, int last) const {
    return recordNumber(definition, first, last);
}

int FieldUnderCheck::width() const { return number(5, 6); }
std::string FieldUnderCheck::typeCode() const { return positions(23, 24); }
int FieldUnderCheck::conditionField() const { return number(25, 27); }
int FieldUnderCheck::groupExtent() const { return number(28, 29); }
int FieldUnderCheck::subtype() const { return number(29, 29); }

Verdict requirementRule(const Engine& e, const FieldUnderCheck& f, int message) {
    const int condition = f.conditionField();
    if (condition == kOptional) return Verdict::accept();
    if (condition == kRequired || e.answers.filled(condition)) {
        return Verdict::fail(message, f.field);
    }
    return Verdict::accept();
}

}  // namespace tov
