// What was typed into a field and not yet committed with Enter: a key that leaves the field,
// takes the page off the screen, saves, prints or checks the answers, asks a question or only
// shows the field again takes it along.
#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

const std::string kTyped = "PEREZ";

// The basic fixture with what a save and a print need: a map and one print template.
class TypedTextFixture {
public:
    TypedTextFixture() {
        source.write("map.txt", "1 LAST_NAME\n");
        source.write("1-names.print", "@choice Names\nNAME: @&LAST_NAME .\nEND FILE\n");
    }
    SourceFolder source{basicFixture()};
};

struct LeavingKey {
    const char* name;
    std::vector<console::Key> keys;          // pressed right after the typing, without Enter
    std::vector<console::Key> before = {};   // pressed before the typing
    double pauseFirst = 0;                   // seconds without a key before `keys` (the idle screen)
    bool quits = false;                      // the program ends
    bool saves = false;                      // APP95.TST holds the typing
    bool prints = false;                     // the printed page too
    bool checks = false;                     // the pass finds the last name given and goes past it
};

void PrintTo(const LeavingKey& c, std::ostream* out) { *out << c.name; }

// With nothing typed, F6 stops at once on the empty last name.
const std::vector<console::Key> kCheckPassStopped = {F6};

const LeavingKey kLeavingKeys[] = {
    {.name = "PgDn", .keys = {PgDn}},
    {.name = "PgUp", .keys = {PgUp}},
    {.name = "CtrlZ", .keys = {ctrl('Z')}},
    {.name = "CtrlA", .keys = {ctrl('A')}},
    {.name = "CtrlJToAnotherPage", .keys = {ctrl('J'), "2", Enter}},
    {.name = "CtrlJLeftWithEsc", .keys = {ctrl('J'), Esc}},
    {.name = "F3PageDirectory", .keys = {F3, Esc}},
    {.name = "F1Help", .keys = {F1, Esc}},
    {.name = "CtrlLInstructions", .keys = {ctrl('L'), Esc}},
    {.name = "F5Examples", .keys = {F5, " "}},
    {.name = "CtrlUColours", .keys = {ctrl('U')}},
    {.name = "IdleScreen", .keys = {" "}, .pauseFirst = 200},
    {.name = "F6WholeCheck", .keys = {F6}, .checks = true},
    {.name = "CtrlRPageCheck", .keys = {ctrl('R')}, .checks = true},
    {.name = "CtrlKEndsTheCheckPass", .keys = {ctrl('K')}, .before = kCheckPassStopped},
    {.name = "CtrlNGoesOnWithTheCheckPass", .keys = {ctrl('N')}, .before = kCheckPassStopped},
    {.name = "F8TransferLeftWithEsc", .keys = {F8, Esc}},
    {.name = "F10Save", .keys = {F10, "Y"}, .saves = true},
    {.name = "CtrlSSave", .keys = {ctrl('S'), "Y"}, .saves = true},
    {.name = "F10SaveDeclined", .keys = {F10, "N"}},
    {.name = "F7SaveAndQuit", .keys = {F7, "Y", "Y"}, .quits = true, .saves = true},
    {.name = "F7Cancelled", .keys = {F7, "C"}},
    {.name = "F4Print", .keys = {F4, "1", "1", " "}, .prints = true},
    {.name = "CtrlPPrint", .keys = {ctrl('P'), "1", "1", " "}, .prints = true},
    // Keys that only show the field again.
    {.name = "Ins", .keys = {Ins}},
    {.name = "CtrlF", .keys = {ctrl('F')}},
    {.name = "CtrlG", .keys = {ctrl('G')}},
    {.name = "KeypadPlus", .keys = {console::extendedKey(78)}},
    {.name = "CtrlKOutsideACheckPass", .keys = {ctrl('K')}},
    {.name = "CtrlNOutsideACheckPass", .keys = {ctrl('N')}},
    {.name = "CtrlTOutsideACheckPass", .keys = {ctrl('T')}},
    {.name = "CtrlOIdleDelay", .keys = {ctrl('O'), "5", Enter}},
    {.name = "CtrlCCopiesWhatWasTyped", .keys = {ctrl('C'), ctrl('X'), ctrl('V')}},
    // Questions answered No.
    {.name = "CtrlEEraseDeclined", .keys = {ctrl('E'), "N"}},
    {.name = "CtrlYErasePageDeclined", .keys = {ctrl('Y'), "N"}},
    {.name = "F9ReloadDeclined", .keys = {F9, "N"}},
    // A cut takes what the field shows, and a paste gives it back.
    {.name = "CtrlXThenCtrlV", .keys = {ctrl('X'), ctrl('V')}},
};

class LeavingKeys : public ::testing::TestWithParam<LeavingKey> {};

TEST_P(LeavingKeys, KeepWhatWasTyped) {
    const LeavingKey& c = GetParam();
    TypedTextFixture data;
    EngineHarness h(data.source);
    for (const console::Key& key : c.before) h.press(key);
    h.type(kTyped);
    if (c.pauseFirst > 0) h.pause(c.pauseFirst);
    for (const console::Key& key : c.keys) h.press(key);
    const auto expected = c.quits ? EngineHarness::Ending::Finished : EngineHarness::Ending::ScriptEnded;
    ASSERT_EQ(h.run(), expected) << h.screenDump();

    EXPECT_EQ(h.engine().answers[field::lastName], kTyped) << h.screenDump();
    if (c.saves) {
        const std::vector<std::string> saved = readLines(h.driveA(), "APP95.TST");
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved[0], kTyped);
    }
    if (c.checks) {
        EXPECT_NE(h.engine().currentField, field::lastName) << h.screenDump();
    }
    if (c.prints) {
        EXPECT_NE(h.printed().find(kTyped), std::string::npos) << h.printed();
    }
}

INSTANTIATE_TEST_SUITE_P(TypedText, LeavingKeys, ::testing::ValuesIn(kLeavingKeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tov::testing
