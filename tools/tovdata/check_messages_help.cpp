// MESSAGES, HELPSTAT and HELPTEXT: every prompt and help topic that a field names must exist.
#include <set>

#include "tools/tovdata/check_context.hpp"
#include "tools/tovdata/engine_constants.hpp"
#include "tools/tovdata/record_format.hpp"

namespace tov::datatool {

// Checks the message table's own count, then the prompt number of each field against it.
void checkMessages(CheckContext& context) {
    auto file = context.random(context.named("MESSAGES"), 80);
    if (!file) return;
    std::string first = file->record(1);
    auto digit = first.find_first_not_of(' ');
    // Leading blanks are allowed. The npos test has to come first, because a blank record has no
    // character to index.
    if (digit == std::string::npos || first[digit] < '0' || first[digit] > '9') {
        context.fault(file->name(), 1, 1, "record 1 does not start with lastMessage");
        return;
    }
    int lastMessage = static_cast<int>(numericValue(first));
    if (lastMessage > maxMessageNumber)
        context.fault(file->name(), 1, 1, "lastMessage " + std::to_string(lastMessage) + " is beyond 478, the end of the table");
    if (file->recordCount() < lastMessage + 1)
        context.fault(file->name(), 0, 0, "lastMessage is " + std::to_string(lastMessage) + " but the file holds " +
                                              std::to_string(file->recordCount() - 1) + " messages");
    for (int f = 1; f <= static_cast<int>(context.entries.size()); ++f) {
        int prompt = entryNumber(context.entry(f), 7, 3);
        // A prompt must be a loadable number, within lastMessage, and present in the file. Message
        // m is in record m + 1, so a file of 101 records has message 100 but not 101, even if
        // lastMessage says 120.
        if (!isLoadedMessageNumber(prompt) || prompt > lastMessage || prompt + 1 > file->recordCount())
            context.fault(context.named("ENTRY"), f + 1, 7,
                          "field " + std::to_string(f) + ": prompt message " + std::to_string(prompt) + " does not exist");
    }
}

void checkHelp(CheckContext& context) {
    // Both files are opened before either is tested, so one run reports both if both are missing.
    auto stat = context.random(context.named("HELPSTAT"), 8);
    auto text = context.random(context.named("HELPTEXT"), 80);
    if (!stat || !text) return;
    std::set<int> badTopics;
    for (int topic = 1; topic <= stat->recordCount(); ++topic) {
        std::string record = stat->record(topic);
        int first = entryNumber(record, 1, 4), last = entryNumber(record, 5, 4);
        // A topic of 0 to 0 has no text. That is no fault in itself, but a field that names the
        // topic gets one below.
        if (first == 0 && last == 0) { badTopics.insert(topic); continue; }
        // A topic covers the HELPTEXT records from first to last inclusive, so 0012 and 0019 stand
        // for eight records.
        if (first < 1 || last < first || last > text->recordCount()) {
            context.fault(stat->name(), topic, 1, "topic " + std::to_string(topic) + " runs over records " + std::to_string(first) +
                                                      "-" + std::to_string(last) + " of " + std::to_string(text->recordCount()));
            badTopics.insert(topic);
        }
    }
    // Topic numbers are HELPSTAT record numbers directly, without the shift by one that MESSAGES
    // has.
    auto exists = [&](int topic) { return topic >= 1 && topic <= stat->recordCount() && !badTopics.count(topic); };
    // Topic 81 is required even if no field names it.
    if (!exists(81)) context.fault(stat->name(), 81, 0, "topic 81, the instructions and key assignments, does not exist");
    for (int f = 1; f <= static_cast<int>(context.entries.size()); ++f) {
        // Topic 0 never exists, so a field without a help number is reported.
        int topic = entryNumber(context.entry(f), 30, 3);
        if (!exists(topic))
            context.fault(context.named("ENTRY"), f + 1, 30,
                          "field " + std::to_string(f) + ": help topic " + std::to_string(topic) + " does not exist");
    }
}

}  // namespace tov::datatool
