/*
 * Checks SequentialReader, which reads a text file front to back either by whole lines or by
 * comma-separated items, as text or as numbers. Each test writes DATA.ZRU to a diskette of the
 * current store, opens it and compares successive reads, often ending with atEnd or with the error
 * for reading too far. Line and item reads share one position in the file, so they can be mixed. A
 * reader over bytes in memory is compared step by step with one over a file.
 */
#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "diskettes.hpp"

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

// Reads of a file put on the program diskette of either store.
template <typename Fixture>
class ReadsOf : public Fixture {
protected:
    SequentialReader open(const std::string& bytes) {
        // this-> is needed because put comes from a base class that depends on the template
        // parameter. A later call in the same test puts new bytes under the same name, which the
        // comparison with in-memory contents relies on.
        this->put("program", "DATA.ZRU", bytes);
        return files.openForInput("DATA.ZRU");
    }
    FileSystem files{this->config()};
};

class SequentialRead : public ReadsOf<testing_support::EitherStore> {};

INSTANTIATE_TEST_SUITE_P(Stores, SequentialRead, testing_support::bothStores, testing_support::storeNamed);

TEST_P(SequentialRead, LineReadTakesEachLineEndForm) {
    // The empty fifth line comes from the second \r\n after four. A \r\n pair has to count as one
    // line end, or an empty line would follow "one" too.
    SequentialReader in = open("one\r\ntwo\rthree\nfour\r\n\r\nlast");
    for (const char* expected : {"one", "two", "three", "four", "", "last"}) EXPECT_EQ(in.lineRead(), expected);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(dosErrorOf([&] { in.lineRead(); }), dos::InputPastEndOfFile);
}

TEST_P(SequentialRead, LineReadKeepsBlanksQuotesAndCommas) {
    SequentialReader in = open("  a, \"b\" ,c  \r\n");
    EXPECT_EQ(in.lineRead(), "  a, \"b\" ,c  ");
    EXPECT_TRUE(in.atEnd());
}

TEST_P(SequentialRead, EndOfFileMarkIsNotText) {
    // Byte 0x1A ends the text, so after the line end before it nothing is left to read and atEnd
    // is already true.
    SequentialReader in = open("last\r\n\x1a");
    EXPECT_EQ(in.lineRead(), "last");
    EXPECT_TRUE(in.atEnd());
}

TEST_P(SequentialRead, EmptyFileIsAtItsEnd) {
    SequentialReader in = open("");
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(dosErrorOf([&] { in.listReadText(); }), dos::InputPastEndOfFile);
}

struct ListCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> items;
};

class ListRead : public ReadsOf<testing_support::EitherStoreWith<ListCase>> {};

TEST_P(ListRead, SplitsItems) {
    SequentialReader in = open(testCase().bytes);
    for (const std::string& item : testCase().items) EXPECT_EQ(in.listReadText(), item);
    // The line end after the last item is consumed with it; otherwise one more, empty item would
    // seem to remain.
    EXPECT_TRUE(in.atEnd());
}

// Each case runs on both stores. The test name joins store name and case name with an underscore,
// so case names must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Items, ListRead, ::testing::Combine(testing_support::bothStores, ::testing::Values(
    ListCase{"commas_and_line_ends", "a,b\r\nc\r\n", {"a", "b", "c"}},
    ListCase{"leading_blanks_skipped", "   a,  b\r\n", {"a", "b"}},
    ListCase{"quoted_item_holds_commas", "\"Smith, John\",x\r\n", {"Smith, John", "x"}},
    ListCase{"quoted_item_keeps_blanks", "  \"  padded  \"\r\n", {"  padded  "}},
    ListCase{"after_quotes_skip_to_comma", "\"ab\"cd,e\r\n", {"ab", "e"}},
    ListCase{"empty_items", ",,x\r\n", {"", "", "x"}},
    ListCase{"empty_line_is_an_empty_item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
    ListCase{"unix_line_ends", "a\nb,c\n", {"a", "b", "c"}},
    ListCase{"unclosed_quote_ends_at_line_end", "\"abc\r\nd\r\n", {"abc", "d"}},
    ListCase{"last_item_without_line_end", "x,y", {"x", "y"}})),
    [](const auto& info) { return testing_support::storeName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

TEST_P(SequentialRead, NumberItemsReadByTheNumericValueRule) {
    // In turn: 12 after a skipped blank, -3.5, 0 for abc, 7 from inside its quotes, and 0.25 with
    // the x after it ignored.
    SequentialReader in = open(" 12, -3.5,abc,\"7\"\r\n 0.25x\r\n");
    for (double expected : {12.0, -3.5, 0.0, 7.0, 0.25}) EXPECT_DOUBLE_EQ(in.listReadNumber(), expected);
    EXPECT_EQ(dosErrorOf([&] { in.listReadNumber(); }), dos::InputPastEndOfFile);
}

TEST_P(SequentialRead, LineAndListReadsMix) {
    // Reading 4 also consumes the line end behind it, so lineRead starts on the next line instead
    // of returning an empty rest.
    SequentialReader in = open("3,4\r\nwhole line, with comma\r\n");
    EXPECT_DOUBLE_EQ(in.listReadNumber(), 3);
    EXPECT_DOUBLE_EQ(in.listReadNumber(), 4);
    EXPECT_EQ(in.lineRead(), "whole line, with comma");
}

TEST_P(SequentialRead, ClosedReaderIsABadFileNumber) {
    SequentialReader in = open("a\r\n");
    in.close();
    EXPECT_EQ(dosErrorOf([&] { in.lineRead(); }), dos::BadFileNameOrNumber);
}

// Contents handed over in memory read as the same bytes from a file do, to the end and past it.
TEST_P(SequentialRead, ContentsInMemoryReadAsTheFile) {
    // The last two hold no text, so the loop body is skipped for them and the test goes straight
    // to the read past the end.
    for (const std::string bytes : {"a, \"b,c\"\r\n12\rlast", "x\r\n\x1a", "", "\x1a\x1a"}) {
        SCOPED_TRACE(bytes);
        SequentialReader file = open(bytes);
        SequentialReader contents = SequentialReader::ofContents(bytes, "DATA.ZRU");
        while (!file.atEnd()) {
            ASSERT_FALSE(contents.atEnd());
            EXPECT_EQ(contents.listReadText(), file.listReadText());
        }
        EXPECT_TRUE(contents.atEnd());
        // Caught here and not through dosErrorOf because the error's detail, the name given to
        // ofContents, is compared as well.
        try {
            contents.lineRead();
            ADD_FAILURE() << "read past the end";
        } catch (const DosError& error) {
            EXPECT_EQ(error.number(), dos::InputPastEndOfFile);
            EXPECT_EQ(error.detail(), "DATA.ZRU");
        }
    }
}

TEST_P(SequentialRead, MissingFileIsNotFound) {
    EXPECT_EQ(dosErrorOf([&] { files.openForInput("NONE.ZRU"); }), dos::FileNotFound);
}

}  // namespace
}  // namespace tov::console
