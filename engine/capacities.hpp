#pragma once
// The capacities the engine has built in. A data set must keep within them, so the data-set
// tool reads them here too; this header holds nothing but the numbers.

namespace tov {

inline constexpr int kMaxPages = 30;
inline constexpr int kMaxFieldsOnPage = 125;
inline constexpr int kMaxLinesOnPage = 90;
inline constexpr int kEntryRecordLength = 32;
inline constexpr int kScreenRecordLength = 87;

inline constexpr int kSavedFieldCount = 396;   // lines of APP95: answers 1 to 396, whatever fieldCount is
inline constexpr int kCommonSlotCount = 971;   // lines of UNIV95 and numbers of MAPUNIV

// The message table: slots 0 (a composed text) to 400 hold the messages of these groups; the
// last group ends at the data set's last message, which is kHighestMessage at the most.
inline constexpr int kMessageSlots = 401;
inline constexpr int kMessageLength = 80;
inline constexpr int kHighestMessage = 478;
struct MessageGroup {
    int first;
    int last;
};
inline constexpr MessageGroup kMessageGroups[] = {{4, 36}, {51, 98}, {131, 161}, {181, 240}, {251, kHighestMessage}};

inline constexpr bool isLoadedMessageNumber(int number) {
    for (const MessageGroup& group : kMessageGroups)
        if (number >= group.first && number <= group.last) return true;
    return false;
}

}  // namespace tov
