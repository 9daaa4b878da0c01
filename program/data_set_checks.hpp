#pragma once
// What start-up requires of the files it has read before the program runs on them. Each check
// raises DataSetError with the file and the fault named.

#include <string>

#include "console/files.hpp"
#include "engine/engine.hpp"

namespace tov {

// A definition file must hold every record the page table names (field f in record f + 1 of
// ENTRY, screen line l in record l + 1 of SCREEN): cut short, it would show empty pages and
// fields that take nothing.
void requireFieldRecords(const console::RandomFile& entry, const std::string& name, const PageTable& pages);
void requireLineRecords(const console::RandomFile& screen, const std::string& name, const PageTable& pages);

// Not every page skipped with the answers still empty: the page entry would find no page to show.
void requireAPageShown(const Engine& e);

}  // namespace tov
