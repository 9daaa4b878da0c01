#pragma once
// Values the engine has built in that the data set must agree with.

#include <string_view>

#include "engine/engine.hpp"
#include "storage/answer_layout.hpp"
#include "validation/code_lists.hpp"

namespace tov::datatool {

// The 24 three-digit codes whose flags record 17 of CHECK3.QSV holds, in that order.
inline constexpr std::string_view threeDigitCodes = tov::threeDigitCodes;

constexpr int maxPages = tov::kMaxPages;
constexpr int maxFieldsPerPage = tov::kMaxFieldsOnPage;
constexpr int maxLinesPerPage = tov::kMaxLinesOnPage;
constexpr int maxMessageNumber = 478;
constexpr int savedFieldCount = tov::kSavedFieldCount;
constexpr int commonSlotCount = tov::kCommonSlotCount;

// The engine writes these answer slots itself; they are not fields.
constexpr int firstEngineSlot = 606;
constexpr int lastEngineSlot = 610;

// Largest tables the bounded halving search reaches completely.
constexpr int descriptionProbeLimit = 13;  // code tables of description fields: 8191 entries
constexpr int checkTableProbeLimit = 9;    // CODE00.QSV and CHECK1.QSV: 511 entries

// The message numbers the engine loads into its table.
inline bool isLoadedMessageNumber(int number) {
    return (number >= 4 && number <= 36) || (number >= 51 && number <= 98) ||
           (number >= 131 && number <= 161) || (number >= 181 && number <= 240) ||
           (number >= 251 && number <= maxMessageNumber);
}

}  // namespace tov::datatool
