#pragma once
// The steps of resolving a data-set source, each filling its part of the compiled data set, and
// the pieces they are made of, each resolving one source's part.

#include <map>
#include <set>
#include <string>

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/field_names.hpp"

namespace tov::datatool {

void resolvePages(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data, Problems& problems);
void resolveFieldTypes(const DataSetSource& source, CompiledDataSet& data, Problems& problems);
void resolveCodeTables(const DataSetSource& source, CompiledDataSet& data, Problems& problems);
void resolvePrints(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data, Problems& problems);
void resolveMapAndAnswers(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data,
                          Problems& problems);
void resolveNameFields(const InfoSource& info, const FieldNames& names, CompiledDataSet& data, Problems& problems);

// One page whose lines start at `firstLine` and fields at `firstField`; its fields are added to
// `fields`. Prompts are looked up in `messages`.
CompiledPage resolvePage(const PageSource& page, int firstLine, int firstField, const FieldNames& names,
                         const std::map<int, std::string>& messages, std::vector<CompiledField>& fields,
                         Problems& problems);

// What the fields of one resolved page need of the rest: their help topics, the code tables and
// pick lists of their types, and the fields of fixed meaning. `data` holds the page in place.
void checkPageFields(const PageSource& source, const CompiledPage& page, const std::set<int>& topics,
                     const CompiledDataSet& data, Problems& problems);

// What the type of field `number` of `page` needs of the code tables (types 06 and 60).
void checkTypeReferences(const CompiledDataSet& data, int number, const CompiledPage& page, const SourcePlace& at,
                         Problems& problems);

// The table numbers and list codes given so far, each with the file that gave it.
struct CodeTableOwners {
    std::map<std::string, std::string> tables, lists;

    // Adds the table's number and list codes: a fault for each one another file gave before.
    void claim(const CodeTableSource& table, Problems& problems);
};

// One code table: its records in code order and the index of each of its pick lists.
CompiledCodeTable resolveCodeTable(const CodeTableSource& table, Problems& problems);

// The help topics ascending by number, as HELPSTAT indexes them.
std::vector<HelpTopic> topicsInOrder(std::vector<HelpTopic> topics);

CompiledPrint resolvePrint(const PrintSource& print, const FieldNames& names, Problems& problems);

}  // namespace tov::datatool
