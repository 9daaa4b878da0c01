// The key table: every key either starts a command or is typed into the edit line.
#include "console/keys.hpp"
#include "engine/commands.hpp"
#include "engine/editing.hpp"
#include "engine/field_definition.hpp"
#include "engine/keyboard.hpp"
#include "engine/navigation.hpp"
#include "engine/page_model.hpp"
#include "engine/palette.hpp"
#include "program/keyboard_loop.hpp"
#include "validation/check_pass.hpp"

namespace tov {

namespace {

namespace scan = console::scan;

bool typing(const Engine& e) { return !e.editLine.empty(); }
bool checking(const Engine& e) { return e.entryMode == EntryMode::Checking; }

// What was typed is committed before every command but the edits of the typed text itself and
// the keys that replace it or throw it away on purpose: commands act on what the screen shows,
// and no key loses what was typed (a command that shows the field again shows it stored).
bool commitsFirst(const Engine& e, const console::Key& key) {
    using console::ascii::ctrl;
    if (console::isExtended(key)) {
        switch (console::scanCode(key)) {
        case scan::Home: case scan::Left: case scan::Right: case scan::End: case scan::Del:
            return false;   // edits of the typed text (or moves, which commit themselves)
        case scan::F2: return false;   // the stored answer or a pick list's choice in its place
        default: return true;
        }
    }
    const std::uint8_t code = console::characterCode(key);
    switch (static_cast<char>(code)) {
    case console::ascii::Backspace: case console::ascii::Tab: case console::ascii::Enter:
        return false;   // edits of the typed text, or moves and Enter, which commit themselves
    case console::ascii::Escape: return false;   // clears the field, or ends a check pass
    case ctrl('T'): return !checking(e);         // in a pass: the field accepted unchanged
    case ctrl('V'): return false;                // the paste is stored, the typing stays on show
    default: return code >= 1 && code <= 27;     // a command; other characters are typed
    }
}

Step functionKeyTwo(Engine& e) {
    if (fieldDef(e, e.currentField).isPickList()) return Step::OpenFieldPickList;
    return loadAnswerForEditing(e);
}

Step helpForField(Engine& e) {
    e.viewers.helpTopic = fieldDef(e, e.currentField).helpTopic;
    return Step::FieldHelp;
}

Step extendedKeyCommand(Engine& e, std::uint8_t scanCode) {
    switch (scanCode) {
    case scan::F1: return helpForField(e);
    case scan::F2: return functionKeyTwo(e);
    case scan::F3: return Step::PageDirectory;
    case scan::F4: return Step::PrintMenu;
    case scan::F5: return Step::PageExamples;
    case scan::F6: return Step::WholeCheck;
    case scan::F7: return quitCommand(e);
    case scan::F8: return Step::TransferAnswers;
    case scan::F9: return Step::RestoreQuestion;
    case scan::F10: return Step::SaveQuestion;
    case scan::Home: return typing(e) ? cursorHome(e) : firstFieldOfPage(e);
    case scan::Up: return fieldAbove(e);
    case scan::PgUp: return previousPage(e);
    case scan::Left: return typing(e) ? cursorLeft(e) : previousField(e);
    case scan::Right: return typing(e) ? cursorRight(e) : nextField(e);
    case scan::End: return typing(e) ? cursorEnd(e) : lastFieldOfPage(e);
    case scan::Down: return fieldBelow(e);
    case scan::PgDn: return nextPage(e);
    case scan::Del: return typing(e) ? deleteAtCursor(e) : cutAnswer(e);
    default: return Step::ActivateField;   // 69, 70, 74, 76, 78 and Ins
    }
}

Step controlKeyCommand(Engine& e, char code) {
    using console::ascii::ctrl;
    switch (code) {
    case ctrl('A'): return previousPage(e);
    case ctrl('B'): case ctrl('D'): case ctrl('X'): return cutAnswer(e);
    case ctrl('C'): return copyAnswer(e);
    case ctrl('E'): return eraseApplication(e);
    case console::ascii::Backspace: return typing(e) ? deleteAtCursor(e) : previousField(e);
    case console::ascii::Tab: return typing(e) ? cursorRight(e) : nextField(e);
    case ctrl('J'): return goToPage(e);
    case ctrl('K'): return checking(e) ? endCheckPass(e) : Step::ActivateField;
    case ctrl('L'): return Step::InstructionsHelp;
    case console::ascii::Enter: return enterKey(e);
    case ctrl('N'): return checking(e) ? checkPassNextField(e) : Step::ActivateField;
    case ctrl('O'): return setIdleDelay(e);
    case ctrl('P'): return Step::PrintMenu;
    case ctrl('Q'): return quitCommand(e);
    case ctrl('R'): return Step::PageCheck;
    case ctrl('S'): return Step::SaveQuestion;
    case ctrl('T'): return checking(e) ? checkPassAcceptField(e) : Step::ActivateField;
    case ctrl('U'): return togglePalette(e);
    case ctrl('V'): return pasteAnswer(e);
    case ctrl('W'): return Step::RestoreFromNamedFile;
    case ctrl('Y'): return erasePage(e);
    case ctrl('Z'): return nextPage(e);
    case console::ascii::Escape: return checking(e) ? endCheckPass(e) : clearField(e);
    default: return Step::ActivateField;   // Ctrl+F and Ctrl+G
    }
}

}  // namespace

Step dispatchKey(Engine& e, const console::Key& key) {
    if (commitsFirst(e, key)) commitTypedText(e);
    if (console::isExtended(key)) return extendedKeyCommand(e, console::scanCode(key));
    const std::uint8_t code = console::characterCode(key);
    if (code >= 1 && code <= 27) return controlKeyCommand(e, static_cast<char>(code));
    return typeCharacter(e, key);
}

}  // namespace tov
