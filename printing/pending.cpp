// Stand-ins until printing lands.
#include "printing/print_menu.hpp"

namespace tov {

Step showPrintMenu(Engine& e) {
    e.console.beep();
    return Step::ActivateField;
}
Step printJob(Engine& e) {
    e.console.beep();
    return Step::ActivateField;
}

}  // namespace tov
