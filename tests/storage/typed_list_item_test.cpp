/*
 * Runs firstListItem over pairs of typed line and expected item: leading blanks go, a comma ends
 * an unquoted item, and quotes keep blanks and commas inside it.
 */
#include "storage/typed_list_item.hpp"

#include <gtest/gtest.h>

namespace tov {
namespace {

TEST(TypedListItem, TakesTheFirstItemAsAListInputDoes) {
    const std::pair<std::string, std::string> cases[] = {
        {"A:APP95.SAV", "A:APP95.SAV"},
        {"   K1.SAV  ", "K1.SAV"},
        {"K1.SAV,K2.SAV", "K1.SAV"},
        {"\"A B,C\" tail", "A B,C"},
        {"\"unclosed", "unclosed"},
        {"", ""},
        {"     ", ""},
        {",K1", ""},
    };
    for (const auto& [typed, item] : cases) EXPECT_EQ(firstListItem(typed), item) << typed;
}

}  // namespace
}  // namespace tov
