#include "popup/field_pick_list.hpp"

#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/field_definition.hpp"
#include "engine/page_model.hpp"
#include "popup/pick_list.hpp"
#include "popup/pick_list_values.hpp"

namespace tov {

namespace {

// Lists that do not open by themselves get another prompt.
constexpr int kPromptOpenedByItself = 26;
constexpr int kPromptOpenedByF2Only = 36;

constexpr int kSubListFieldA = 84, kSubListFieldB = 86;

std::string currentListCode(const Engine& e) { return fieldDef(e, e.currentField).listCode; }

// A list on screen: the field's own list, or a sub-list chosen from it.
struct OpenList {
    std::string code;
    int anchorRow = 0;
    bool subList = false;
};

OpenList mainList(const Engine& e) { return {currentListCode(e), e.popup.pickListRow, false}; }

// In fields 84 and 86 a first value beginning with "*" names a sub-list: its characters
// 2-3 followed by "1", anchored one row higher.
bool namesSubList(const Engine& e, int result, const std::vector<std::string>& values) {
    const bool subListField = e.currentField == kSubListFieldA || e.currentField == kSubListFieldB;
    return subListField && result >= 1 && !values.empty() && values[0].starts_with('*');
}

OpenList subList(const Engine& e, const std::string& value) {
    return {value.substr(1, 2) + "1", e.popup.pickListRow - 1, true};
}

}  // namespace

Step openFieldPickList(Engine& e) {
    e.popup.pickListRow = e.fieldRow;
    e.messageNo = fieldDef(e, e.currentField).listOpensByItself() ? kPromptOpenedByItself : kPromptOpenedByF2Only;
    showMessage(e);
    return reopenFieldPickList(e);
}

Step reopenFieldPickList(Engine& e) {
    OpenList list = mainList(e);
    std::vector<std::string> values;
    for (;;) {
        const int result = runPickList(e, list.code, values, list.anchorRow);
        if (result == kPickListHelp) {
            // The field's activation reopens the list once the help is left.
            e.entryMode = EntryMode::ListHelp;
            return Step::FieldHelp;
        }
        if (result == kPickListEscaped && list.subList) {
            list = mainList(e);
        } else if (namesSubList(e, result, values)) {
            list = subList(e, values[0]);
        } else {
            if (result >= 1) storePickListValues(e, values);
            else e.popup.declinedField = e.currentField;
            return Step::EnterPageAtLoad;
        }
    }
}

}  // namespace tov
