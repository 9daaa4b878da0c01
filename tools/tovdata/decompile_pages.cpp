// SCREEN, ENTRY, STATS, SKIP, BROWSE and EXAMPLE: one *.page per page, drawn as the applicant sees
// it, with its colour mask and the table of its fields.
#include <algorithm>
#include <array>
#include <map>

#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/page_layout.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

// The text starts at offset 0, the colour is at 79, the row at 80, the column at 82 and the text
// length at 84, the last three with two digits each.
constexpr int screenRecordLength = 87;
constexpr int pageRows = lastPageRow - firstPageRow + 1;

// The page as it will be drawn: characters, what stands in each cell, and the colour mask.
struct PageGrid {
    // Rows and columns count from 1 on the screen but from 0 here: row r, column c is kept at [r -
    // firstPageRow][c - 1]. Each string stays screenWidth long.
    std::array<std::string, pageRows> text, mask;
    std::array<std::string, pageRows> taken;  // ' ' free, 'F' field bracket, 'T' screen text
    PageGrid() {
        text.fill(std::string(screenWidth, ' '));
        mask.fill(std::string(screenWidth, ' '));
        taken.fill(std::string(screenWidth, ' '));
    }
    // A place that is partly off the page counts as not free. The bounds are tested first because
    // the row and column come straight from the data files and are used as indexes below.
    bool isFree(int row, int column, int width) const {
        if (row < firstPageRow || row > lastPageRow || column < 1 || width < 1 || column + width - 1 > screenWidth)
            return false;
        return taken[row - firstPageRow].compare(column - 1, width, std::string(width, ' ')) == 0;
    }
    // Makes no check of its own: call it only for a place isFree has accepted. Text running past
    // the right edge would make the row longer than the screen.
    void put(int row, int column, const std::string& s, char what) {
        text[row - firstPageRow].replace(column - 1, s.size(), s);
        taken[row - firstPageRow].replace(column - 1, s.size(), std::string(s.size(), what));
    }
};

// Passed from step to step: readRuns supplies the runs, placeOnGrid replaces them with those it
// could draw and adds the brackets, and the colour and field steps read both.
struct PageWork {
    int number = 0;  // 1-based
    PageRange range;
    std::vector<ScreenRun> runs;    // the SCREEN records that could be placed
    std::vector<Bracket> brackets;  // one per field, in ENTRY order
    std::string screenName;
};

std::vector<ScreenRun> readRuns(DecompileContext& context, const PageWork& page) {
    std::string bytes = context.file(page.screenName).value_or("");
    std::vector<ScreenRun> runs;
    // First and last line are both part of the page, so a difference equal to the limit is already
    // one line too many.
    if (page.range.lastLine - page.range.firstLine >= maxLinesPerPage)
        context.note(context.named("STATS"), page.number + 2,
                     "page " + std::to_string(page.number) + " has more than 90 screen lines; the first 90 are drawn");
    int last = std::min(page.range.lastLine, page.range.firstLine + maxLinesPerPage - 1);
    for (int l = page.range.firstLine; l <= last; ++l) {
        std::size_t at = static_cast<std::size_t>(std::max(l, 0)) * screenRecordLength;
        if (l < 1 || at + screenRecordLength > bytes.size()) {
            context.note(page.screenName, l + 1,
                         "page " + std::to_string(page.number) + " names a screen line the file lacks");
            continue;
        }
        std::string record = bytes.substr(at, screenRecordLength);
        // The stored length is held within range so that substr never gets a negative count. Row,
        // column and colour are taken as they stand and checked in placeOnGrid.
        int length = std::clamp(numberIn(record.substr(84, 2)), 0, longestScreenText);
        ScreenRun run{numberIn(record.substr(80, 2)), numberIn(record.substr(82, 2)), record[79],
                      oneLine(context, record.substr(0, length), page.screenName, l + 1)};
        runs.push_back(run);
    }
    return runs;
}

