#pragma once
// The kinds of file a source folder holds, told by their names, and the reader each one calls.

#include <optional>
#include <string>

#include "tools/tovdata/problem.hpp"
#include "tools/tovdata/source_model.hpp"

namespace tov::datatool {

// In the order the compiler reads them (and reports their faults).
enum class SourceKind { info, messages, help, intro, page, codeTable, print, map, check1, check2, check3, code00, answers };

inline constexpr SourceKind sourceKindsInReadingOrder[] = {
    SourceKind::info,   SourceKind::messages, SourceKind::help,   SourceKind::intro,  SourceKind::page,
    SourceKind::codeTable, SourceKind::print, SourceKind::map,    SourceKind::check1, SourceKind::check2,
    SourceKind::check3, SourceKind::code00,   SourceKind::answers};

// The kind the name gives a file of the source folder; none for the raw forms and any file the
// compiler does not read.
std::optional<SourceKind> sourceKindOf(const std::string& name);

// The name of the file of that kind every source folder holds (info.txt, messages.txt and
// help.txt); empty for the kinds a folder may do without.
std::string requiredFileName(SourceKind kind);

// Reads the file with the reader of its kind into that kind's part of `source` (a page is added
// to the pages, check1.txt fills the CHECK1 part of the check tables, ...). Tabs are faults.
void readSourceFile(const std::string& name, const std::string& bytes, SourceKind kind, DataSetSource& source,
                    Problems& problems);

}  // namespace tov::datatool
