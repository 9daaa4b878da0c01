#include "forms/input.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "forms_fixture.hpp"

namespace tov::forms {
namespace {

TEST(ConsoleInput, DeliversKeysAndClicksAndWaitsWithoutSpinning) {
    forms_test::HeadlessDesk desk;
    std::deque<MouseClick> clicks{{3, 4}};
    ConsoleInput input(desk.pc, [&]() -> std::optional<MouseClick> {
        if (clicks.empty()) return std::nullopt;
        MouseClick click = clicks.front();
        clicks.pop_front();
        return click;
    });
    desk.backend.pause(0.5);
    desk.backend.type("a");
    const InputEvent first = input.next();
    ASSERT_TRUE(std::holds_alternative<MouseClick>(first));
    EXPECT_EQ(std::get<MouseClick>(first).column, 4);
    EXPECT_EQ(std::get<console::Key>(input.next()), "a");
    EXPECT_LT(desk.backend.polls(), 100);   // the pause passed in sleeping ticks, not a spin
}

}  // namespace
}  // namespace tov::forms
