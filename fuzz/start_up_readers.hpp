#pragma once
// The readers of the files start-up reads, each over the bytes alone: INFO, MESSAGES, STATS and
// SKIP as start-up reads them, the ENTRY and SCREEN records as a page reads and paints them,
// with the checks start-up makes of each. SKIP, ENTRY and SCREEN are read against the delivered
// page table. What the data set refuses (DataSetError) or the file layer refuses (DosError) ends
// the reading; anything else escapes as a fault.

#include <string>
#include <string_view>
#include <vector>

namespace tov::fuzzing {

void readInfoBytes(std::string_view bytes);
void readMessagesBytes(std::string_view bytes);
void readStatsBytes(std::string_view bytes);
void readSkipBytes(std::string_view bytes);
void readEntryBytes(std::string_view bytes);
void readScreenBytes(std::string_view bytes);

// Seeds of a few records each: MESSAGES with its first record before every few dozen messages,
// ENTRY and SCREEN the records of one page each.
std::vector<std::string> messagesSeeds(const std::string& delivered);
std::vector<std::string> entrySeeds(const std::string& delivered);
std::vector<std::string> screenSeeds(const std::string& delivered);

}  // namespace tov::fuzzing