// Fields first (the brackets are what the page is for), then the text around them.
PageGrid placeOnGrid(DecompileContext& context, PageWork& page) {
    PageGrid grid;
    for (int f = page.range.firstField; f <= page.range.lastField; ++f) {
        // Row, column and length are the first three two-digit numbers of the field definition.
        Bracket bracket{context.entryNumber(f, 1, 2), context.entryNumber(f, 3, 2), context.entryNumber(f, 5, 2)};
        // The two extra cells are for "[" and "]": a field of 5 characters takes 7 cells.
        if (!grid.isFree(bracket.row, bracket.column, bracket.length + 2)) {
            context.note(
                context.named("ENTRY"), f + 1,
                "field " + std::to_string(f) + " cannot be drawn where its definition puts it; drawn elsewhere");
            bracket.length = std::clamp(bracket.length, 1, screenWidth - 2);
            // Looks from the bottom row upwards, and from left to right in each row, for the first
            // stretch that is free. When a row has none, the inner loop ends with the column one
            // too far right, so the second isFree fails and the search goes on to the row above.
            for (bracket.row = lastPageRow; bracket.row >= firstPageRow; --bracket.row) {
                for (bracket.column = 1; bracket.column + bracket.length + 1 <= screenWidth; ++bracket.column)
                    if (grid.isFree(bracket.row, bracket.column, bracket.length + 2)) break;
                if (grid.isFree(bracket.row, bracket.column, bracket.length + 2)) break;
            }
            // A field left out here makes the brackets fewer than the page's fields;
            // withinPageTarget checks for that before it uses them.
            if (bracket.row < firstPageRow) continue;  // no room at all: the field count tells in the comparison
        }
        grid.put(bracket.row, bracket.column, "[" + std::string(bracket.length, '_') + "]", 'F');
        page.brackets.push_back(bracket);
    }
    std::vector<ScreenRun> placed;
    for (std::size_t k = 0; k < page.runs.size(); ++k) {
        ScreenRun run = page.runs[k];
        int record = page.range.firstLine + static_cast<int>(k) + 1;
        // The fields are already on the grid, so text that overlaps one is dropped, as is text
        // over an earlier run.
        if (run.text.empty() || !grid.isFree(run.row, run.column, static_cast<int>(run.text.size()))) {
            context.note(page.screenName, record, "screen text that is empty, off the page or drawn over other text");
            continue;
        }
        // A row of the drawing that begins with "@" would look like a directive such as "@fields".
        if (run.column == 1 && run.text[0] == '@') {
            context.note(page.screenName, record, "screen text that starts a row with @; the source shows a blank");
            run.text[0] = ' ';
        }
        // "[_" is how a field begins in the drawing, so "[__]" in plain text is written as "(__]".
        for (auto at = run.text.find("[_"); at != std::string::npos; at = run.text.find("[_", at)) {
            context.note(page.screenName, record, "screen text that would draw a field bracket; the source shows '('");
            run.text[at] = '(';
        }
        if (run.colour < '1' || run.colour > '6') {
            context.note(page.screenName, record, "colour code '" + std::string(1, run.colour) + "' is not 1-6");
            run.colour = '1';
        }
        grid.put(run.row, run.column, run.text, 'T');
        placed.push_back(run);
    }
    // From here on the runs are the ones drawn, with the characters and colours changed above. The
    // colour choice compares against these, as the raw records might hold something the source
    // cannot show.
    page.runs = placed;
    return grid;
}

// The colour mask for a page colour: text of other colours marked, and blanks at the ends of
// page-coloured text marked so that they are written.
void markColours(PageGrid& grid, const std::vector<ScreenRun>& runs, char pageColour) {
    // Wiped first, because the same grid is marked again for each colour that is tried.
    for (auto& row : grid.mask) row.assign(screenWidth, ' ');
    for (const auto& run : runs) {
        std::string& mask = grid.mask[run.row - firstPageRow];
        auto first = run.text.find_first_not_of(' '), last = run.text.find_last_not_of(' ');
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            // In a run " AB " of the page colour, only the blanks before A and after B are marked;
            // without a mark nothing would show that they belong to the run. A run of blanks alone
            // is marked in full.
            bool endBlank = first == std::string::npos || i < first || i > last;
            if (run.colour != pageColour || endBlank) mask[run.column - 1 + i] = run.colour;
        }
    }
}

