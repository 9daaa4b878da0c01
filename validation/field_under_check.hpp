#pragma once

#include <string>

#include "engine/engine.hpp"
#include "validation/verdict.hpp"

namespace tov {

// The field a check rule looks at: its global number, its answer and the items of its
// definition record that the rules read (1-based positions of the ENTRY record).
struct FieldUnderCheck {
    FieldUnderCheck(const Engine& e, int field);

    int field;
    std::string definition;

    int width() const;             // 5-6
    std::string typeCode() const;  // 23-24 as text
    int conditionField() const;    // 25-27: 0 required, 999 optional, or a field number
    int groupExtent() const;       // 28-29
    int subtype() const;           // 29
    std::string positions(int first, int last) const;
    int number(int first, int last) const;
};

inline constexpr int kRequired = 0;
inline constexpr int kOptional = 999;

// The requirement rule for an empty answer: optional (999) accepts, required (0) fails
// with the message, otherwise the answer is required only while the condition field is filled.
Verdict requirementRule(const Engine& e, const FieldUnderCheck& f, int message);

}  // namespace tov
