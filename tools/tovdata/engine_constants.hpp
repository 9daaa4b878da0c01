#pragma once
// Values the engine has built in that the data set must agree with.

#include <string_view>

#include "engine/capacities.hpp"
#include "format/sorted_table_search.hpp"
#include "validation/code_lists.hpp"

namespace tov::datatool {

// The 24 three-digit codes whose flags record 17 of CHECK3.QSV holds, in that order.
inline constexpr std::string_view threeDigitCodes = tov::threeDigitCodes;

constexpr int maxPages = tov::kMaxPages;
constexpr int maxFieldsPerPage = tov::kMaxFieldsOnPage;
constexpr int maxLinesPerPage = tov::kMaxLinesOnPage;
constexpr int maxMessageNumber = tov::kHighestMessage;
constexpr int savedFieldCount = tov::kSavedFieldCount;
constexpr int commonSlotCount = tov::kCommonSlotCount;

// The engine writes these answer slots itself; they are not fields.
constexpr int firstEngineSlot = 606;
constexpr int lastEngineSlot = 610;

// The probes of the engine's searches: code tables of description fields, CODE00.QSV and CHECK1.QSV.
constexpr int descriptionProbeLimit = tov::probeLimit::descriptionTable;
constexpr int checkTableProbeLimit = tov::probeLimit::check1;
static_assert(tov::probeLimit::code00 == tov::probeLimit::check1, "CODE00 and CHECK1 share one limit");

using tov::isLoadedMessageNumber;

}  // namespace tov::datatool
