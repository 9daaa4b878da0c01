/*
 * Checks every saved application against a data set and reports the failures as text and, if
 * asked, to a CSV, JSON lines or SQLite file. Each input gets a machine of its own in verifyOne,
 * and its result goes to one callback that counts, prints and passes it to the writer. The output
 * is opened before the first check and committed after the last, so a run cut short by an
 * exception never reaches the commit.
 */
#include "tools/tovdata/verify.hpp"

#include <fstream>
#include <optional>
#include <ostream>

#include "tools/tovdata/office_application.hpp"
#include "tools/tovdata/office_output.hpp"
#include "tools/tovdata/office_pool.hpp"
#include "tools/tovdata/office_progress.hpp"

namespace tov::datatool {

namespace {

struct VerifyItem {
    std::string path;
    std::vector<CheckFailure> failures;
    std::string problem;   // a bad input: not checked
};

// An exception while starting, loading or checking becomes the item's problem text, so one bad
// input does not stop the run. The path starts as the input's file name and is replaced once
// loading succeeds, so a failed load is still reported under a name.
VerifyItem verifyOne(const OfficeDataSet& dataSet, const OfficeInput& input) {
    VerifyItem item{input.file, {}, {}};
    try {
        OfficeMachine machine(dataSet.folder, std::filesystem::path(input.file).parent_path());
        machine.startUp();
        item.path = loadApplication(machine, dataSet, input).path;
        item.failures = runCheckPass(machine);
    } catch (const std::exception& problem) {
        item.problem = problem.what();
    }
    return item;
}

std::string describe(const OfficeDataSet& dataSet, const CheckFailure& f) {
    std::string line = "page " + std::to_string(f.page) + ", field " + std::to_string(f.field);
    // Field numbers are 1-based and the vector is 0-based. A number outside the data set is
    // printed without a column name.
    if (f.field >= 1 && f.field <= dataSet.fieldCount())
        line += " (" + dataSet.fields[static_cast<std::size_t>(f.field - 1)].column + ")";
    // Named only when the rule belongs to another field than the one the applicant is sent to, as
    // in "page 2, field 7 (CITY), rule of field 9: ...".
    if (f.checkedField != f.field) line += ", rule of field " + std::to_string(f.checkedField);
    line += ": " + f.text;
    if (!f.counted) line += " (not counted by F6)";
    return line;
}

// The order of the members matters: they are destroyed from last to first, so the writer goes
// before the stream it writes to, and the stream before the output.
struct FailureTarget {
    std::optional<ReplacedOutput> output;
    std::ofstream stream;
    std::unique_ptr<VerifyWriter> writer;
};

void openTarget(FailureTarget& target, const std::filesystem::path& file, const OfficeDataSet& dataSet) {
    const OutputFormat format = outputFormatOf(file);
    target.output.emplace(file, format == OutputFormat::Sqlite);
    // The SQLite writer opens the temporary file itself, so the text stream stays unopened on this
    // path.
    if (format == OutputFormat::Sqlite) {
        target.writer = makeSqliteFailures(target.output->temporary(), dataSet);
        return;
    }
    target.stream = openTextOutput(*target.output);
    target.writer = format == OutputFormat::Csv ? makeCsvFailures(target.stream, dataSet)
                                                : makeJsonLinesFailures(target.stream, dataSet);
}

// Without a writer no output was asked for. Otherwise finish must come first, since it flushes the
// text or commits the transaction, and the output is committed last.
void closeTarget(FailureTarget& target) {
    if (!target.writer) return;
    target.writer->finish();
    closeTextOutput(target.stream, *target.output);
    target.output->commit();
}

}  // namespace

int runVerify(const OfficeRun& run, std::ostream& out, std::ostream& log) {
    // Tested before anything is loaded, so a wrong file ending costs no work. It returns 2, apart
    // from the 1 for failures or bad inputs.
    if (!run.output.empty() && outputFormatOf(run.output) == OutputFormat::Unknown) {
        log << "tovdata verify: " << run.output.string() << ": the output must end in .csv, .jsonl or .sqlite\n";
        return 2;
    }
    const OfficeDataSet dataSet = loadOfficeDataSet(run.dataSet);
    const std::vector<OfficeInput> inputs = findOfficeInputs(run.inputs, dataSet.ext);
    FailureTarget target;
    if (!run.output.empty()) openTarget(target, run.output, dataSet);

    long applications = 0, withFailures = 0, failures = 0, bad = 0;
    Progress progress(inputs.size());
    runInOrder<VerifyItem>(
        inputs.size(), run.workers ? run.workers : workerCount(),
        [&](std::size_t i) { return verifyOne(dataSet, inputs[i]); },
        [&](VerifyItem item) {
            progress.advance();
            if (!item.problem.empty()) {
                progress.clear();
                log << item.path << ": " << item.problem << "\n";
                ++bad;
                // A bad input counts neither as an application nor as a failure, and the writer
                // does not hear of it.
                return;
            }
            ++applications;
            if (!item.failures.empty()) {
                progress.clear();
                ++withFailures;
                failures += static_cast<long>(item.failures.size());
                for (const CheckFailure& f : item.failures) out << item.path << ": " << describe(dataSet, f) << "\n";
            }
            // Also called with an empty list: the SQLite writer then still removes the rows of an
            // earlier run for this path.
            if (target.writer) target.writer->add(item.path, item.failures);
        });
    progress.finish();
    closeTarget(target);

    out << applications << " applications, " << withFailures << " with failures, " << failures << " failures";
    if (bad > 0) out << ", " << bad << " bad inputs";
    out << "\n";
    return withFailures == 0 && bad == 0 ? 0 : 1;
}

}  // namespace tov::datatool
