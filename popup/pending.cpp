// Stand-ins until the pick lists and the page directory land.
#include "popup/field_pick_list.hpp"
#include "popup/page_directory.hpp"

namespace tov {

Step openFieldPickList(Engine& e) {
    e.console.beep();
    return Step::WaitForKeys;
}
Step reopenFieldPickList(Engine& e) {
    e.console.beep();
    return Step::WaitForKeys;
}
Step showPageDirectory(Engine& e) {
    e.console.beep();
    return Step::ActivateField;
}

}  // namespace tov
