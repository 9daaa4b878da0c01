/*
 * Runs the transfer of another institution's answers on real folders, with scripted keys that
 * include the change of diskette in drive A:. The fixture prepares the other institution's files,
 * a map with deliberate oddities and two typed answers; these show afterwards whether the answers
 * were replaced or kept. Single tests cover the full transfer and the two early ways out. A table
 * of failures then checks the error number raised in each case and that the applicant's answers
 * survived.
 */
#include "storage/transfer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "console/dos_error.hpp"
#include "storage/answer_files.hpp"
#include "storage_fixture.hpp"

namespace tov {
namespace {

namespace dos = console::dos;
using testing_storage::DisketteKeyBackend;
using testing_storage::StorageFixture;

constexpr int kFieldCount = 20;
constexpr int kFieldLength = 10;

// Drive A: holds another institution's diskette (extension QSV); the diskette key brings in
// this institution's own (ZRU).
class Transfer : public StorageFixture, public testing::Test {
protected:
    // Two diskettes for drive A:, the other institution's first; the diskette key then brings in
    // folder a2.
    Transfer() : StorageFixture(2) {
        e.pages.fieldCount = kFieldCount;
        writeEntryFile();
        writeFile(driveA() / "INFO", "\"OTHER U, DISK\",QSV,0,0,1,2\r\n");
        writeFile(driveA() / "UNIV95.QSV", otherCommonOrder());
        writeFile(secondDisketteA() / "APP95.ZRU", "SAVED BEFORE\r\n");

        // Line j goes to field j, except: lines 5 and 40 both name field 12, line 12 names
        // slot 0, line 100 a slot beyond fieldCount; the rest name slots the answers do not have.
        std::vector<int> map(971, 5000);
        for (int j = 1; j <= kFieldCount; ++j) map[j - 1] = j;
        map[4] = 12, map[39] = 12, map[11] = 0, map[99] = 500;
        writeMap(map);

        // One answer inside the 20 fields and one far beyond them. A completed transfer must
        // replace the first and clear the second; one that is left or fails must keep both.
        e.answers.set(15, "TYPED HERE");
        e.answers.set(900, "TYPED HERE TOO");
    }

    // Most lines carry their own number, so an answer tells which line it came from. The
    // exceptions test blanks and commas, cutting to the field length, two lines for one field, and
    // a slot that has no field length.
    static std::string otherLine(int j) {
        switch (j) {
        case 3: return " ,leading blank, comma";
        case 7: return "MUCH TOO LONG FOR ITS FIELD";
        case 40: return "FROM LINE 40";
        case 100: return "LONGER THAN TEN, AND NOT CUT";
        default: return "OTHER " + std::to_string(j);
        }
    }

    static std::string otherCommonOrder() {
        std::string text;
        for (int j = 1; j <= 971; ++j) text += otherLine(j) + "\r\n";
        return text;
    }

    void writeEntryFile() {
        // Records are 32 bytes long and this blank one comes first, so the record of field n
        // starts at byte 32 * n.
        std::string records(32, ' ');   // record 1 is the file's own
        for (int field = 1; field <= kFieldCount; ++field) {
            // With a length of 10 this gives "040310051", nine characters, and 23 blanks fill the
            // record. A length with more digits would still fit, but would shift the characters
            // after it.
            std::string record = "0403" + std::to_string(kFieldLength) + "051";
            records += record + std::string(32 - record.size(), ' ');
        }
        writeFile(program() / "ENTRY.ZRU", records);
    }

