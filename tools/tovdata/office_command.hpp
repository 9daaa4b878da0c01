#pragma once
// The command lines of the office commands:
//   tovdata export DATA-SET-DIR INPUT... --to FILE [--jobs N]
//   tovdata verify DATA-SET-DIR INPUT... [--to FILE] [--jobs N]

#include <string>
#include <vector>

namespace tov::datatool {

bool isOfficeCommand(const std::string& command);
// The arguments after the command's name; returns the exit status.
int runOfficeCommand(const std::string& command, const std::vector<std::string>& arguments);

extern const char* const kOfficeUsage;

}  // namespace tov::datatool
