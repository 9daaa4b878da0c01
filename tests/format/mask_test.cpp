/*
 * Feeds pairs of entry and mask to matchMask and compares its verdict with the expected one. All
 * pairs are rows for a single parameterised test, so a new rule needs only a new row. The first
 * table goes through the mask characters, the second holds pairs whose lengths differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/mask.hpp"

namespace tov {
namespace {

struct MaskCase {
    std::string entry;
    std::string mask;
    bool fits;
};

// GoogleTest prints a parameter with this operator; without it a failing case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const MaskCase& c) {
    return out << '"' << c.entry << "\" against \"" << c.mask << '"';
}

class MatchMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MatchMask, JudgesEveryPositionByItsClass) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(matchMask(c.entry, c.mask), c.fits) << '"' << c.entry << "\" against \"" << c.mask << '"';
}

INSTANTIATE_TEST_SUITE_P(Classes, MatchMask, ::testing::Values(
    MaskCase{"123 45 6789", "NNN-NN-NNNN", true},    // a blank stands for the hyphen
    MaskCase{"123-45-6789", "NNN-NN-NNNN", true},
    MaskCase{"123/45/6789", "NNN-NN-NNNN", false},
    MaskCase{"b", "A", true},
    MaskCase{"Z", "A", true},
    MaskCase{"5", "A", false},
    MaskCase{"\x84", "A", false},                     // a letter above code 127 is no letter here
    MaskCase{"@", "A", false},                        // just below A
    MaskCase{"[", "A", false},                        // just above Z
    MaskCase{"x", "Q", true},                         // a mask character of no class
    MaskCase{"9", "N", true},
    MaskCase{"a", "N", false},
    MaskCase{"/", "%", true},
    MaskCase{"\\", "%", true},
    MaskCase{" ", "%", true},
    MaskCase{"-", "%", true},
    MaskCase{".", "%", false},
    MaskCase{".", ".", true},
    MaskCase{",", ".", false},
    MaskCase{",", ",", true},
    MaskCase{"", "", true}));

// A difference in length decides alone, even where the shared positions agree: in "12" against "N"
// the 1 fits and the entry still fails.
INSTANTIATE_TEST_SUITE_P(Lengths, MatchMask, ::testing::Values(
    MaskCase{"12", "N", false},
    MaskCase{"1", "NN", false},
    MaskCase{"", "N", false},
    MaskCase{"x", "", false}));

}  // namespace
}  // namespace tov
