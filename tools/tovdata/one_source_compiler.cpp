/*
 * Compiles a whole data set once, then any single source against that result. compile reads the
 * new bytes into an otherwise empty part, resolves it through the path for its kind, and writes
 * only the data files of that kind. Pages and code tables have paths of their own, because a page
 * shifts the numbers of what follows it and a code table is looked up by fields elsewhere. The
 * compiled data set is not changed by this; each call builds its own copies.
 */
#include "tools/tovdata/one_source_compiler.hpp"

#include <algorithm>

#include "tools/tovdata/raw_forms.hpp"
#include "tools/tovdata/resolve_steps.hpp"

namespace tov::datatool {

namespace {

DataFiles filesOf(SourceKind kind) {
    switch (kind) {
    case SourceKind::info: return DataFiles::info;
    case SourceKind::messages: return DataFiles::messages;
    case SourceKind::help: return DataFiles::help;
    case SourceKind::intro: return DataFiles::intro;
    case SourceKind::page: return DataFiles::pages;
    case SourceKind::codeTable: return DataFiles::codeTables;
    case SourceKind::print: return DataFiles::prints;
    case SourceKind::map:
    case SourceKind::answers: return DataFiles::mapAndAnswers;
    // check1 is resolved along with the map and answers, but its output belongs to the check
    // tables.
    default: return DataFiles::checkTables;
    }
}

// The line and field numbers of a page moved by `lines` and `fields`, without its drawing.
CompiledPage movedBounds(const CompiledPage& page, int lines, int fields) {
    CompiledPage bounds;
    bounds.firstLine = page.firstLine + lines;
    bounds.lastLine = page.lastLine + lines;
    bounds.firstField = page.firstField + fields;
    bounds.lastField = page.lastField + fields;
    return bounds;
}

// The code table a field's type looks up: a description field (06) its table, a pick list (60)
// the table of its list.
std::string tableOfType(const CompiledField& field) {
    // Parameters of "12,34" would give "34" for type 06 and "12" for type 60.
    if (field.type == "06") return field.params.substr(3, 2);
    if (field.type == "60") return field.params.substr(0, 2);
    return {};
}

}  // namespace

// The initialisers depend on each other in the order the members are declared: problems_ collects
// from all three steps, names_ needs source_, and data_ needs both. Reordering the members in the
// class would break this.
OneSourceCompiler::OneSourceCompiler(const SourceFiles& sources)
    : source_(readSources(sources, "sources", problems_)), names_(source_.pages, problems_),
      data_(resolveDataSet(source_, names_, problems_)) {
    for (const auto& topic : data_.help) topics_.insert(topic.number);
}

OutputFiles OneSourceCompiler::compile(const std::string& name, const std::string& bytes, Problems& problems) const {
    const auto kind = sourceKindOf(name);
    if (!kind) {
        OutputFiles none;
        applyRawForms({{name, bytes}}, none, problems);
        return none;
    }
    DataSetSource part;
    readSourceFile(name, bytes, *kind, part, problems);
    keepFirstErrorOfEachLine(problems);
    // Resolving starts only from a part that was read without a fault, which is why resolveAlone
    // can take front() of the pages, code tables or prints.
    if (hasErrors(problems)) return {};
    const CompiledDataSet alone = resolveAlone(*kind, part, problems);
    keepFirstErrorOfEachLine(problems);
    if (hasErrors(problems)) return {};
    OutputFiles files;
    writeDataFiles(alone, filesOf(*kind), files);
    return files;
}

CompiledDataSet OneSourceCompiler::resolveAlone(SourceKind kind, const DataSetSource& part, Problems& problems) const {
    if (kind == SourceKind::page) return resolvePageAlone(part.pages.front(), problems);
    if (kind == SourceKind::codeTable) return resolveCodeTableAlone(part.codeTables.front(), problems);
    CompiledDataSet alone;
    alone.info = data_.info;
    switch (kind) {
    case SourceKind::info:
        alone.info = part.info;
        resolveNameFields(part.info, names_, alone, problems);
        break;
    case SourceKind::messages: alone.messages = part.messages.texts; break;
    case SourceKind::help: alone.help = topicsInOrder(part.help); break;
    case SourceKind::intro: alone.intro = part.intro; break;
    case SourceKind::print: alone.prints.push_back(resolvePrint(part.prints.front(), names_, problems)); break;
    case SourceKind::map:
    case SourceKind::check1:
    case SourceKind::answers:
        resolveMapAndAnswers(part, names_, alone, problems);
        // A source other than the map leaves the part without one, so the compiled map stands in.
        if (!part.hasMap) alone.map = data_.map;
        alone.checks = part.checks;
        break;
    default: alone.checks = part.checks; break;
    }
    return alone;
}

CompiledDataSet OneSourceCompiler::resolvePageAlone(const PageSource& page, Problems& problems) const {
    // In page order the page takes the place of the page of its name, or the place its name sorts to.
    const auto place = std::lower_bound(source_.pages.begin(), source_.pages.end(), page.file,
                                        [](const PageSource& other, const std::string& file) { return other.file < file; });
    const auto index = static_cast<std::size_t>(place - source_.pages.begin());
    const bool replaces = place != source_.pages.end() && place->file == page.file;
    const FieldNames names(names_, index, replaces, page, problems);
    const int firstField = names_.firstFieldOfPage(index);
    // The first field number after the old page. For an inserted page nothing is taken out, so it
    // equals firstField and the later fields all stay.
    const int nextField = replaces ? names_.firstFieldOfPage(index + 1) : firstField;
    const int firstLine = index < data_.pages.size() ? data_.pages[index].firstLine
                                                     : (data_.pages.empty() ? 1 : data_.pages.back().lastLine + 1);

    // What its fields look up in the rest (fields of fixed meaning, code tables) sees it in place.
    CompiledDataSet withPage;
    withPage.codeTables = data_.codeTables;
    // Field numbers start at 1 and the vector at 0, hence the - 1 here and below. Only the fields
    // before the page go in now; resolvePage gets the list to work on, and the later fields are
    // joined on afterwards.
    withPage.fields.assign(data_.fields.begin(), data_.fields.begin() + (firstField - 1));
    const CompiledPage compiled = resolvePage(page, firstLine, firstField, names, data_.messages, withPage.fields, problems);
    withPage.fields.insert(withPage.fields.end(), data_.fields.begin() + (nextField - 1), data_.fields.end());
    const int lineShift = compiled.lastLine + 1 - (replaces ? data_.pages[index].lastLine + 1 : firstLine);
    const int fieldShift = compiled.lastField + 1 - nextField;
    for (std::size_t p = 0; p < data_.pages.size(); ++p) {
        if (p == index) withPage.pages.push_back(compiled);
        // A replaced page is dropped here, while an insertion keeps the old page at this index,
        // shifted, right behind the new one.
        if (p != index || !replaces)
            withPage.pages.push_back(p < index ? movedBounds(data_.pages[p], 0, 0)
                                               : movedBounds(data_.pages[p], lineShift, fieldShift));
    }
    // The loop never reaches an index equal to the page count, so a page that sorts last is added
    // here.
    if (index == data_.pages.size()) withPage.pages.push_back(compiled);
    checkPageFields(page, compiled, topics_, withPage, problems);

    CompiledDataSet alone;
    alone.info = data_.info;
    alone.pages = {compiled};
    // Cuts out just the page's own fields, from firstField to compiled.lastField inclusive.
    alone.fields.assign(withPage.fields.begin() + (firstField - 1), withPage.fields.begin() + compiled.lastField);
    return alone;
}

CompiledDataSet OneSourceCompiler::resolveCodeTableAlone(const CodeTableSource& table, Problems& problems) const {
    CompiledDataSet withTable;
    CodeTableOwners owners;
    Problems othersFaults;  // the others compiled together: they give none
    std::string replacedNumber;
    for (std::size_t t = 0; t < source_.codeTables.size(); ++t) {
        const CodeTableSource& other = source_.codeTables[t];
        if (other.place.file == table.place.file) {
            // The number is kept because the new source may carry another one: if a file changes
            // from table 12 to 13, fields that look up 12 have to be checked again as well.
            replacedNumber = other.number;
            continue;
        }
        owners.claim(other, othersFaults);
        withTable.codeTables.push_back(data_.codeTables[t]);
    }
    owners.claim(table, problems);
    // The new table goes last whatever its number, which lets the result below pick it up with
    // back().
    withTable.codeTables.push_back(std::make_shared<const CompiledCodeTable>(resolveCodeTable(table, problems)));

    // The fields whose types look up this table, or the one it replaces, see it in its place.
    withTable.fields = data_.fields;
    for (std::size_t p = 0; p < data_.pages.size(); ++p) {
        const CompiledPage& page = data_.pages[p];
        for (int number = page.firstField; number <= page.lastField; ++number) {
            const std::string looksUp = tableOfType(data_.fields[number - 1]);
            if (looksUp.empty() || (looksUp != table.number && looksUp != replacedNumber)) continue;
            // The fault is placed at the field in its page source, not in the code table. Pages
            // and their fields are matched by position between source_ and data_.
            const SourcePlace& at = source_.pages[p].fields[number - page.firstField].place;
            checkTypeReferences(withTable, number, page, at, problems);
        }
    }
    CompiledDataSet alone;
    alone.info = data_.info;
    alone.codeTables = {withTable.codeTables.back()};
    return alone;
}

}  // namespace tov::datatool
