#pragma once

#include <string>

#include "engine/engine.hpp"
#include "engine/field_definition.hpp"

namespace tov {

// STATS and SKIP into the page table (once, at start-up).
void loadPageTable(Engine& e);
// ENTRY and SCREEN records of the current page into pageFieldDefs and pageScreenLines, read
// from the files at the page's first load and from pageRecords after that.
void loadPageFieldDefs(Engine& e);
void loadPageScreenLines(Engine& e);

// The definition of field f on the loaded page; that of a blank record for a field not on it.
const FieldDefinition& fieldDef(const Engine& e, int field);
bool isOnCurrentPage(const Engine& e, int field);

bool pageIsSkipped(const Engine& e, int page);
// The first page holding field f; `fallback` when none does.
int findPageOfField(const Engine& e, int field, int fallback);

int pageFirstField(const Engine& e, int page);   // 0 for a page outside the table
int pageLastField(const Engine& e, int page);

}  // namespace tov
