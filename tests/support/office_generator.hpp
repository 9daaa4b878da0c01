#pragma once
// A generated admissions office: diskettes of the sample application (build/apps/zru) with
// answers known in advance, some of them with one failure planted on purpose. Used by the
// office tests and the office benchmark (perf/office.sh).
//
//     writeGeneratedOffice(root, 1000, 10);     // root/000000/APP95.ZRU ... root/000999/APP95.ZRU
//     generatedApplication(7, 10).answers[2]    // the last name applicant 7 was given

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tov::testing {

// A wrong answer and what the sample's check pass says about it.
struct PlantedFailure {
    int field = 0;
    std::string answer;
    int page = 0;
    std::string message;   // as row 1 shows it, trimmed
};

// Answers to the sample that pass every check (tests/validation/fixtures/sample-answers.txt).
std::map<int, std::string> sampleRightAnswers();
// Each of them fails exactly its own field.
const std::vector<PlantedFailure>& samplePlantedFailures();

struct GeneratedApplication {
    std::string folder;                        // "000042"
    std::map<int, std::string> answers;        // in code page 437
    std::optional<PlantedFailure> planted;
    std::optional<std::string> essay;          // the text of essay.zru, lines ended by CR LF
};

// Applicant `index`: the right answers with a name, a number and a town of its own; every
// `plantEvery`-th applicant (1, 1 + plantEvery, ...) has one planted failure, taken in turn
// from samplePlantedFailures(); every tenth has an essay. plantEvery 0 plants nothing.
GeneratedApplication generatedApplication(int index, int plantEvery);

// The 396 lines of the APP95 layout, each ended by CR LF.
std::string savedLayout(const std::map<int, std::string>& answers);

// Writes applicants 0 .. count - 1 as diskettes below root, with APP95.ZRU (and essay.zru).
void writeGeneratedOffice(const std::filesystem::path& root, int count, int plantEvery);

}  // namespace tov::testing
