// Stand-ins until the viewers land.
#include "viewers/help_viewer.hpp"
#include "viewers/intro_pages.hpp"
#include "viewers/page_examples.hpp"

namespace tov {

Step showFieldHelp(Engine& e) {
    // Nothing is drawn, so the step goes back to the field without asking for a repaint.
    e.console.beep();
    return Step::ActivateField;
}
Step showHelpTopic(Engine& e, int) {
    e.console.beep();
    return Step::ActivateField;
}
Step showIntroPages(Engine& e) {
    // Set before returning, so EnterPage starts from field 1, whichever was current.
    e.currentField = 1;
    return Step::EnterPage;
}
Step showPageExamples(Engine& e) {
    e.console.beep();
    return Step::ActivateField;
}

}  // namespace tov
