// Code 13 (a total that must equal the sum of earlier fields) and code 32 (a total of
// earlier answers that decides which bracket field must be ticked). Sums are single
// precision, as the totals were computed on the form.
#include "console/numbers.hpp"
#include "validation/field_rules.hpp"

namespace tov {

namespace {

float valueOf(const Engine& e, int field) {
    return static_cast<float>(numericValue(e.answers[field]));
}

float sumOfFields(const Engine& e, int first, int count, int step) {
    float sum = 0;
    for (int j = 0; j < count; ++j) sum += valueOf(e, first + j * step);
    return sum;
}

constexpr int kSumDiffers = 197;

}  // namespace

// Step s (25-26), offset o (27), count n (28-29): fields f - 1 - o - (j - 1) * s, j = 1..n.
Verdict code13Sum(Engine& e, const FieldUnderCheck& f) {
    const int step = f.definition.sumStep;
    const int offset = f.definition.sumOffset;
    const int count = f.definition.groupExtent;
    const float sum = sumOfFields(e, f.field - 1 - offset, count, -step);
    return sum == valueOf(e, f.field) ? Verdict::accept() : Verdict::fail(kSumDiffers, f.field);
}

namespace bracket {
constexpr int kNone = 47, kBelow30 = 48, k30To55 = 49, k56To89 = 50, k90Up = 51, kExempt = 52;
constexpr int kReportedOn = 48;
}  // namespace bracket

// The brackets of fields 49 and 50 overlap between 55.5 and 56: either is accepted there.
Verdict code32SumAndBracket(Engine& e, const FieldUnderCheck&) {
    using namespace bracket;
    if (e.answers.filled(kExempt)) return Verdict::accept();
    const float sum = sumOfFields(e, 186, 10, 6) + sumOfFields(e, 249, 8, 7) +
                      sumOfFields(e, 306, 8, 7);
    auto ticked = [&e](int field) { return e.answers.filled(field); };
    const bool accepted = (sum == 0 && ticked(kNone)) ||
                          (sum > 0 && sum < 30 && ticked(kBelow30)) ||
                          (sum >= 30 && sum < 56 && ticked(k30To55)) ||
                          (sum > 55.5f && sum < 90 && ticked(k56To89)) ||
                          (sum >= 90 && ticked(k90Up));
    return accepted ? Verdict::accept() : Verdict::fail(230, kReportedOn);
}

}  // namespace tov
