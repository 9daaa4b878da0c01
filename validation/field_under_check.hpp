#pragma once

#include <string>

#include "engine/engine.hpp"
#include "engine/field_definition.hpp"
#include "validation/verdict.hpp"

namespace tov {

// The field a check rule looks at: its global number and its definition.
struct FieldUnderCheck {
    FieldUnderCheck(const Engine& e, int field);

    int field;
    FieldDefinition definition;

    int width() const { return definition.length; }
    const std::string& typeCode() const { return definition.typeCode; }
    int conditionField() const { return definition.conditionField; }   // 0 required, 999 optional, or a field
    int groupExtent() const { return definition.groupExtent; }
    int subtype() const { return definition.subtype; }
};

inline constexpr int kRequired = 0;
inline constexpr int kOptional = 999;

// The requirement rule for an empty answer: optional (999) accepts, required (0) fails
// with the message, otherwise the answer is required only while the condition field is filled.
Verdict requirementRule(const Engine& e, const FieldUnderCheck& f, int message);

}  // namespace tov
