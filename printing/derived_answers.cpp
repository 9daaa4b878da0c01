/*
 * Rewrites two answers from others before a print, so that templates can name them by number like
 * any other field.
 */
#include "printing/derived_answers.hpp"

namespace tov {

namespace {

enum Field : int {
    kAidWanted = 92,
    kHomeInUnitedStates = 42,
    kHomeCountry = 45,
    kAidDescription = 391,
    kHomeCountryName = 392,
};

}  // namespace

void fillDerivedAnswers(Answers& answers) {
    if (answers[kAidWanted] == "1") answers.set(kAidDescription, "Federal, state and university financial aid");
    if (answers[kAidWanted] == "2") answers.set(kAidDescription, "Financing programs only");
    // Written on every call: an "X" in 42 wins over whatever 45 holds.
    if (answers[kHomeInUnitedStates] == "X")
        answers.set(kHomeCountryName, "United States of America");
    else
        answers.set(kHomeCountryName, answers[kHomeCountry]);
}

}  // namespace tov
