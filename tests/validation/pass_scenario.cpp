/*
 * Turns a sparse map of answers into the bytes of a saved application, field n on line n and an
 * empty line for each field not in the map, and puts the file on the harness's drive A.
 */
#include "validation/pass_scenario.hpp"

#include <vector>

namespace tov::testing {

std::string savedApplication(const std::map<int, std::string>& answers) {
    std::vector<std::string> lines(396);
    // Fields run from 1 to 396; at() throws for any other number, also for 0, whose index wraps to
    // a huge value.
    for (const auto& [field, text] : answers) lines.at(static_cast<std::size_t>(field - 1)) = text;
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::map<int, std::string> rightAnswers() {
    return {{1, "PEREZ"},  {2, "MARIA"},  {3, "123-45-6789"}, {4, "CA"},
            {8, "MX"},     {9, "05/90"},  {10, "06/95"},      {12, "12345"}, {13, "12"}};
}

std::filesystem::path passesFixture() { return fixturePath("validation/fixtures/passes"); }

void saveAnswers(EngineHarness& h, const std::map<int, std::string>& answers, std::string_view ext) {
    writeFile(h.driveA(), "APP95." + std::string(ext), savedApplication(answers));
}

std::string trimmed(std::string text) {
    // For a text of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace tov::testing
