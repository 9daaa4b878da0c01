// Field names made from the fields' prompts: upper case, unique, and where print markers give a
// field a width, exactly that wide, so the markers can name the field and keep their room.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>

#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

constexpr std::size_t longestMadeName = 24;

const std::set<std::string>& wordsThatNameNothing() {
    static const std::set<std::string> words{
        "A",      "AN",   "AND",    "ANY",  "ARE",  "AS",   "AT",   "BE",    "BLANK", "BOX",  "BY",   "DO",     "E",
        "ENTER",  "F2",   "FILLED", "FOR",  "FROM", "G",    "GIVE", "HAVE",  "HERE",  "IF",   "IN",   "IS",     "IT",
        "LEAVE",  "LIST", "MARK",   "MAY",  "NOT",  "NOW",  "OF",   "ON",    "ONE",   "OR",   "PICK", "PLEASE", "PRESS",
        "SHOULD", "THAT", "THE",    "THIS", "TO",   "TYPE", "WE",   "WHERE", "WISH",  "WITH", "X",    "YOU",    "YOUR"};
    return words;
}

// The words of the prompt's first clause, parenthesised asides and (where others remain) filler
// words left out.
std::vector<std::string> namingWords(const std::string& prompt) {
    std::string clause = prompt.substr(0, prompt.find_first_of(";,"));
    std::vector<std::string> words, fillers;
    std::string word;
    int depth = 0;
    auto endWord = [&] {
        if (!word.empty()) (wordsThatNameNothing().count(word) ? fillers : words).push_back(word);
        word.clear();
    };
    for (char raw : clause) {
        unsigned char c = static_cast<unsigned char>(raw);
        if (c == '(') depth++;
        if (c == ')' && depth > 0) {
            depth--;
            continue;
        }
        if (depth > 0 || c == '\'') continue;
        if (c < 128 && std::isalnum(c))
            word += static_cast<char>(std::toupper(c));
        else
            endWord();
    }
    endWord();
    if (words.empty())
        std::copy_if(fillers.begin(), fillers.end(), std::back_inserter(words),
                     [](const std::string& w) { return w.size() > 1; });
    while (!words.empty() && !std::isalpha(static_cast<unsigned char>(words.front()[0]))) words.erase(words.begin());
    return words;
}

// Words joined by "_" as long as they fit; the initials when not even the first word fits.
std::string joinedWithin(const std::vector<std::string>& words, std::size_t limit) {
    std::string name;
    for (const auto& word : words) {
        std::string candidate = name.empty() ? word : name + "_" + word;
        bool startsWithLetter = std::isalpha(static_cast<unsigned char>(candidate[0]));
        if (candidate.size() <= limit && startsWithLetter) name = candidate;
    }
    if (!name.empty() || words.empty()) return name;
    std::string initials;
    for (const auto& word : words) initials += word[0];
    return initials.substr(0, limit);
}

std::string fittedName(std::string name, std::size_t width) {
    if (width == 0) return name;
    name.resize(std::min(name.size(), width));
    name.resize(width, '_');
    return name;
}

// The widths the print markers give each field ("@&00012 " is field 12 in five characters),
// the most frequent one where a field has several.
std::map<int, std::size_t> markerWidths(const DecompileContext& context) {
    std::map<int, std::map<std::size_t, int>> counts;
    for (int k = 1; context.file(context.named("PRINT" + std::to_string(k))); ++k)
        for (const auto& line : context.lines(context.named("PRINT" + std::to_string(k)))) {
            for (auto at = line.find("@&"); at != std::string::npos; at = line.find("@&", at + 2)) {
                auto end = line.find_first_not_of("0123456789", at + 2);
                std::string digits = line.substr(at + 2, (end == std::string::npos ? line.size() : end) - at - 2);
                if (digits.empty() || digits.size() > 12) continue;
                long field = std::stol(digits);
                if (field >= 1 && field <= context.fieldCount && digits.size() > std::to_string(field).size())
                    counts[static_cast<int>(field)][digits.size()]++;
            }
        }
    std::map<int, std::size_t> widths;
    for (const auto& [field, byWidth] : counts)
        widths[field] = std::max_element(byWidth.begin(), byWidth.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    return widths;
}

std::string promptText(const DecompileContext& context, int field) {
    auto messages = context.file(context.named("MESSAGES"));
    int prompt = context.entryNumber(field, 7, 3);  // message m is record m + 1
    std::size_t at = static_cast<std::size_t>(prompt) * 80;
    if (!messages || prompt < 1 || at + 80 > messages->size()) return "";
    return messages->substr(at, 80);
}

// A name no other field has: the prompt's words, else those words with "_2", "_3", ... (cut to
// keep within the width); then filled to the width with "_" where it is shorter.
std::string uniqueName(const std::string& stem, std::size_t width, std::set<std::string>& stems,
                       std::set<std::string>& names) {
    auto filled = [&](const std::string& candidate) {
        return candidate.size() <= width ? fittedName(candidate, width) : candidate;
    };
    std::string candidate = stem;
    for (int k = 2; stems.count(candidate) || names.count(filled(candidate)); ++k) {
        std::string suffix = "_" + std::to_string(k);
        std::size_t room = width > suffix.size() ? width - suffix.size() : longestMadeName;
        candidate = stem.substr(0, std::min(stem.size(), room));
        while (candidate.size() > 1 && candidate.back() == '_') candidate.pop_back();
        candidate += suffix;
    }
    stems.insert(candidate);
    names.insert(filled(candidate));
    return filled(candidate);
}

}  // namespace

void nameFields(DecompileContext& context) {
    auto widths = markerWidths(context);
    std::set<std::string> stems, names;
    for (int field = 1; field <= context.fieldCount; ++field) {
        auto found = widths.find(field);
        std::size_t width = found == widths.end() ? 0 : found->second;
        std::string stem = joinedWithin(namingWords(promptText(context, field)), width ? width : longestMadeName);
        if (stem.empty()) stem = "FIELD_" + std::to_string(field);
        context.fieldNames.push_back(uniqueName(stem, width, stems, names));
    }
}

}  // namespace tov::datatool
