#pragma once

namespace tov {

struct PopupState {
    int pickListRow = 0;   // the screen row the current field's list is anchored to
    // A field whose list the applicant left with nothing chosen: it does not open by itself
    // again until another field has been current, so that Esc lets the applicant out.
    int declinedField = 0;
};

}  // namespace tov