    void applicantAnswers(std::initializer_list<console::Key> keys) {
        for (const console::Key& key : keys) backend.press(key);
    }
};

TEST_F(Transfer, BringsTheOtherAnswersInThroughTheMap) {
    // x answers the first prompt, while the other diskette is in the drive. The diskette key then
    // changes the folder without reaching the engine, and k confirms the change.
    applicantAnswers({"x", DisketteKeyBackend::disketteKey(), "k"});
    // Set to something other than 0, so that the check at the end can see the transfer reset it.
    e.storage.diskRetryCount = 1;
    const int slots = e.answers.size();

    EXPECT_EQ(transferAnswers(e), Step::RepaintPage);

    EXPECT_EQ(readFile(secondDisketteA() / "UNIV95.ZRU"), otherCommonOrder())
        << "the copy is stored under this institution's extension";
    EXPECT_EQ(readFile(secondDisketteA() / "APP95.ZRU"), "SAVED BEFORE\r\n");
    EXPECT_EQ(e.answers[1], "OTHER 1");
    // The first ten characters of the line, with the leading blank and the comma kept: the line is
    // not split at commas.
    EXPECT_EQ(e.answers[3], " ,leading ") << "whole lines, cut to the field";
    EXPECT_EQ(e.answers[5], "") << "no line names field 5";
    EXPECT_EQ(e.answers[7], "MUCH TOO L");
    EXPECT_EQ(e.answers[12], "FROM LINE ") << "the last line naming the field wins";
    EXPECT_EQ(e.answers[0], "OTHER 12");
    EXPECT_EQ(e.answers[15], "OTHER 15");
    // Slot 500 lies beyond the 20 fields, so no field length applies and the line stays whole.
    EXPECT_EQ(e.answers[500], "LONGER THAN TEN, AND NOT CUT");
    EXPECT_EQ(e.answers[900], "") << "slots 1 to 971 start empty";
    // Most map lines name slot 5000. Storing them would have made the table grow.
    EXPECT_EQ(e.answers.size(), slots) << "map numbers beyond the table are dropped";
    EXPECT_EQ(console.screen().text(2, 1, 10), "PROCESSING");
    EXPECT_EQ(console.screen().text(2, 20, 11), " 20  /  20 ");
    EXPECT_EQ(e.storage.diskRetryCount, 0);
    EXPECT_TRUE(answersChangedSinceSave(e));
}

TEST_F(Transfer, EscapeAtTheFirstPromptDoesNothing) {
    applicantAnswers({console::Key(1, console::ascii::Escape)});
    EXPECT_EQ(transferAnswers(e), Step::ActivateField);
    EXPECT_EQ(e.answers[15], "TYPED HERE");
    // No copy was made either: Escape leaves before anything is written.
    EXPECT_FALSE(std::filesystem::exists(driveA() / "UNIV95.ZRU"));
}

TEST_F(Transfer, OwnDisketteLeadsToTheRestoreQuestion) {
    // INFO now names this institution itself, so there is nothing to transfer. One beep and the
    // restore question follow, and no change of diskette is asked for.
    writeFile(driveA() / "INFO", "\"ZRU95\",ZRU,0,0,1,2\r\n");
    applicantAnswers({"x"});
    EXPECT_EQ(transferAnswers(e), Step::RestoreQuestion);
    EXPECT_EQ(backend.beeps(), 1);
    EXPECT_EQ(e.answers[15], "TYPED HERE");
}

struct TransferFailure {
    const char* what;
    int error;
    // A plain function pointer, so the lambdas in the table can't capture; what they need comes
    // through the fixture passed in.
    void (*arrange)(Transfer&);
};

void PrintTo(const TransferFailure& failure, std::ostream* out) { *out << failure.what; }

// Adds WithParamInterface and not TestWithParam, which would bring in testing::Test a second time
// beside the one Transfer already has.
class TransferFailureTest : public Transfer, public testing::WithParamInterface<TransferFailure> {
public:
    static void writeOtherInfo(Transfer& t, const char* text) { writeFile(t.driveA() / "INFO", text); }
    static void writeOtherCommonOrder(Transfer& t, const char* text) { writeFile(t.driveA() / "UNIV95.QSV", text); }
    static void removeFile(const std::filesystem::path& file) { std::filesystem::remove(file); }
};

TEST_P(TransferFailureTest, EndsThroughTheRecoveryWithTheApplicantsAnswersKept) {
    const TransferFailure failure = GetParam();
    failure.arrange(*this);
    // The same keys for every case; a failure that comes early leaves the rest unread.
    applicantAnswers({"x", DisketteKeyBackend::disketteKey(), "k"});
    try {
        transferAnswers(e);
        ADD_FAILURE() << "no error";
    } catch (const console::DosError& error) {
        EXPECT_EQ(error.number(), failure.error);
    }
    // The short map names exactly slots 15 and 900, so storing line by line while the map is read
    // would change them before the error. The old answers must stay until both files have been
    // read in full.
    EXPECT_EQ(e.answers[15], "TYPED HERE");
    EXPECT_EQ(e.answers[900], "TYPED HERE TOO");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, TransferFailureTest,
    testing::Values(
        TransferFailure{"an extension with a path in it", dos::BadFileName,
                        [](Transfer& t) { TransferFailureTest::writeOtherInfo(t, "OTHER,../A,0,0\r\n"); }},
        TransferFailure{"an extension of four letters", dos::BadFileName,
                        [](Transfer& t) { TransferFailureTest::writeOtherInfo(t, "OTHER,ABCD,0,0\r\n"); }},
        TransferFailure{"no UNIV95 file on the other diskette", dos::FileNotFound,
                        [](Transfer& t) { TransferFailureTest::removeFile(t.driveA() / "UNIV95.QSV"); }},
        TransferFailure{"a short UNIV95 file", dos::InputPastEndOfFile,
                        [](Transfer& t) { TransferFailureTest::writeOtherCommonOrder(t, "ONE\r\nTWO\r\n"); }},
        TransferFailure{"own diskette write-protected", dos::PermissionDenied,
                        [](Transfer& t) { t.console.files().faults('A').writeProtected = true; }},
        TransferFailure{"no map", dos::FileNotFound,
                        [](Transfer& t) { TransferFailureTest::removeFile(t.program() / "MAPUNIV.ZRU"); }},
        TransferFailure{"a map shorter than the lines", dos::InputPastEndOfFile,
                        [](Transfer& t) { t.writeMap({15, 900}); }}));

}  // namespace
}  // namespace tov
