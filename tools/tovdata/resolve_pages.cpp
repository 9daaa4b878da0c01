// Pages and fields: numbers, targets, parameters, and what the engine needs of each field.
#include <cstdlib>
#include <set>

#include "tools/tovdata/compiled_model.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/field_names.hpp"
#include "tools/tovdata/page_layout.hpp"
#include "tools/tovdata/record_format.hpp"
#include "tools/tovdata/resolve_steps.hpp"
#include "tools/tovdata/source_reader.hpp"

namespace tov::datatool {

namespace {

void fault(Problems& problems, const SourcePlace& at, std::string message) {
    addFault(problems, at.file, at.line, at.column, std::move(message));
}

// Turns the three ways of writing an up or down target into a position within the page, counted
// from 1: "-" asks the page layout, digits are taken as the position itself, and a name is
// converted from its absolute number. A target outside the page is reported but still returned, so
// resolving goes on and finds further faults.
int withinPageTarget(const FieldRef& ref, const PageSource& page, std::size_t k, int step, int firstField,
                     const FieldNames& names, Problems& problems) {
    int count = static_cast<int>(page.fields.size());
    if (ref.text == "-") {
        std::vector<Bracket> brackets;
        for (const auto& field : page.fields) brackets.push_back(field.bracket);
        return defaultUpDownTarget(brackets, k, step);
    }
    if (isDigits(ref.text)) {
        // More than four digits are replaced by a number just past the last field. That fails the
        // test below and keeps std::stoi from overflowing on a long text.
        int number = ref.text.size() > 4 ? count + 1 : std::stoi(ref.text);
        if (number > count)
            fault(problems, ref.place, "the page has " + std::to_string(count) + " fields; targets count within it");
        return number;
    }
    auto absolute = names.absolute(ref, names.fieldCount(), problems);
    if (!absolute) return 0;
    // With a first field of 41, absolute field 43 becomes position 3.
    int within = *absolute - firstField + 1;
    if (within < 1 || within > count) fault(problems, ref.place, ref.text + " is not on this page");
    return within;
}

// Joins the parts into exactly five characters: a field name becomes its three-digit number, and
// in other text each point stands for a blank. A name for field 12 followed by "07" gives "01207".
std::string resolveParams(const FieldSource& field, const FieldNames& names, Problems& problems) {
    std::string params;
    for (const auto& part : field.paramParts) {
        if (isFieldName(part.text)) {
            auto number = names.absolute(part, 999, problems);
            params += zeroPadded(number.value_or(0), 3);
        } else {
            for (char c : part.text) params += c == '.' ? ' ' : c;
        }
    }
    if (params.size() > 5) {
        fault(problems, field.paramParts.front().place, "params give more than five characters: '" + params + "'");
        params.resize(5);
    }
    // Short parameters are filled with zeros on the right, so "012" becomes "01200".
    params.resize(5, '0');
    return params;
}

CompiledField resolveField(const PageSource& page, std::size_t k, int firstField,
                           const std::map<int, std::string>& messages, const FieldNames& names, Problems& problems) {
    const FieldSource& source = page.fields[k];
    CompiledField field;
    field.bracket = source.bracket;
    // The leading "0" lets an empty prompt convert to 0 instead of throwing, and three characters
    // at most keep the value small. The result must be a message number.
    field.prompt = std::stoi("0" + source.prompt.substr(0, 3));
    if (!messages.count(field.prompt))
        fault(problems, {source.place.file, source.place.line, 0},
              "prompt message " + source.prompt + " is not in messages.txt");
    field.up = withinPageTarget(source.up, page, k, -1, firstField, names, problems);
    field.down = withinPageTarget(source.down, page, k, +1, firstField, names, problems);
    // Unlike up and down, which are positions on the page, a jump is kept as an absolute field
    // number and may lead to another page.
    field.jump = names.absoluteOrNone(source.jump, problems);
    field.rule = source.rule.empty() ? '0' : source.rule[0];
    // These three rules use the jump target, so 0, meaning none, is a fault for them.
    if ((field.rule == '1' || field.rule == '2' || field.rule == '8') && field.jump == 0)
        fault(problems, source.jump.place, std::string("Enter rule ") + field.rule + " needs a jump target");
    field.type = source.type;
    field.params = resolveParams(source, names, problems);
    field.help = std::stoi("0" + source.help.substr(0, 3));
    field.example = source.example;
    return field;
}

// Builds a six-character item, two for the kind of test and four for the field: a skip when field
// 45 is empty gives "110045".
std::string skipItem(const PageSource& page, const FieldNames& names, Problems& problems) {
    if (page.skip == SkipKind::none) return "000000";
    auto field = names.absolute(page.skipField, names.fieldCount(), problems);
    // Field 0 is tested apart from an unresolved reference, which has no value and is written as
    // 0000 below.
    if (field && *field == 0) fault(problems, page.skipField.place, "a skip rule tests a field 1 or above");
    return std::string(page.skip == SkipKind::ifEmpty ? "11" : "12") + zeroPadded(field.value_or(0), 4);
}

void checkPageCapacity(const PageSource& page, Problems& problems) {
    // Line and column 0 make these faults refer to the page file as a whole.
    SourcePlace whole{page.file, 0, 0};
    if (page.fields.empty()) fault(problems, whole, "a page needs at least one field");
    if (page.fields.size() > maxFieldsPerPage) fault(problems, whole, "more than 125 fields on one page");
    if (page.runs.size() > maxLinesPerPage)
        fault(problems, whole, "the page needs " + std::to_string(page.runs.size()) +
                                   " SCREEN records; at most 90 (fewer colour changes or shorter rows)");
}

}  // namespace

CompiledPage resolvePage(const PageSource& page, int firstLine, int firstField, const FieldNames& names,
                         const std::map<int, std::string>& messages, std::vector<CompiledField>& fields,
                         Problems& problems) {
    checkPageCapacity(page, problems);
    CompiledPage compiled;
    compiled.firstLine = firstLine;
    // Both ranges include their last number. A page without runs ends one before its first line,
    // so the next page starts at the same line number.
    compiled.lastLine = firstLine + static_cast<int>(page.runs.size()) - 1;
    compiled.firstField = firstField;
    compiled.lastField = firstField + static_cast<int>(page.fields.size()) - 1;
    compiled.skipItem = skipItem(page, names, problems);
    compiled.browse = page.browse;
    compiled.runs = page.runs;
    // Fields are appended in page order, so field n of the data set stands at index n - 1. The
    // other steps index by this rule, which holds as long as `fields` has firstField - 1 elements
    // on entry.
    for (std::size_t k = 0; k < page.fields.size(); ++k)
        fields.push_back(resolveField(page, k, firstField, messages, names, problems));
    return compiled;
}

void resolvePages(const DataSetSource& source, const FieldNames& names, CompiledDataSet& data, Problems& problems) {
    // The index is that of the first page over the limit, so the fault names its file. The extra
    // pages are still resolved.
    if (source.pages.size() > maxPages) fault(problems, {source.pages[maxPages].file, 0, 0}, "more than 30 pages");
    // Numbers run on across pages: pages of 10 and 5 fields hold fields 1 to 10 and 11 to 15. Each
    // page's last numbers give the start of the next.
    int nextLine = 1, nextField = 1;
    for (const auto& page : source.pages) {
        data.pages.push_back(resolvePage(page, nextLine, nextField, names, data.messages, data.fields, problems));
        nextLine = data.pages.back().lastLine + 1;
        nextField = data.pages.back().lastField + 1;
    }
}

}  // namespace tov::datatool
