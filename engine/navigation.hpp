/*
 * Declares the page entry with its later entry points, and the moves between fields and pages;
 * each returns the step to go on with.
 */
#pragma once

#include "engine/engine.hpp"

namespace tov {

Step enterPage(Engine& e);
Step enterPageFromSkipTest(Engine& e);
Step enterPageAtLoad(Engine& e);
Step repaintPage(Engine& e);
Step checkPosition(Engine& e);

Step nextField(Engine& e);
Step previousField(Engine& e);
Step fieldAbove(Engine& e);
Step fieldBelow(Engine& e);
Step firstFieldOfPage(Engine& e);
Step lastFieldOfPage(Engine& e);
Step previousPage(Engine& e);
Step nextPage(Engine& e);
Step enterKey(Engine& e);

}  // namespace tov
