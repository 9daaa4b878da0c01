// The sample application uses every field number and message number the engine has built in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "dataset_fixture.hpp"
#include "tools/tovdata/compile.hpp"

namespace tov::datatool::testing {
namespace {

// Compiles the sample application once for the whole suite and checks the compiled records against
// field and message numbers written into the tests. The suite setup loads ENTRY and MESSAGES into
// memory and takes the field range of each page from STATS; the helpers then cut fixed-width
// records out of those strings, or read a pick-list file from the scratch folder when asked. The
// tests share this data and only read it, so their order does not matter. A separate test at the
// end compiles a second sample and looks at its answer file.
class SampleApplication : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new ScratchDir;
        ASSERT_TRUE(compileDataSet(sampleSource("zru"), out_->path()).empty());
        entry_ = readBytes(*out_ / "ENTRY.ZRU");
        messages_ = readBytes(*out_ / "MESSAGES.ZRU");
        std::istringstream stats(readBytes(*out_ / "STATS.ZRU"));
        char comma;
        stats >> pageCount_ >> fieldCount_;
        for (int p = 1; p <= pageCount_; ++p) {
            int a, b, c, d;
            // The first two numbers are the page's range of screen lines, which no test here
            // needs; the other two are its range of fields.
            stats >> a >> comma >> b >> comma >> c >> comma >> d;
            firstField_[p] = c;
            lastField_[p] = d;
        }
    }
    static void TearDownTestSuite() { delete out_; }

    // Field f begins at byte f * 32, so field 1 is the second record of the file.
    static std::string field(int f) { return entry_.substr(static_cast<std::size_t>(f) * 32, 32); }
    static std::string type(int f) { return field(f).substr(22, 2); }
    static std::string listCode(int f) { return field(f).substr(24, 3); }
    // Gives 0 for a field that lies on no page; pages count from 1.
    static int pageOf(int f) {
        for (int p = 1; p <= pageCount_; ++p)
            if (f >= firstField_[p] && f <= lastField_[p]) return p;
        return 0;
    }
    // The items of a pick-list index file, split at commas and line ends.
    static std::vector<std::string> indexItems(const std::string& code) {
        std::vector<std::string> items;
        std::string item;
        for (char c : readBytes(*out_ / ("CODE" + code + "I.ZRU"))) {
            // Empty items are kept, because returnCount finds its numbers by counting positions.
            if (c == ',' || c == '\n') { items.push_back(item); item.clear(); }
            else if (c != '\r') item += c;
        }
        return items;
    }
    // The index file holds two lists of varying length, each behind its own count, and the number
    // wanted follows the second. With 2 columns and 1 shown, the shown count is item 5, its single
    // entry item 6 and the return count item 7.
    static int returnCount(int f) {
        auto items = indexItems(listCode(f));
        int columns = std::stoi(items[2]);
        int shown = std::stoi(items[3 + columns]);
        return std::stoi(items[4 + columns + shown]);
    }
    static std::string message(int m) { return messages_.substr(static_cast<std::size_t>(m) * 80, 80); }

    static inline ScratchDir* out_ = nullptr;
    static inline std::string entry_, messages_;
    static inline int pageCount_ = 0, fieldCount_ = 0;
    static inline std::map<int, int> firstField_, lastField_;
};

TEST_F(SampleApplication, HoldsTheSavedRangeAndLeavesTheEngineSlotsFree) {
    EXPECT_EQ(fieldCount_, 396);
    EXPECT_LE(pageCount_, 30);
    // The slot behind the last field counts as used too: 396 fields reach up to 397.
    EXPECT_LT(fieldCount_ + 1, 606);  // 606-610 stay slots the engine and the transfer write
}

TEST_F(SampleApplication, CountryFieldsArePickListsContainingUs) {
    for (int f : {15, 33, 64}) {
        EXPECT_EQ(type(f), "60") << f;
        EXPECT_EQ(returnCount(f), 1) << f;
    }
    std::string countries = readBytes(*out_ / "CODE15.ZRU");
    EXPECT_NE(countries.find("USUNITED STATES OF AMERICA"), std::string::npos);
    for (int f : {14, 20, 23, 26, 32, 38}) EXPECT_EQ(pageOf(f), pageOf(f + 1)) << f << " and the field after it";
}

