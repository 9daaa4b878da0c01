#pragma once

namespace tov {

struct ViewerState {
    int helpTopic = 0;
    int edgeColour = 0;   // the intro's star colour: cycles 1-7 across pages, never reset
    int edgeStep = 1;
};

}  // namespace tov