// The rows as drawn, each kept as far as text, a bracket or a marked colour reaches.
std::vector<std::string> screenLines(const PageGrid& grid) {
    std::vector<std::string> lines;
    for (int k = 0; k < pageRows; ++k) {
        // A marked blank counts as content: "ABC" with a mark in column 6 is kept six characters
        // long.
        auto lastMarked = grid.mask[k].find_last_not_of(' '), lastDrawn = grid.text[k].find_last_not_of(' ');
        std::size_t keep = std::max(lastMarked == std::string::npos ? 0 : lastMarked + 1,
                                    lastDrawn == std::string::npos ? 0 : lastDrawn + 1);
        // Blank rows above or between drawn rows are kept, since the position of a line tells its
        // row. Only those at the bottom are removed afterwards.
        lines.push_back(grid.text[k].substr(0, keep));
    }
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
    return lines;
}

std::vector<std::string> maskLines(const PageGrid& grid) {
    std::vector<std::string> lines;
    // Empty rows between marked ones stay, so that mask line n still belongs to screen line n.
    for (const auto& row : grid.mask) lines.push_back(rightTrimmed(row));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Order and number count too: a run split in two, or two runs that changed places, make the lists
// differ.
bool sameRuns(const std::vector<ScreenRun>& a, const std::vector<ScreenRun>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ScreenRun& x, const ScreenRun& y) {
        return x.row == y.row && x.column == y.column && x.colour == y.colour && x.text == y.text;
    });
}

// The page colour whose drawing gives back the page's SCREEN records; the most used colour first.
char choosePageColour(DecompileContext& context, PageGrid& grid, const PageWork& page) {
    // Colours are weighed by characters, not by runs, so one long text outweighs several short
    // ones.
    std::map<char, std::size_t> use;
    for (const auto& run : page.runs) use[run.colour] += run.text.size();
    std::string order;
    for (char c = '1'; c <= '6'; ++c) order += c;
    // With 120 characters in colour 3 and 40 in colour 1, the order is 3, 1, 2, 4, 5, 6. The
    // stable sort keeps equal colours in number order, so the same data gives the same choice each
    // time.
    std::stable_sort(order.begin(), order.end(), [&](char a, char b) { return use[a] > use[b]; });
    for (char colour : order) {
        // Has to come before screenLines, which uses the mask to decide how far each row reaches.
        // On a match the grid is left with the mask of the colour returned, and the caller writes
        // that mask out.
        markColours(grid, page.runs, colour);
        PageDrawing drawing = layOutPage(screenLines(grid), maskLines(grid), colour);
        if (sameRuns(drawing.runs, page.runs)) return colour;
    }
    context.note(page.screenName, page.range.firstLine + 1,
                 "the screen lines of page " + std::to_string(page.number) +
                     " are not cut as a drawing would cut them (runs of one colour split or reordered)");
    // The last failed try left its own mask on the grid, so the mask is made again for the most
    // used colour.
    markColours(grid, page.runs, order[0]);
    return order[0];
}

std::string skipLine(DecompileContext& context, const std::string& item, int page) {
    if (item == "000000") return "";
    // The size is tested before single characters are read, and the digits before stoi, which
    // would throw on other text. "110012" means skip if field 12 is empty, "120012" skip if it is
    // filled. A page without an item arrives as empty text and is noted as well.
    bool rule = item.size() == 6 && item[0] == '1' && (item[1] == '1' || item[1] == '2') && isDigits(item.substr(2));
    int field = rule ? std::stoi(item.substr(2)) : 0;
    if (!rule || field < 1 || field > context.fieldCount) {
        context.note(context.named("SKIP"), page,
                     "skip item '" + item + "' is not 000000, 11FFFF or 12FFFF of a field");
        return "";
    }
    return std::string("skip    ") + (item[1] == '1' ? "if-empty " : "if-filled ") + context.fieldReference(field) +
           "\n";
}

// One character of the parameters as the source writes it: a digit, or "." for a blank.
char paramCharacter(DecompileContext& context, char c, int field) {
    if (c >= '0' && c <= '9') return c;
    if (c == ' ') return '.';
    context.note(context.named("ENTRY"), field + 1,
                 "parameter character '" + std::string(1, c) + "' is not a digit or blank");
    return '0';
}

