// Field activation: whenever a field becomes current it is drawn in the active colour with
// its prompt shown, and its type decides whether the engine waits for keys or acts itself.
#include "engine/activation.hpp"

#include <algorithm>

#include "engine/action_fields.hpp"
#include "engine/code_description.hpp"
#include "engine/display.hpp"
#include "engine/editing.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"

namespace tov {

namespace {

constexpr int kDescriptionType = 6;
constexpr int kSumType = 13;
// Far more activations than a chain of fields that act by themselves can take in one go
// (a code description moves on to the next field; at most 30 pages of 125 fields).
constexpr int kActivationsWithoutKey = 10000;

bool endsWithEnter(const console::Key& key) { return !key.empty() && key.back() == '\r'; }

int typeOfField(const Engine& e, int field) {
    return isOnCurrentPage(e, field) ? fieldDef(e, field).type : 0;
}

// A list left with nothing chosen stays closed while its field stays current (F2 opens it
// again); once another field has been current, the list opens by itself again.
bool listDeclinedHere(Engine& e) {
    if (e.popup.declinedField != e.currentField) e.popup.declinedField = 0;
    return e.popup.declinedField != 0;
}

}  // namespace

Step activateField(Engine& e) {
    e.editLen = static_cast<int>(e.editLine.size());
    clearEditLine(e);
    e.editLine.clear();
    if (e.entryMode == EntryMode::Checking && endsWithEnter(e.keyPressed)) {
        e.editLen = 79;
        clearEditLine(e);
        locate(e, 3, 1);
        drawBanner(e);
        return Step::RecheckAfterEnter;
    }
    return showFieldAgain(e);
}

Step showFieldAgain(Engine& e) {
    if (!e.editLine.empty()) {
        locate(e, 1, 1);
        printCut(e, e.editLine, console::kColumns);
        locate(e, e.fieldRow, e.fieldCol + 1);
        print(e, std::string_view(e.editLine).substr(0, static_cast<std::size_t>(std::max(0, e.fieldLen))));
    }
    showFieldPrompt(e);
    return drawActiveField(e);
}

Step drawActiveField(Engine& e) {
    setColour(e, activeFieldColour);
    loadFieldGeometry(e);
    drawFieldInActiveColour(e);

    const FieldDefinition& def = fieldDef(e, e.currentField);
    e.fieldType = def.type;
    e.nextFieldType = typeOfField(e, e.currentField + 1);
    if (++e.activationsSinceKey > kActivationsWithoutKey) return waitForKeys(e);

    // A pick list's pending Enter belongs to the field it was set on; on any other field
    // (the next page after a description field's key, a move) a typed letter is a letter.
    if (e.currentField != e.pendingEnterField) e.pendingEnter = false;
    const bool declined = listDeclinedHere(e);
    if (def.isPickList() && !e.answers.filled(e.currentField) && def.listOpensByItself() && !declined) {
        if (e.entryMode == EntryMode::ListHelp) e.entryMode = EntryMode::Normal;   // the marker of a help visit is used once
        return Step::OpenFieldPickList;
    }
    e.storage.printRetryCount = 0;
    if (e.entryMode == EntryMode::ListHelp) {
        e.entryMode = EntryMode::Normal;
        return Step::ReopenFieldPickList;
    }
    if (e.fieldType == kDescriptionType) return activateCodeDescriptionField(e);
    if (e.fieldType == kSumType) computeSum(e);
    if (isActionType(e.fieldType) && (e.entryMode != EntryMode::Checking || e.pageShown == e.currentPage))
        return performFieldAction(e);
    return waitForKeys(e);
}

Step waitForKeys(Engine& e) {
    setColour(e, normalColour);
    if (e.entryMode == EntryMode::StartUp) return Step::StartupRestore;
    locate(e, 1, 1);
    return Step::KeyboardLoop;
}

void drawFieldInActiveColour(Engine& e) {
    setColour(e, activeFieldColour);
    if (e.answers.filled(e.currentField)) {
        locate(e, e.fieldRow, e.fieldCol + 1);
        printCut(e, e.answers[e.currentField], e.fieldLen);
    } else {
        locate(e, e.fieldRow, e.fieldCol);
        drawBrackets(e);
    }
}

}  // namespace tov
