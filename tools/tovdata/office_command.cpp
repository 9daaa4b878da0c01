/*
 * Turns the words after export or verify into one OfficeRun and hands it to runExport or
 * runVerify. The exit status is whatever that run returns; unusable arguments and exceptions that
 * escape the run end in status 2, with the usage or the error on stderr.
 */
#include "tools/tovdata/office_command.hpp"

#include <iostream>
#include <optional>

#include "engine/data_set_error.hpp"
#include "tools/tovdata/export.hpp"
#include "tools/tovdata/verify.hpp"

namespace tov::datatool {

const char* const kOfficeUsage =
    "       tovdata export DATA-SET-DIR INPUT... --to FILE.csv|.jsonl|.sqlite [--jobs N]\n"
    "       tovdata verify DATA-SET-DIR INPUT... [--to FILE.csv|.jsonl|.sqlite] [--jobs N]\n";

namespace {

std::optional<OfficeRun> parse(const std::vector<std::string>& arguments) {
    OfficeRun run;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // An option that comes last has no value; it then falls through to the "--" branch and is
        // refused like an unknown one.
        const bool hasValue = i + 1 < arguments.size();
        if (word == "--to" && hasValue) {
            run.output = arguments[++i];
        } else if (word == "--jobs" && hasValue) {
            // std::stoul alone would accept "-1" or "4x". An empty value passes this test, but
            // stoul throws on it, as it does on a number too large for it.
            if (arguments[i + 1].find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
            try {
                run.workers = static_cast<unsigned>(std::stoul(arguments[++i]));
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else if (word.starts_with("--")) {
            return std::nullopt;
        } else {
            words.push_back(word);
        }
    }
    // The first word is the data set, and at least one input has to follow.
    if (words.size() < 2) return std::nullopt;
    run.dataSet = words.front();
    run.inputs.assign(words.begin() + 1, words.end());
    return run;
}

}  // namespace

bool isOfficeCommand(const std::string& command) { return command == "export" || command == "verify"; }

int runOfficeCommand(const std::string& command, const std::vector<std::string>& arguments) {
    const std::optional<OfficeRun> run = parse(arguments);
    // Only export needs --to; verify runs without it.
    if (!run || (command == "export" && run->output.empty())) {
        std::cerr << "usage:\n" << kOfficeUsage;
        return 2;
    }
    // Handlers are tried in order, so the one for DataSetError stands before the general one to
    // keep its own wording.
    try {
        if (command == "export") return runExport(*run, std::cerr);
        return runVerify(*run, std::cout, std::cerr);
    } catch (const DataSetError& error) {
        std::cerr << "tovdata " << command << ": the data set cannot be used: " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "tovdata " << command << ": " << error.what() << "\n";
    }
    return 2;
}

}  // namespace tov::datatool
