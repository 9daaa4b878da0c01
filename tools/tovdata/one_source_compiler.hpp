#pragma once
// A data set compiled once from its sources, and any one source compiled alone against it: read
// by the reader of its kind, resolved against the other sources as they were compiled, and
// written into the data files it makes (a page: its records of the page files). The other
// sources are not resolved again: what they would say of the new one (their references to the
// fields a page moved, their prompts in a new messages.txt) is not asked.

#include <set>
#include <string>

#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/field_names.hpp"
#include "tools/tovdata/source_kinds.hpp"

namespace tov::datatool {

class OneSourceCompiler {
public:
    // Compiles the sources once; what they do not pass is in problems().
    explicit OneSourceCompiler(const SourceFiles& sources);

    const Problems& problems() const { return problems_; }

    // The data files the source `name` makes with `bytes` in place of its own (or beside the
    // others); its faults and notes go to `problems`, and with a fault there are no files.
    // A raw form or absent.txt is checked as the compiler checks it, over no data files.
    OutputFiles compile(const std::string& name, const std::string& bytes, Problems& problems) const;

private:
    CompiledDataSet resolveAlone(SourceKind kind, const DataSetSource& part, Problems& problems) const;
    CompiledDataSet resolvePageAlone(const PageSource& page, Problems& problems) const;
    CompiledDataSet resolveCodeTableAlone(const CodeTableSource& table, Problems& problems) const;

    Problems problems_;
    DataSetSource source_;
    FieldNames names_;
    CompiledDataSet data_;
    std::set<int> topics_;
};

}  // namespace tov::datatool