TEST_F(SampleApplication, ActionFieldsStandWhereTheEngineExpectsThem) {
    EXPECT_EQ(type(373), "51");
    // Field 373 must close its page and 374 must open the next one, so a field moved across that
    // page break fails here.
    EXPECT_EQ(lastField_[pageOf(373)], 373);
    EXPECT_EQ(firstField_[pageOf(373) + 1], 374);
    // Ten fields at steps of six: 183, 189 and so on up to 237.
    for (int j = 0; j < 10; ++j) EXPECT_EQ(type(183 + 6 * j), "55") << 183 + 6 * j;
    EXPECT_EQ(pageOf(183) + 1, 13);  // an empty course title goes on to page 13
    bool saveGate = false, dateRule = false;
    for (int f = 1; f <= fieldCount_; ++f) {
        saveGate |= type(f) == "54";
        dateRule |= type(f) == "52";
    }
    EXPECT_TRUE(saveGate);
    EXPECT_TRUE(dateRule);
}

TEST_F(SampleApplication, FieldsWithBuiltInRulesHaveFittingTypes) {
    EXPECT_EQ(type(127), "29");
    EXPECT_EQ(type(140), "29");
    for (int f : {94, 95, 96, 97}) {
        EXPECT_EQ(type(f), "60") << f;
        EXPECT_EQ(returnCount(f), 2) << f;
    }
    for (int f : {393, 394, 395, 396, 391, 392}) EXPECT_GE(fieldCount_, f);
    for (int f : {105, 111, 116, 121, 131}) EXPECT_EQ(returnCount(f), 3) << f;
    EXPECT_EQ(returnCount(126), 1);  // its next field is the grade point average 127
    for (int f : {84, 86}) {
        EXPECT_EQ(type(f), "60");
        // The first two characters of a list code name the list file; all three name the index
        // file that returnCount reads.
        EXPECT_NE(readBytes(*out_ / ("CODE" + listCode(f).substr(0, 2) + ".ZRU")).find('*'), std::string::npos);
    }
    std::map<std::string, int> rules{{"30", 0}, {"31", 0}, {"32", 0}, {"21", 0}, {"22", 0}, {"23", 0}, {"25", 0}};
    // The lookup comes first because rules[...] would otherwise add an entry for every other type.
    for (int f = 1; f <= fieldCount_; ++f)
        if (rules.count(type(f))) ++rules[type(f)];
    for (const auto& [code, count] : rules) EXPECT_GT(count, 0) << "no field of type " << code;
}

TEST_F(SampleApplication, EveryMessageTheProgramsShowHasText) {
    std::vector<int> numbers{17, 26, 36};
    for (int m = 131; m <= 160; ++m) numbers.push_back(m);
    for (int m = 181; m <= 240; ++m) numbers.push_back(m);
    // A record of 80 blanks is a message without text.
    for (int m : numbers) EXPECT_NE(message(m), std::string(80, ' ')) << "message " << m;
    for (int f = 1; f <= fieldCount_; ++f)
        EXPECT_NE(message(std::stoi(field(f).substr(6, 3))), std::string(80, ' ')) << "prompt of field " << f;
}

TEST_F(SampleApplication, HasAListOfMoreThan8000Entries) {
    // The list file begins with its number of entries, in six characters.
    EXPECT_GT(std::stoi(readBytes(*out_ / "CODE11.ZRU").substr(0, 6)), 8000);
}

TEST(OtherInstitutionDiskette, HoldsTheCommonOrderCopyOfItsAnswers) {
    ScratchDir out;
    ASSERT_TRUE(compileDataSet(sampleSource("qsu"), out.path()).empty());
    std::string univ = readBytes(out / "UNIV95.QSU");
    EXPECT_EQ(std::count(univ.begin(), univ.end(), '\n'), 971);
    // The 27 bytes are a line of 11, a line of 6, their two CR LF pairs and six characters of the
    // third line.
    EXPECT_EQ(univ.substr(0, 27), "987-65-4321\r\nTANAKA\r\nMICHAE");
}

}  // namespace
}  // namespace tov::datatool::testing
