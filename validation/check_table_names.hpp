#pragma once

#include <string_view>

namespace tov {

// The check tables are opened by these fixed names, in the current directory, each time
// a rule needs them, and closed before the rule accepts or reports.
namespace checkTable {
inline constexpr std::string_view code00 = "CODE00.QSV";   // random, 42-character records
inline constexpr std::string_view check1 = "CHECK1.QSV";   // random, 10-character records
inline constexpr std::string_view check2 = "CHECK2.QSV";   // sequential: six rows of a matrix
inline constexpr std::string_view check3 = "CHECK3.QSV";   // random, 24-character records

inline constexpr int code00RecordLength = 42;
inline constexpr int code00CodeWidth = 7;
inline constexpr int check1RecordLength = 10;
inline constexpr int check1CodeWidth = 5;
inline constexpr int check3RecordLength = 24;
inline constexpr int check3FlagRecord = 17;

// The fields the tables are read for, whatever field carries the rule: the code CHECK1 and
// CHECK3 look up, and the fields of the six rows of the CHECK2 matrix.
inline constexpr int check1CodeField = 32;
inline constexpr int check3CodeField = 69;
inline constexpr int check2FirstRowField = 47;
inline constexpr int check2Rows = 6;
}  // namespace checkTable

}  // namespace tov
