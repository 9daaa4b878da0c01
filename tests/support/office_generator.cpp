/*
 * Makes up applicants from an index alone, so a test can work out again what any diskette should
 * hold. generatedApplication copies the sample's right answers, gives the copy its own number and
 * name, and may then spoil one answer and add an essay. writeGeneratedOffice does this for a run
 * of indexes and stores the result of savedLayout in one folder per applicant.
 */
#include "support/office_generator.hpp"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "support/engine_harness.hpp"

namespace tov::testing {

namespace {

constexpr int kSavedLines = 396;
constexpr int kSocialSecurityNumber = 1, kLastName = 2, kCityOfBirth = 11;

// Letters for a number: 0 -> "A", 25 -> "Z", 26 -> "BA", ...
std::string lettersOf(int number) {
    std::string letters;
    // The body runs once even for 0, which gives "A". Different numbers give different letters, so
    // last names do not repeat.
    do {
        letters.insert(letters.begin(), static_cast<char>('A' + number % 26));
        number /= 26;
    } while (number > 0);
    return letters;
}

std::string socialSecurityNumber(int index) {
    // Starting from 100000000 keeps nine digits without padding the front: index 42 becomes
    // 100-00-0042.
    const long digits = 100000000L + index;
    char text[16];
    std::snprintf(text, sizeof text, "%03ld-%02ld-%04ld", digits / 1000000, digits / 10000 % 100, digits % 10000);
    return text;
}

}  // namespace

std::map<int, std::string> sampleRightAnswers() {
    std::ifstream in(fixturePath("validation/fixtures/sample-answers.txt"));
    if (!in) throw std::runtime_error("the sample's right answers are missing");
    std::map<int, std::string> answers;
    std::string line;
    while (std::getline(in, line)) {
        // Other lines must have the form "number = answer". The answer is kept as it stands,
        // blanks included, and a later line for the same field replaces an earlier one.
        if (line.empty() || line[0] == '#') continue;
        const auto equals = line.find(" = ");
        answers[std::stoi(line.substr(0, equals))] = line.substr(equals + 3);
    }
    return answers;
}

const std::vector<PlantedFailure>& samplePlantedFailures() {
    // The order matters: generatedApplication picks by position, so moving an entry changes which
    // applicant gets which failure.
    static const std::vector<PlantedFailure> failures{
        {1, "12-345", 1, "THE SOCIAL SECURITY NUMBER MUST BE 123-45-6789 OR 9 DIGITS"},
        {2, "", 1, "THIS QUESTION MUST BE ANSWERED"},
        {6, "13", 1, "THE MONTH MUST BE 1 TO 12"},
        {7, "45", 1, "THE DAY MUST BE 1 TO 31"},
        {8, "AB", 1, "THE YEAR IS NOT VALID"},
        {16, "ZZ", 2, "THAT IS NOT A TWO-LETTER STATE CODE"},
        {19, "ABCDE", 2, "A US ZIP CODE IS 12345 OR 12345-6789"},
        {21, "2O9", 2, "THE AREA CODE IS THREE DIGITS"},
        {108, "6/95", 9, "THE YEAR IS NOT VALID"},
    };
    return failures;
}

GeneratedApplication generatedApplication(int index, int plantEvery) {
    // The file is read on the first call; later applicants start from a copy of the same answers.
    static const std::map<int, std::string> right = sampleRightAnswers();
    char folder[16];
    std::snprintf(folder, sizeof folder, "%06d", index);
    GeneratedApplication application{folder, right, std::nullopt, std::nullopt};
    application.answers[kSocialSecurityNumber] = socialSecurityNumber(index);
    application.answers[kLastName] = "GARCIA" + lettersOf(index);
    // A town with a letter of the upper half of code page 437 (\x90 is E acute) and a comma.
    if (index % 3 == 0) application.answers[kCityOfBirth] = "M\x90RIDA, YUC";

    // The first test guards the modulo against 0, and 1 % plantEvery becomes 0 when plantEvery is
    // 1, so that everyone matches.
    if (plantEvery > 0 && index % plantEvery == 1 % plantEvery) {
        const auto& failures = samplePlantedFailures();
        // With plantEvery 10, applicant 1 gets entry 0, applicant 11 entry 1, and applicant 91
        // entry 0 again after the nine. Planting comes after the personal values, so a failure in
        // the number or name field replaces them.
        const PlantedFailure& planted = failures[static_cast<std::size_t>(index / plantEvery) % failures.size()];
        application.answers[planted.field] = planted.answer;
        application.planted = planted;
    }
    // In the essay, the hex escape ends at the o; a letter from A to F there would be read as part
    // of it.
    if (index % 10 == 0)
        application.essay = "Why I chose ZRU, by applicant " + std::to_string(index) +
                            ".\r\n\r\nThe \"campus\", the people; the a\xA4o of my life.\r\n";
    return application;
}

std::string savedLayout(const std::map<int, std::string>& answers) {
    std::string bytes;
    // The line number is the field number, so an unanswered field still takes an empty line.
    // Answers to fields above 396 are left out.
    for (int field = 1; field <= kSavedLines; ++field) {
        const auto answer = answers.find(field);
        if (answer != answers.end()) bytes += answer->second;
        bytes += "\r\n";
    }
    return bytes;
}

void writeGeneratedOffice(const std::filesystem::path& root, int count, int plantEvery) {
    for (int index = 0; index < count; ++index) {
        const GeneratedApplication application = generatedApplication(index, plantEvery);
        const std::filesystem::path diskette = root / application.folder;
        std::filesystem::create_directories(diskette);
        writeFile(diskette, "APP95.ZRU", savedLayout(application.answers));
        if (application.essay) writeFile(diskette, "essay.zru", *application.essay);
    }
}

}  // namespace tov::testing
