// However long the applicant works, the engine's stack stays flat: every command returns the
// step to go on at and one loop performs them. 200 000 keys of every kind of move and edit
// are driven through the engine while the stack depth is measured at each keyboard poll.
#include <cstdint>

#include "engine_fixture.hpp"

namespace tov::testing {
namespace {

using namespace keys;

std::vector<console::Key> oneRound() {
    return {console::characterKey('a'), console::characterKey('b'), Enter, Right, Left, Up, Down,
            console::characterKey('x'), Backspace, ctrl('C'), Tab, ctrl('V'), Esc, Home, End, PgDn,
            console::characterKey('1'), Enter, ctrl('Z'), PgUp, ctrl('A'), Ins, Del, ctrl('F'), Right,
            console::characterKey('7'), Left, Enter, PgDn, PgDn, Down, Enter, ctrl('B')};
}

TEST(EngineFlatStack, TwoHundredThousandKeys) {
    SourceFolder source(basicFixture());
    source.remove("05-actions.page");   // the gates would hand the keys to other modules
    EngineHarness h(source.path());
    const std::vector<console::Key> round = oneRound();
    const std::size_t rounds = 200000 / round.size() + 1;
    for (std::size_t r = 0; r < rounds; ++r)
        for (const console::Key& key : round) h.press(key);

    std::uintptr_t shallowest = UINTPTR_MAX, deepest = 0;
    std::size_t largestDefinitions = 0, largestEditLine = 0;
    h.onEveryKeyPoll([&] {
        volatile char probe = 0;
        const auto at = reinterpret_cast<std::uintptr_t>(&probe);
        shallowest = std::min(shallowest, at);
        deepest = std::max(deepest, at);
        largestDefinitions = std::max(largestDefinitions, h.engine().pageFieldDefs.size());
        largestEditLine = std::max(largestEditLine, h.engine().editLine.size());
    });
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.keys().keysLeft(), 0u);
    EXPECT_LT(deepest - shallowest, 64u * 1024) << "the stack grew with the keys";
    EXPECT_LE(largestDefinitions, 14u);
    EXPECT_LE(largestEditLine, 20u);
    EXPECT_EQ(h.engine().answers.size(), 972);
}

}  // namespace
}  // namespace tov::testing
