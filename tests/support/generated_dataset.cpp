/*
 * Writes a synthetic data-set source whose fields, prompts, tables and print forms follow from
 * arithmetic on the field number, so the same shape gives the same files. writeGeneratedSources
 * makes the pages first, with one counter running through them, and passes the resulting field
 * total to the texts and prints. planField decides the length, type and parameters of a field;
 * writePage uses it to draw the screen and fieldLine uses it for the matching definition. Fixed
 * names and numbers link the files, so a change to a list, message range or table must be made on
 * both sides.
 */
#include "support/generated_dataset.hpp"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace tov::testing {

namespace fs = std::filesystem;

namespace {

constexpr int fieldsPerRow = 6;
constexpr int firstFieldRow = 5;

// Binary mode keeps the line ends as given on any host, and an existing file is replaced.
void write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string fieldName(int n) { return "ITEM_" + std::to_string(n); }

// Type codes the fields take in turn; 06 and 60 stand where their tables need them.
const std::vector<std::string>& plainTypes() {
    // Built once: 36 codes from 00 to 36 without 06, then six more, 42 in all. Index and code part
    // ways after the gap, so index 6 holds 07.
    static const std::vector<std::string> types = [] {
        std::vector<std::string> list;
        for (int t = 0; t <= 36; ++t)
            if (t != 6) list.push_back(twoDigits(t));
        for (const char* t : {"51", "52", "53", "54", "55", "99"}) list.push_back(t);
        return list;
    }();
    return types;
}

struct FieldPlan {
    int length;
    std::string type, params;
};

// Parameters name fields up to 999 only: later pages have no condition or source fields.
constexpr int lastNamedInParams = 999;

// n numbers the field through the whole data set, k counts from 0 within its page. Fields 84 and
// 86 are tested first, so they keep their sub-list pick lists even where they open a page.
FieldPlan planField(int n, int k, int firstOfPage) {
    bool namesFirst = firstOfPage + 1 <= lastNamedInParams;
    if (n == 84) return {3, "60", "411"};
    if (n == 86) return {3, "60", "412"};
    if (k == 0) return {5, "60", "150"};
    // The second field of a page looks up table 15 by the code in the first, which is why the
    // first is five long and picks from list 150 of that table.
    if (k == 1 && namesFirst) return {8, "06", fieldName(firstOfPage) + "/15"};
    const std::string& type = plainTypes()[static_cast<std::size_t>(n) % plainTypes().size()];
    if (type == "13") return {4, type, "02/0/03"};
    // Comparing as text works because the codes are two digits each; this catches 51 to 55 and 99.
    if (type >= "37") return {1 + n % 6, type, "-"};
    // The condition goes by n modulo 3 and the suffix by n modulo 4: field 8 gets length 3, type
    // 09 and 000/01. Where the page's first field may not be named, multiples of 3 fall back to
    // 000.
    std::string condition = n % 3 == 0 && namesFirst ? fieldName(firstOfPage) : n % 3 == 1 ? "999" : "000";
    return {1 + n % 6, type, condition + (n % 4 == 0 ? "/01" : "")};
}

int promptOf(int n) {  // messages 51-98 and 251-478 are prompts
    // The two message ranges are joined into one cycle of 276: n = 47 gives 98, n = 48 gives 251,
    // n = 275 gives 478 and n = 276 starts again at 51.
    int k = n % (48 + 228);
    return k < 48 ? 51 + k : 251 + k - 48;
}

// Builds one line of the @fields section, with a dash for an absent entry. With 40 fields on the
// page, field 7 gives "ITEM_7@7 58 8 - - 7 08 999 3 EXAMPLE 7".
std::string fieldLine(int n, int k, int count, int firstOfPage) {
    FieldPlan plan = planField(n, k, firstOfPage);
    char rule = static_cast<char>('0' + n % 10);
    // Rules 1, 2 and 8 need a jump target; others get one when n divides by 13. Targets stay
    // within fields 1 to 50, which exist because a data set has at least 86.
    bool needsJump = rule == '1' || rule == '2' || rule == '8';
    // Multiples of 5 point up by name, other multiples of 7 by position on the page, so both ways
    // of naming a field occur.
    std::string up = n % 5 == 0 ? fieldName(firstOfPage) : n % 7 == 0 ? std::to_string(1 + n % count) : "-";
    std::string down = n % 11 == 0 ? std::to_string(count) : "-";
    std::string jump = needsJump || n % 13 == 0 ? fieldName(1 + n % 50) : "-";
    std::string example = n % 3 == 0 ? "" : "EXAMPLE " + std::to_string(n);
    std::string asserted = n <= 999 ? "@" + std::to_string(n) : "";  // NAME@n takes three digits at most
    return fieldName(n) + asserted + " " + std::to_string(promptOf(n)) + " " + up + " " + down + " " + jump + " " +
           rule + " " + plan.type + " " + plan.params + " " + std::to_string(1 + n % 5) + " " + example;
}

// next comes in as the number of the page's first field and leaves as that of the next page's
// first.
void writePage(const fs::path& dir, int page, const GeneratedShape& shape, int& next) {
    int first = next;
    std::string screen = std::string(80, '=') + "\n", mask = std::string(80, '4') + "\n", fields;
    // Rounded up: 40 fields take 7 rows, the last holding 4.
    int rows = (shape.fieldsPerPage + fieldsPerRow - 1) / fieldsPerRow;
    for (int r = 0, k = 0; r < rows; ++r) {
        std::string row = "R" + twoDigits(firstFieldRow + r) + " ";
        for (int j = 0; j < fieldsPerRow && k < shape.fieldsPerPage; ++j, ++k, ++next) {
            // fieldLine plans the same field again from the same arguments, so the brackets drawn
            // here and the definition agree. Both are added in one step, which keeps their order
            // equal.
            FieldPlan plan = planField(next, k, first);
            row += "[" + std::string(plan.length, '_') + "] ";
            fields += fieldLine(next, k, shape.fieldsPerPage, first) + "\n";
        }
        screen += row + (r % 2 ? "  TEXT" : "") + "\n";
        mask += r % 2 ? "666 \n" : "\n";
    }
    std::string header =
        "browse  Generated page " + std::to_string(page) + "\ncolour  " + std::to_string(1 + (page - 1) % 3) + "\n";
    // Pages 2 and 3 carry the two skip forms, one naming its field and one giving a number.
    if (page == 2) header += "skip    if-empty " + fieldName(1) + "\n";
    if (page == 3) header += "skip    if-filled 2\n";
    write(dir / (twoDigits(page) + ".page"),
          header + "@screen\n" + screen + "@colours\n" + mask + "@fields\n" + fields);
}

void writeTexts(const fs::path& dir, int fieldCount) {
    write(dir / "info.txt", "label GENERATED\nextension GEN\nnumbers 3 7\nname-fields " + fieldName(1) + " 2\n");
    std::string messages;
    for (int m : {4, 17, 26, 36}) messages += std::to_string(m) + " PROGRAM MESSAGE " + std::to_string(m) + "\n";
    // These two loops cover the ranges promptOf draws from, so no field refers to a missing
    // prompt. In the second, odd numbers get leading blanks.
    for (int m = 51; m <= 98; ++m)
        messages += std::to_string(m) + " TYPE YOUR ANSWER TO QUESTION " + std::to_string(m) + "\n";
    for (int m = 251; m <= 478; ++m)
        messages += std::to_string(m) + " " + (m % 2 ? "  INDENTED PROMPT " : "PROMPT ") + std::to_string(m) + "\n";
    write(dir / "messages.txt", messages);
    std::string help;
    for (int t = 1; t <= 5; ++t)
        help += "@topic " + std::to_string(t) + " TOPIC " + std::to_string(t) + "\nLINE ONE\n\nLINE THREE\n";
    write(dir / "help.txt", help + "@topic 81 KEYS\n");
    std::string longPage;
    for (int k = 1; k <= 10; ++k) longPage += " LONG PAGE LINE " + std::to_string(k) + "\n";
    write(dir / "intro.txt", "@page\nWELCOME\n\nSHORT PAGE\n@page\n" + longPage);
    write(dir / "map.txt", "1-396 1\n400 " + fieldName(3) + "\n606-610 606\n");
    // Answers are given by name, by number and for the last field, capped at 396: 120 fields give
    // "120 = LAST", 500 give "396 = LAST".
    write(dir / "answers.txt",
          fieldName(1) + " = FIRST ANSWER\n2 = X\n" + std::to_string(std::min(fieldCount, 396)) + " = LAST\n");
    write(dir / "check1.txt", "02021 " + fieldName(2) + " " + fieldName(3) + " 1\n01011 4 5 0\n");
    write(dir / "check2.txt", "11000000\n01100000\n00110000\n00011000\n00001100\n00000110\n");
    write(dir / "check3.txt", "461 0\n950 2\n");
    write(dir / "code00.txt", "0050094 ACCREDITED SCHOOL 0094\n0050141\n");
}

void writePrints(const fs::path& dir, int fieldCount) {
    // The TALLY marker takes the number just past the last field, 121 when there are 120.
    write(dir / "1.print", "@choice Every marker form\nEMPTY @& NUMBER @&7 NAME @&" + fieldName(3) +
                               " PADDED @&00005 SLOT @&606 TALLY @&" + std::to_string(fieldCount + 1) +
                               " \nEND PAGE\nSECOND PAGE @&" + fieldName(12) + "  @&ITEM_12 \nEND FILE\n");
    write(dir / "2.print", "@choice Short\nEND FILE\n");
}

void writeCodeTables(const fs::path& dir, int entries) {
    std::string table =
        "@table 15\n@columns CODE 5, NAME 8\n@list 150\n@title GENERATED CODES\n@show NAME CODE\n"
        "@return CODE NAME\n@list 151\n@title ONLY SHOWN\n@show CODE\n";
    // Entries run from the highest code down, so the file is not in code order. Entry 40 becomes
    // "00040 | NAME40"; the padding allows for codes of at most five digits, and the cut to four
    // digits keeps names within their 8 columns.
    for (int e = entries; e >= 1; --e) {
        std::string code = std::to_string(e);
        table += std::string(5 - code.size(), '0') + code + " | NAME" + code.substr(0, 4) + "\n";
    }
    write(dir / "15.codes", table);
    // Fields 84 and 86 pick from lists 411 and 412; the starred row leads on to table 42, written
    // next.
    write(dir / "41.codes",
          "@table 41\n@columns CODE 3, NAME 12\n@list 411\n@title PROGRAMS\n@show NAME\n@return CODE\n"
          "@list 412\n@title PROGRAMS AGAIN\n@show CODE NAME\n@return CODE\n"
          "*42 | ENGINEERING\nA01 | ART\nB02 | BIOLOGY\n");
    write(dir / "42.codes",
          "@table 42\n@columns CODE 3, NAME 12\n@list 421\n@title ENGINEERING\n@show NAME\n@return CODE\n"
          "E01 | CIVIL\nE02 | ELECTRICAL\n");
    write(dir / "20.codes", "@table 20\n@columns CODE 2, NAME 6, EXTRA 4\nAA | ALPHA | 1\nBB | BETA | 2\n");
}

}  // namespace

void writeGeneratedSources(const fs::path& dir, const GeneratedShape& shape) {
    fs::create_directories(dir);
    int next = 1;
    for (int page = 1; page <= shape.pages; ++page) writePage(dir, page, shape, next);
    // After the pages next is one past the last field, so next - 1 is the total: 3 pages of 40
    // leave next at 121.
    writeTexts(dir, next - 1);
    writePrints(dir, next - 1);
    writeCodeTables(dir, shape.tableEntries);
}

}  // namespace tov::testing
