// MESSAGES, HELPSTAT and HELPTEXT, INTRO: messages.txt, help.txt and intro.txt.
#include <algorithm>
#include <set>

#include "tools/tovdata/decompile_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

namespace {

constexpr int textRecordLength = 80;

// Records count from 1, so number must be at least 1. A record that is cut short or lies past the
// end gives an empty string, which callers treat as missing.
std::string record(const std::string& bytes, int number, int length) {
    std::size_t at = static_cast<std::size_t>(number - 1) * length;
    return at + length <= bytes.size() ? bytes.substr(at, length) : "";
}

// A text line that a reader would take for one of its own markers gets a blank in front.
std::string notAMarker(DecompileContext& context, const std::string& line, const std::string& marker, bool wholeLine,
                       const std::string& file, int record) {
    // With wholeLine only an exact match is changed, so "@page 2" stays as it is. Without it the
    // start of the line decides, so "@topics" also gets the blank.
    if (wholeLine ? line != marker : line.rfind(marker, 0) != 0) return line;
    context.note(file, record, "a text line that starts with " + marker + "; the source shows a blank before it");
    return " " + line;
}

}  // namespace

// Record 1 holds the message count and message m is in record m + 1, so message 12 starts at byte
// 960. A wrong count is only noted: the loop tries each number up to maxMessageNumber, and
// messages beyond the count are still written.
void decompileMessages(DecompileContext& context, SourceTexts& sources) {
    std::string name = context.named("MESSAGES");
    std::string bytes = context.file(name).value_or("");
    int records = static_cast<int>(bytes.size() / textRecordLength);
    int last = numberIn(record(bytes, 1, textRecordLength));
    if (bytes.size() % textRecordLength != 0) context.note(name, records + 1, "ends inside a record");
    if (last != records - 1 || !isLoadedMessageNumber(last))
        context.note(name, 1,
                     "record 1 says " + std::to_string(last) + " messages; the file holds " +
                         std::to_string(std::max(records - 1, 0)));
    std::string text = "# number, one blank, the text (at most 80 characters; leading blanks are kept)\n";
    int given = 0;
    for (int m = 1; m <= maxMessageNumber; ++m) {
        std::string message = rightTrimmed(record(bytes, m + 1, textRecordLength));
        // Blank messages are dropped unless a field prompts with them or they are the last one by
        // the count in record 1. Those are written as a bare number.
        bool wanted = !message.empty() || context.promptsUsed.count(m) || m == last;
        if (!wanted) continue;
        if (!isLoadedMessageNumber(m)) {
            if (!message.empty()) context.note(name, m + 1, "message " + std::to_string(m) + " is never loaded");
            continue;
        }
        text += std::to_string(m) + (message.empty() ? "" : " " + oneLine(context, message, name, m + 1)) + "\n";
        // safePrompt becomes the first number written, so it refers to a message that messages.txt
        // contains.
        if (given++ == 0) context.safePrompt = m;
    }
    // With nothing written, an empty message 4 is added so that safePrompt still has an entry to
    // point to.
    if (given == 0) {
        text += "4\n";
        context.safePrompt = 4;
    }
    sources["messages.txt"] = text;
}

// Each 8-byte record of HELPSTAT gives the first and last HELPTEXT record of a topic, four
// characters each. "00120015" means that record 12 is the title and records 13 to 15 are the body.
void decompileHelp(DecompileContext& context, SourceTexts& sources) {
    std::string statName = context.named("HELPSTAT"), textName = context.named("HELPTEXT");
    std::string stat = context.file(statName).value_or(""), lines = context.file(textName).value_or("");
    int topics = static_cast<int>(std::min<std::size_t>(stat.size() / 8, 999));
    std::string text;
    std::set<int> written;
    for (int t = 1; t <= topics; ++t) {
        std::string item = record(stat, t, 8);
        int first = numberIn(item.substr(0, 4)), last = numberIn(item.substr(4));
        // Testing the last record is enough, because the earlier ones lie before it in the file.
        bool given = first >= 1 && last >= first && record(lines, last, textRecordLength).size() == textRecordLength;
        // An unusable range is skipped silently unless a field shows the topic. In that case an
        // empty topic is written, so the field's reference still has a target.
        if (!given && !context.topicsUsed.count(t)) continue;
        written.insert(t);
        if (!given) {
            context.note(statName, t, "topic " + std::to_string(t) + " has no text but a field shows it; given empty");
            text += "@topic " + std::to_string(t) + "\n";
            continue;
        }
        std::string title = rightTrimmed(record(lines, first, textRecordLength));
        text += "@topic " + std::to_string(t) + (title.empty() ? "" : " " + oneLine(context, title, textName, first)) +
                "\n";
        for (int r = first + 1; r <= last; ++r) {
            std::string line = oneLine(context, rightTrimmed(record(lines, r, textRecordLength)), textName, r);
            text += notAMarker(context, line, "@topic", false, textName, r) + "\n";
        }
    }
    // Adds the topics that fields use beyond the end of HELPSTAT. Topic 0 is never added, since t
    // must exceed topics.
    for (int t : context.topicsUsed)
        if (t > topics && t <= 999 && written.insert(t).second) {
            context.note(statName, 0, "a field shows topic " + std::to_string(t) + ", which is not in the file");
            text += "@topic " + std::to_string(t) + "\n";
        }
    if (written.empty()) text += "@topic 1\n";
    // The set is sorted, so this is the lowest topic written, or the topic 1 added just above when
    // there was none.
    context.safeTopic = written.empty() ? 1 : *written.begin();
    sources["help.txt"] = text;
}

void decompileIntro(DecompileContext& context, SourceTexts& sources) {
    std::string name = context.named("INTRO");
    if (!context.file(name)) return;
    auto lines = context.lines(name);
    auto number = [&](std::size_t k) { return k < lines.size() ? numberIn(lines[k]) : 0; };
    int pages = std::clamp(number(0), 0, 6);
    std::size_t next = 1 + static_cast<std::size_t>(pages);
    std::string text;
    for (int p = 1; p <= pages; ++p) {
        text += "@page\n";
        int count = std::clamp(number(static_cast<std::size_t>(p)), 0, 24);
        // next is not reset between pages, so each page goes on where the one before stopped. If
        // the text runs out, the remaining pages are written as empty.
        for (int k = 0; k < count && next < lines.size(); ++k, ++next) {
            std::string line = oneLine(context, lines[next], name, static_cast<int>(next) + 1);
            text += notAMarker(context, line, "@page", true, name, static_cast<int>(next) + 1) + "\n";
        }
    }
    sources["intro.txt"] = text;
}

}  // namespace tov::datatool
