/*
 * Reads many application files against one data set and writes their answers to a single CSV, JSON
 * Lines or SQLite output. runExport chooses the format from the output's name, then has workers
 * turn each input into an item that holds either the application or an error text. A second
 * callback passes the good items to the writer and logs the others, so one unreadable input does
 * not end the run. The output is built in a temporary file and committed only after the writer has
 * finished and the stream is closed.
 */
#include "tools/tovdata/export.hpp"

#include <fstream>
#include <ostream>

#include "tools/tovdata/office_output.hpp"
#include "tools/tovdata/office_pool.hpp"
#include "tools/tovdata/office_progress.hpp"

namespace tov::datatool {

namespace {

// One input read on a worker: the application, or why it could not be read.
struct ExportItem {
    std::optional<ExportedApplication> application;
    std::string path, problem;
};

// Each call builds its own machine, so the workers share only the constant data set and inputs.
// The application must be loaded before the answers are taken from the machine's engine.
ExportItem readForExport(const OfficeDataSet& dataSet, const OfficeInput& input) {
    try {
        OfficeMachine machine(dataSet.folder, std::filesystem::path(input.file).parent_path());
        ApplicationFile file = loadApplication(machine, dataSet, input);
        return {ExportedApplication{std::move(file), answersInUtf8(machine.engine(), dataSet.fieldCount())}, {}, {}};
    } catch (const std::exception& problem) {
        return {std::nullopt, input.file, problem.what()};
    }
}

// The text forms write through a stream on the temporary file; the database opens it itself.
struct ExportTarget {
    std::ofstream stream;
    // Declared after the stream and therefore destroyed before it, so the stream outlives the
    // writer that was given it.
    std::unique_ptr<ExportWriter> writer;
};

void openTarget(ExportTarget& target, OutputFormat format, const ReplacedOutput& output, const OfficeDataSet& dataSet) {
    if (format == OutputFormat::Sqlite) {
        target.writer = makeSqliteExport(output.temporary(), dataSet);
        return;
    }
    target.stream = openTextOutput(output);
    target.writer = format == OutputFormat::Csv ? makeCsvExport(target.stream, dataSet)
                                                : makeJsonLinesExport(target.stream, dataSet);
}

}  // namespace

int runExport(const OfficeRun& run, std::ostream& log) {
    const OutputFormat format = outputFormatOf(run.output);
    // An unknown ending returns 2 before the data set is loaded or an output is set up.
    if (format == OutputFormat::Unknown) {
        log << "tovdata export: " << run.output.string() << ": the output must end in .csv, .jsonl or .sqlite\n";
        return 2;
    }
    const OfficeDataSet dataSet = loadOfficeDataSet(run.dataSet);
    const std::vector<OfficeInput> inputs = findOfficeInputs(run.inputs, dataSet.ext);

    ReplacedOutput output(run.output, format == OutputFormat::Sqlite);
    ExportTarget target;
    openTarget(target, format, output, dataSet);

    long exported = 0, bad = 0;
    Progress progress(inputs.size());
    runInOrder<ExportItem>(
        inputs.size(), run.workers ? run.workers : workerCount(),
        [&](std::size_t i) { return readForExport(dataSet, inputs[i]); },
        [&](ExportItem item) {
            // This callback changes the counters, the log and the writer without a lock, so it
            // relies on runInOrder not to run it twice at once.
            progress.advance();
            if (!item.application) {
                progress.clear();
                log << item.path << ": " << item.problem << "\n";
                ++bad;
                return;
            }
            target.writer->add(*item.application);
            ++exported;
        });
    progress.finish();
    target.writer->finish();
    closeTextOutput(target.stream, output);
    output.commit();

    log << exported << " applications exported to " << run.output.string();
    if (const std::string summary = target.writer->summary(); !summary.empty()) log << " (" << summary << ")";
    log << ", " << bad << " bad inputs\n";
    // Bad inputs give exit code 1, but the output with the good applications has already been
    // committed.
    return bad == 0 ? 0 : 1;
}

}  // namespace tov::datatool
