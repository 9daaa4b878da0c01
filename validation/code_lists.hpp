#pragma once

#include <string_view>

namespace tov {

// The fixed code lists of the application: fixed-width codes side by side, sorted.
inline constexpr std::string_view stateCodes =
    "AKALARASAZCACMCOCTCZDCDEFLGAGUHIIAIDILINKSKYLAMAMDMEMIMNMOMSMTNCNDNENHNJNMNVNYOHOKORPAPR"
    "RISCSDTNTTTXUTVAVIVTWAWIWVWY";
inline constexpr std::string_view twoCharCodes = " IA1A2AMASB2E1E2F1F2H1H2H4I J1J2L1L2M1M2OT";
inline constexpr std::string_view threeDigitCodes =
    "100200300410420430440461462463464465466467470480501502600700800900950980";

bool isStateCode(std::string_view answer);     // exactly two characters, in stateCodes
bool isTwoCharCode(std::string_view answer);   // exactly two characters, in twoCharCodes
// The position 1..24 of the answer among threeDigitCodes (the first match), 0 if absent.
int threeDigitCodePosition(std::string_view answer);

}  // namespace tov
