/*
 * Supplies the two pages of instructions, each put together anew on every call as one string for
 * the Inszru box. EssayEditor shows page 1 at the start and on Help, and page 2 after the first
 * key. Nothing here remembers which page is up; that count is introPage in EssayState.
 */
#include "essay/instructions.hpp"

#include <initializer_list>
#include <string_view>

namespace tov::essay {

namespace {

// A CR follows the last line too, so the lines "a" and "" give "a\r\r", and an empty list gives an
// empty string.
std::string joinedByCr(std::initializer_list<std::string_view> lines) {
    std::string page;
    for (std::string_view line : lines) {
        page += line;
        page += '\r';
    }
    return page;
}

}  // namespace

// Lines are broken by hand: 18 of them, at most 60 characters each, for a box of 20 rows by 65
// columns.
std::string instructionsPage1() {
    return joinedByCr({
        "The essay is a required part of your application.  We will",
        "look at your writing style, language usage and organization.",
        "More importantly, however, your essay provides us with ",
        "information about you as a person - information that cannot ",
        "be acquired through grades and test scores.",
        "",
        "Please write your essay about ONE of the following four",
        "topics: ",
        "",
        "1.  Name something about society that makes you angry.",
        "    What might you do in your lifetime to improve it?",
        "",
        "2.  Explain the life experiences that have most",
        "    dramatically impacted your development into the ",
        "    applicant for admission we now see.",
        "",
        "                 Press RETURN to continue     ",
        "",
    });
}

// Continues the list of page 1, which announces four topics but holds two; adding or dropping one
// means changing that number as well.
std::string instructionsPage2() {
    return joinedByCr({
        "3.  Transfer students:  Please explain why you are ",
        "    applying to transfer to ZRU.",
        "",
        "4.  International students:  If you wish you may use",
        "    the essay to explain why you are interested in ",
        "    studying in the U.S.",
        "",
        "                       Helpful Hints            ",
        "",
        "Depress the SHIFT key while using the ARROW keys to 'mark'",
        "the text you want to cut/paste.  After marking the text, use",
        "Ctrl X to 'cut'. Move the cursor to the location you want ",
        "the text inserted and use Ctrl V to 'paste'.  You can also",
        "use the INSERT and DELETE keys to change text.",
        "",
        "                 Press RETURN to continue     ",
        "",
    });
}

}  // namespace tov::essay
