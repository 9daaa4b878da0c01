/*
 * Tests a binary search that reaches its table only through a reader callback, and the membership
 * checks of the code lists. CountingTable supplies the entries and logs the index of each read, so
 * the tests judge the number and order of probes as well as the answer. Answers are entry numbers
 * from 1, and 0 means not found, which is why index 0 of a table is never an entry.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "validation/code_lists.hpp"
#include "format/sorted_table_search.hpp"

namespace tov {
namespace {

// A sorted table of n six-digit codes "000010", "000020", ...; entry 0 stands for the count
// record of a file. Every read is recorded.
class CountingTable {
public:
    // The count record goes in first, so that a vector index equals its entry number; n = 0 leaves
    // that record alone.
    explicit CountingTable(int n) {
        codes_.push_back("COUNT");
        for (int k = 1; k <= n; ++k) codes_.push_back(code(k));
    }
    // Zero padding makes byte order agree with numeric order: entry 2 is "000020" and sorts before
    // entry 10, "000100". Without it "20" would sort after "100".
    static std::string code(int k) {
        char text[16];
        std::snprintf(text, sizeof text, "%06d", k * 10);
        return text;
    }
    // Leaves out the count record: seven codes make eight strings and a size of 7.
    int size() const { return static_cast<int>(codes_.size()) - 1; }
    std::string operator()(int k) {
        reads.push_back(k);
        // at() throws on an index outside the table, and a negative one becomes a huge size_t, so
        // a stray probe fails the test instead of reading foreign memory.
        return codes_.at(static_cast<std::size_t>(k));
    }
    void swap(int a, int b) { std::swap(codes_.at(a), codes_.at(b)); }

    std::vector<int> reads;

private:
    std::vector<std::string> codes_;
};

int search(CountingTable& table, const std::string& key, int limit) {
    // Without this the log would add up over calls, and the probe counts below would be too high.
    table.reads.clear();
    // The lambda captures the table by reference, since a copy would log its reads where no test
    // looks.
    return searchSortedTable([&table](int k) { return table(k); }, table.size(), key, limit);
}

// With a limit L every entry of a table of 2^L - 1 entries is found, and one more entry
// puts one of them out of reach.
class ProbeLimit : public ::testing::TestWithParam<int> {};

TEST_P(ProbeLimit, FindsEveryEntryOfTheLargestTableItServes) {
    const int limit = GetParam();
    // Each probe doubles the entries within reach: a limit of 3 allows 1 + 2 + 4 = 7 entries,
    // which is 2^3 - 1.
    CountingTable table((1 << limit) - 1);
    for (int k = 1; k <= table.size(); ++k) {
        ASSERT_EQ(search(table, CountingTable::code(k), limit), k) << "entry " << k;
        EXPECT_LE(static_cast<int>(table.reads.size()), limit);
    }
}

TEST_P(ProbeLimit, MissesAnEntryOfALargerTable) {
    const int limit = GetParam();
    // One entry more than the probes can tell apart: with a limit of 3, eight entries share seven
    // reachable places. The test leaves open which entry is missed.
    CountingTable table(1 << limit);
    int missed = 0;
    for (int k = 1; k <= table.size(); ++k) {
        if (search(table, CountingTable::code(k), limit) == 0) ++missed;
    }
    EXPECT_GT(missed, 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, ProbeLimit,
                         ::testing::Values(probeLimit::twoCharCodes, probeLimit::stateCodes,
                                           probeLimit::code00, probeLimit::descriptionTable));

struct AbsentKey {
    std::string key;
    const char* where;
};

std::ostream& operator<<(std::ostream& out, const AbsentKey& k) { return out << k.where; }

class AbsentKeySearch : public ::testing::TestWithParam<AbsentKey> {};

// The bounds move to the midpoint, not past it: an absent key swings between two
// neighbours until the limit ends the search.
TEST_P(AbsentKeySearch, CostsTheFullProbeLimit) {
    CountingTable table(511);
    EXPECT_EQ(search(table, GetParam().key, probeLimit::code00), 0);
    // The result 0 alone would also fit a search that gave up early, so the number of reads is
    // checked too.
    EXPECT_EQ(static_cast<int>(table.reads.size()), probeLimit::code00);
}

INSTANTIATE_TEST_SUITE_P(Keys, AbsentKeySearch, ::testing::Values(
    AbsentKey{"000000", "before the first entry"},
    AbsentKey{"000015", "between two entries"},
    AbsentKey{"999999", "after the last entry"},
    AbsentKey{"00001", "a prefix of an entry, which sorts before it"},
    AbsentKey{"0000100", "an entry as its prefix, which sorts after it"}));

TEST(SortedTableSearch, FirstMoveDownThenUpRoundsTheMidpointUp) {
    CountingTable table(7);
    EXPECT_EQ(search(table, CountingTable::code(7), 3), 7);
    // The reads agree with bounds 0 and 7 and a midpoint rounded up: 3.5 gives 4, then 4 and 7
    // give 6, then 6 and 7 give 7. Downwards, 0 and 4 give 2, and 0 and 2 give 1.
    EXPECT_EQ(table.reads, (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(search(table, CountingTable::code(1), 3), 1);
    EXPECT_EQ(table.reads, (std::vector<int>{4, 2, 1}));
}

TEST(SortedTableSearch, AnEmptyTableReadsOnlyItsCountEntry) {
    CountingTable table(0);
    EXPECT_EQ(search(table, "COUNT", 9), 0);   // equal at entry 0 still finds nothing
    EXPECT_EQ(table.reads, std::vector<int>{0});
    EXPECT_EQ(search(table, "000010", 9), 0);
    // Entry 0 may be read repeatedly for an absent key, but index 1 does not exist here and at()
    // would throw.
    for (int k : table.reads) EXPECT_EQ(k, 0);
}

TEST(SortedTableSearch, ANegativeCountReadsNothingBelowTheCountEntry) {
    int lowest = 0;
    // Every entry reads as "X", which sorts after the key "A", so each comparison sends the search
    // downwards, the direction in which a negative index could turn up.
    auto reader = [&lowest](int k) {
        lowest = std::min(lowest, k);
        return std::string("X");
    };
    EXPECT_EQ(searchSortedTable(reader, -40, "A", 9), 0);
    EXPECT_EQ(lowest, 0);
}

TEST(SortedTableSearch, ComparesBytesAsUnsigned) {
    const std::vector<std::string> codes{"", "A", "Z", "\x84"};   // 0x84 sorts after Z
    auto reader = [&codes](int k) { return codes.at(static_cast<std::size_t>(k)); };
    // Compared as signed chars, 0x84 would be negative and sort before "A", and the search would
    // turn away from entry 3.
    EXPECT_EQ(searchSortedTable(reader, 3, "\x84", 2), 3);
}

TEST(SortedTableSearch, AnUnsortedTableHidesSomeOfItsEntries) {
    CountingTable table(7);
    table.swap(2, 6);
    // The first probe, entry 4, holds "000040", so the search for "000020" goes to the lower half
    // while the swap has put that code at entry 6.
    EXPECT_EQ(search(table, CountingTable::code(2), 3), 0);
}

struct ListCase {
    std::string answer;
    bool member;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << '"' << c.answer << '"' << (c.member ? " is" : " is not") << " a member";
}

class StateCodes : public ::testing::TestWithParam<ListCase> {};
TEST_P(StateCodes, AreExactTwoLetterMembers) {
    EXPECT_EQ(isStateCode(GetParam().answer), GetParam().member) << GetParam().answer;
}
// The answer must match in case and length: neither "ca" nor "CAL" passes, although both resemble
// the member "CA".
INSTANTIATE_TEST_SUITE_P(Codes, StateCodes, ::testing::Values(
    ListCase{"AK", true}, ListCase{"WY", true}, ListCase{"CA", true}, ListCase{"PR", true},
    ListCase{"ca", false}, ListCase{"XX", false}, ListCase{"CAL", false}, ListCase{"C", false},
    ListCase{"", false}));

class TwoCharCodes : public ::testing::TestWithParam<ListCase> {};
TEST_P(TwoCharCodes, AreExactMembers) {
    EXPECT_EQ(isTwoCharCode(GetParam().answer), GetParam().member) << '"' << GetParam().answer << '"';
}
// The blank is part of the code, so " I" and "I " are two members, while a trimmed "I" is none.
INSTANTIATE_TEST_SUITE_P(Codes, TwoCharCodes, ::testing::Values(
    ListCase{" I", true}, ListCase{"I ", true}, ListCase{"OT", true}, ListCase{"F1", true},
    ListCase{"H3", false}, ListCase{"I", false}, ListCase{"AMX", false}));

// Every entry of both lists is found within their probe limits.
TEST(CodeLists, EveryListedCodeIsAMember) {
    // The lists are strings of two-character codes without separators, hence the step and the
    // length of 2. An entry added out of order can become unreachable and fail here.
    for (std::size_t i = 0; i < stateCodes.size(); i += 2) EXPECT_TRUE(isStateCode(stateCodes.substr(i, 2)));
    for (std::size_t i = 0; i < twoCharCodes.size(); i += 2) EXPECT_TRUE(isTwoCharCode(twoCharCodes.substr(i, 2)));
}

TEST(CodeLists, ThreeDigitCodesAreNumberedFromOne) {
    EXPECT_EQ(threeDigitCodePosition("100"), 1);
    EXPECT_EQ(threeDigitCodePosition("461"), 8);
    EXPECT_EQ(threeDigitCodePosition("980"), 24);
    EXPECT_EQ(threeDigitCodePosition("123"), 0);
    EXPECT_EQ(threeDigitCodePosition("00"), 0);     // not a code, although found inside the list
    EXPECT_EQ(threeDigitCodePosition("0020"), 0);
}

}  // namespace
}  // namespace tov
