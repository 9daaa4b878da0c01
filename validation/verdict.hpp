#pragma once

#include "engine/step.hpp"

namespace tov {

// What a check rule decides about a field. A failure names the message and the field the
// applicant must correct; the pass does the reporting. A suspension (an unknown code of a
// description field) has already handed the source field to the applicant, who goes on at
// `resume`; it is neither reported nor counted.
struct Verdict {
    enum class Kind { Accept, Fail, Suspend };
    Kind kind = Kind::Accept;
    int messageNumber = 0;
    int fieldToCorrect = 0;
    Step resume = Step::KeyboardLoop;

    static Verdict accept() { return {}; }
    static Verdict fail(int message, int field) { return {Kind::Fail, message, field, {}}; }
    static Verdict suspend(Step resume) { return {Kind::Suspend, 0, 0, resume}; }

    bool accepted() const { return kind == Kind::Accept; }
    bool failed() const { return kind == Kind::Fail; }
    bool suspended() const { return kind == Kind::Suspend; }
};

}  // namespace tov
