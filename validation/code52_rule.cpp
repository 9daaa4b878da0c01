// Fields of type "52" must hold a date; field 610 must be answered whenever 606 is.
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"
#include "format/check_format.hpp"
#include "validation/run_field_check.hpp"

namespace tov {

Verdict checkCode52(Engine& e, int field) {
    if (e.answers.filled(606) && !e.answers.filled(610)) return Verdict::fail(17, field);
    const bool upTo1985 = fieldDef(e, field).subtype == 6;
    const bool isDate = checkFormat(e.answers[field], upTo1985 ? "DATE8B" : "DATE8");
    return isDate ? Verdict::accept() : Verdict::fail(203, field);
}

}  // namespace tov
