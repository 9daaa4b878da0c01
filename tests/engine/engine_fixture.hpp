#pragma once
// The engine's scenarios run on the basic fixture: five pages (fields 1-13, 14-26, 27-40,
// 41-42 skipped while field 12 is ticked, 43-49 with the action fields 44-48), extension TST.

#include <gtest/gtest.h>

#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"
#include "support/engine_harness.hpp"

namespace tov::testing {

// Field numbers of the basic fixture.
namespace field {
inline constexpr int lastName = 1, firstName = 2, tick = 3, code = 4, caps = 5, n1 = 6, n2 = 7, n3 = 8,
                     total = 9, notes1 = 10, notes2 = 11, skip4 = 12, jumper = 13;
inline constexpr int street = 14, country = 15, a = 16, passed = 17, c = 18, d = 19, e = 20;
inline constexpr int l = 27, n = 29, target = 30, ifEmpty = 31, downFix = 32, home = 33, always = 34, stay = 35,
                     q = 38, codeSource = 39, means = 40;
inline constexpr int r = 41, plain = 43, odd = 44, copy = 45, checkGate = 46, saveGate = 47, move = 48, last = 49;
}  // namespace field

inline std::filesystem::path basicFixture() { return fixturePath("engine/fixtures/basic"); }

class EngineScenario : public ::testing::Test {
protected:
    EngineHarness h{basicFixture()};

    Engine& e() { return h.engine(); }
    // Runs from start-up; the keys given so far are used up, the engine waits for more.
    void run() { ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded) << h.screenDump(); }
    // The definition of a field on the page shown.
    FieldDefinition def(int f) { return fieldDef(e(), f); }
    // What a field shows between its brackets.
    std::string shown(int f) {
        const FieldDefinition d = def(f);
        return h.text(d.row, d.column + 1, d.length);
    }
    console::Colour colourOfField(int f) {
        const FieldDefinition d = def(f);
        return h.colourAt(d.row, d.column + 1);
    }
    // Ctrl+J to a page: the page's first field becomes current.
    void goToPage(int page) {
        h.press(keys::ctrl('J'));
        h.type(std::to_string(page));
        h.press(keys::Enter);
    }
};

}  // namespace tov::testing
