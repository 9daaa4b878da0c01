#include "tools/tovdata/decompile_context.hpp"

#include <algorithm>

#include "tools/tovdata/data_folder.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

// The data set and the notes are held by reference, so both must outlive the context. Where two
// names have the same DOS form, the first one is kept.
DecompileContext::DecompileContext(const OutputFiles& dataSet, Problems& notes) : dataSet(dataSet), notes_(notes) {
    for (const auto& [name, bytes] : dataSet) byDosName_.emplace(dosName(name), name);
}

std::optional<std::string> DecompileContext::file(const std::string& name) const {
    auto found = byDosName_.find(dosName(name));
    if (found == byDosName_.end()) return std::nullopt;
    return dataSet.at(found->second);
}

std::vector<std::string> DecompileContext::lines(const std::string& name) const {
    auto bytes = file(name);
    if (!bytes) return {};
    return SequentialFile(name, *bytes).lines();
}

std::vector<std::string> DecompileContext::listItems(const std::string& name) const {
    auto bytes = file(name);
    if (!bytes) return {};
    SequentialFile sequential(name, *bytes);
    std::vector<std::string> items;
    while (auto item = sequential.nextItem()) items.push_back(item->text);
    return items;
}

void DecompileContext::note(const std::string& file, int record, const std::string& message) {
    notes_.push_back(noteOn(file, record, message));
}

Problem noteOn(const std::string& file, int record, std::string message) {
    return {file, record, 0, std::move(message), true};
}

std::string DecompileContext::fieldReference(int field) const {
    // Until nameFields has filled the names, each field comes back as its number.
    if (field >= 1 && field <= static_cast<int>(fieldNames.size())) return fieldNames[field - 1];
    return std::to_string(field);
}

int DecompileContext::entryNumber(int field, int from, int length) const {
    return numberIn(entry(field).substr(from - 1, length));
}

std::string oneLine(DecompileContext& context, const std::string& text, const std::string& file, int record) {
    std::string line = text;
    bool changed = false;
    for (auto& c : line)
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
            changed = true;
        }
    if (changed) context.note(file, record, "holds a tab or line-end character; the source shows a blank");
    return line;
}

// Clamped before the cast, because converting a floating-point value that does not fit an int is
// undefined.
int numberIn(const std::string& text) { return static_cast<int>(std::clamp(numericValue(text), -1e9, 1e9)); }

std::string rightTrimmed(const std::string& text) {
    auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

std::string fileNameWords(const std::string& text) {
    std::string words;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            words += c;
        else if (!words.empty() && words.back() != '-')
            words += '-';
        // Stops at 30 characters, even inside a word; a "-" left at the end is then removed.
        if (words.size() >= 30) break;
    }
    while (!words.empty() && words.back() == '-') words.pop_back();
    return words;
}

}  // namespace tov::datatool