// The parameters: a condition or source field by name, the rest as digits.
std::string paramsText(DecompileContext& context, int field, const std::string& type) {
    std::string params;
    // Columns 25-29 of the definition, split below into a head of three characters and a tail of
    // two. A blank becomes "." so that it still holds its place.
    for (char c : context.entry(field).substr(24, 5)) params += paramCharacter(context, c, field);
    std::string head = params.substr(0, 3), tail = params.substr(3);
    int typeNumber = isDigits(type) ? std::stoi(type) : -1;
    // This type is cut 2, 1 and 2 characters long: "12345" is written "12/3/45".
    if (type == "13") return params.substr(0, 2) + "/" + params.substr(2, 1) + "/" + tail;
    // For type 06 the head is the source field. For types 00 to 36 it is a field too, unless it is
    // 000 or 999. A head with a "." or a number beyond the fields is left as it is.
    bool namesField = type == "06" || (typeNumber >= 0 && typeNumber <= 36 && head != "000" && head != "999");
    int number = isDigits(head) ? std::stoi(head) : 0;
    if (namesField && number >= 1 && number <= context.fieldCount) head = context.fieldReference(number);
    // A tail of 00 is dropped: "01200" leaves just the name of field 12. Type 06 keeps its tail,
    // which is the number of the code table.
    return tail == "00" && type != "06" ? head : head + "/" + tail;
}

// Up and down count within the page; "-" where the drawing gives the same field by itself.
std::string withinPageTarget(DecompileContext& context, const PageWork& page, int field, int from, int step) {
    std::size_t k = static_cast<std::size_t>(field - page.range.firstField);
    // Targets count from 1 within the page: on a page with fields 11 to 20, target 3 is field 13.
    int target = context.entryNumber(field, from, 4), count = page.range.lastField - page.range.firstField + 1;
    // Brackets can be indexed by field only when every field of the page was placed. If one is
    // missing, the stored target is written out instead.
    if (page.brackets.size() == static_cast<std::size_t>(count) &&
        target == defaultUpDownTarget(page.brackets, k, step))
        return "-";
    if (target >= 1 && target <= count) return context.fieldReference(page.range.firstField + target - 1);
    // Kept as 0 and not "-", because "-" asks for the target the drawing gives.
    if (target == 0) return "0";
    context.note(context.named("ENTRY"), field + 1, "an up or down target beyond the page's fields");
    return "-";
}

std::vector<std::string> fieldColumns(DecompileContext& context, const PageWork& page, int field,
                                      const std::vector<std::string>& examples) {
    const std::string& entry = context.entry(field);
    std::string entryName = context.named("ENTRY");
    int prompt = context.entryNumber(field, 7, 3), jump = context.entryNumber(field, 18, 4),
        help = context.entryNumber(field, 30, 3);
    char rule = entry[21];
    std::string type = entry.substr(22, 2);
    // This check and those below replace a value the source cannot state with one it can, and
    // leave a note, so the row still has all its columns.
    if (!isLoadedMessageNumber(prompt)) {
        context.note(entryName, field + 1, "prompt " + std::to_string(prompt) + " is a message the engine never loads");
        prompt = context.safePrompt;
    }
    if (help < 1) {
        context.note(entryName, field + 1, "help topic 0");
        help = context.safeTopic;
    }
    if (rule < '0' || rule > '9') {
        context.note(entryName, field + 1, "Enter rule '" + std::string(1, rule) + "' is not a digit");
        rule = '0';
    }
    if (!isDigits(type)) {
        context.note(entryName, field + 1, "type code '" + type + "' is not two digits");
        type = "00";
    }
    // Rules 1, 2 and 8 need a target, so 0 is refused for them and field 1 takes its place. For
    // the other rules 0 is allowed and written as "-"; a target beyond the last field also becomes
    // 0 there.
    if (jump > context.fieldCount || ((rule == '1' || rule == '2' || rule == '8') && jump == 0)) {
        context.note(entryName, field + 1, "jump target " + std::to_string(jump) + " is no field of the application");
        jump = rule == '1' || rule == '2' || rule == '8' ? 1 : 0;
    }
    std::string example = field <= static_cast<int>(examples.size()) ? examples[field - 1] : "";
    // Blanks set the columns of the table apart, so leading blanks could not be told from the gap
    // before the example. An answer of blanks alone becomes empty.
    if (!example.empty() && example[0] == ' ') {
        context.note(context.named("EXAMPLE"), field, "an example answer that starts with a blank");
        example.erase(
            0, example.find_first_not_of(' ') == std::string::npos ? example.size() : example.find_first_not_of(' '));
    }
    std::string asserted = field <= 999 ? "@" + std::to_string(field) : "";  // NAME@n takes three digits
    // The order must match the heading in fieldTable, and the example has to stay last, as it may
    // hold blanks.
    return {context.fieldReference(field) + asserted,
            std::to_string(prompt),
            withinPageTarget(context, page, field, 10, -1),
            withinPageTarget(context, page, field, 14, +1),
            jump == 0 ? "-" : context.fieldReference(jump),
            std::string(1, rule),
            type,
            paramsText(context, field, type),
            std::to_string(help),
            oneLine(context, example, context.named("EXAMPLE"), field)};
}

// The field table with its columns lined up, as an author would keep it.
std::string fieldTable(const std::vector<std::vector<std::string>>& rows) {
    // The heading is treated as a row, so its own words count towards the column widths.
    std::vector<std::vector<std::string>> all{
        {"# name@number", "prompt", "up", "down", "jump", "rule", "type", "params", "help", "example"}};
    all.insert(all.end(), rows.begin(), rows.end());
    std::vector<std::size_t> widths(10, 0);
    for (const auto& row : all)
        for (std::size_t c = 0; c + 1 < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    std::string text;
    for (const auto& row : all) {
        std::string line;
        // Each column but the last is filled to its widest entry plus one blank. The last gets no
        // filling, as added blanks would look like part of the example.
        for (std::size_t c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row[c] + std::string(widths[c] - row[c].size() + 1, ' ') : row[c];
        // With no example, the filling of the column before it is cut off. A line with an example
        // is left alone, because blanks at its end belong to the answer.
        text += (row.back().empty() ? rightTrimmed(line) : line) + "\n";
    }
    return text;
}

std::string pageFileName(int number, const std::string& browse) {
    // Page 3 with the directory line "Your family" gives "03-your-family.page". The number keeps
    // pages with the same words apart.
    std::string words = fileNameWords(browse);
    return (number < 10 ? "0" : "") + std::to_string(number) + (words.empty() ? "" : "-" + words) + ".page";
}

}  // namespace

void decompilePages(DecompileContext& context, SourceTexts& sources) {
    auto browse = context.lines(context.named("BROWSE"));
    auto skips = context.listItems(context.named("SKIP"));
    auto examples = context.lines(context.named("EXAMPLE"));
    for (std::size_t p = 0; p < context.pages.size(); ++p) {
        PageWork page{static_cast<int>(p) + 1, context.pages[p], {}, {}, context.named("SCREEN")};
        // The order matters: placing needs the runs, the colour choice needs the runs as placed,
        // and the field table needs the brackets that placing adds.
        page.runs = readRuns(context, page);
        PageGrid grid = placeOnGrid(context, page);
        char colour = choosePageColour(context, grid, page);
        std::string browseText = p < browse.size() ? browse[p] : "";
        // Only noted: the line goes into the source with its blank.
        if (!browseText.empty() && browseText[0] == ' ')
            context.note(context.named("BROWSE"), page.number, "a directory line that starts with a blank");
        std::string text = "# Page " + std::to_string(page.number) + "\n";
        text += "browse  " + oneLine(context, browseText, context.named("BROWSE"), page.number) + "\n";
        text += "colour  " + std::string(1, colour) + "\n";
        text += skipLine(context, p < skips.size() ? skips[p] : "", page.number);
        text += "\n@screen\n";
        for (const auto& line : screenLines(grid)) text += line + "\n";
        auto mask = maskLines(grid);
        // When nothing is marked, the whole "@colours" part is left out.
        if (!mask.empty()) text += "@colours\n";
        for (const auto& line : mask) text += line + "\n";
        text += "@fields\n";
        std::vector<std::vector<std::string>> rows;
        for (int f = page.range.firstField; f <= page.range.lastField; ++f)
            rows.push_back(fieldColumns(context, page, f, examples));
        text += fieldTable(rows);
        sources[pageFileName(page.number, browseText)] = text;
    }
}

}  // namespace tov::datatool
