/*
 * Turns one saved application into an ApplicationFile and loads its answers into the machine's
 * engine. An input whose listing already met a problem is refused first; then the name's extension
 * and the raw bytes are checked, the times, essay and hash are recorded, and last the engine's own
 * readers take the file from drive A:. What these checks refuse is raised as BadInput. The answers
 * stay in the engine, so answersInUtf8 has to run before the same machine loads another
 * application.
 */
#include "tools/tovdata/office_application.hpp"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "console/cp437.hpp"
#include "console/dos_error.hpp"
#include "storage/answer_layout.hpp"
#include "storage/transfer.hpp"
#include "tools/tovdata/data_folder.hpp"
#include "tools/tovdata/office_hash.hpp"
#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

namespace fs = std::filesystem;

namespace {

// Has to be in capitals: essayBeside compares it with names that went through upper().
const char* const kEssayName = "ESSAY.ZRU";

std::string upper(std::string text) {
    // std::toupper is undefined for negative values, which a byte above 127 becomes where char is
    // signed; hence the cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Bytes below 32 other than the line ends: no key of the entry program types them.
void requireText(const std::string& bytes) {
    int line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const auto byte = static_cast<unsigned char>(c);
        // CR LF counts as one line end, at its LF; a CR on its own counts too. The number is the
        // one an editor would show for the bad byte.
        const bool lineEnds = c == '\n' || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
        if (lineEnds) ++line;
        // A tab (9) or a DOS end-of-file mark (26) is refused here as well.
        if (byte < 32 && c != '\r' && c != '\n') {
            char problem[64];
            std::snprintf(problem, sizeof problem, "not code page 437 text: byte 0x%02X on line %d", byte, line);
            throw BadInput(problem);
        }
    }
}

// APP95.XYZ or UNIV95.XYZ belongs to the data set whose INFO names XYZ.
void requireOwnExtension(const fs::path& file, const std::string& ext) {
    const std::string name = upper(file.filename().string());
    // A file named on the command line may be called anything; only these two names say which data
    // set they belong to.
    if (!name.starts_with("APP95.") && !name.starts_with("UNIV95.")) return;
    // Cut at the first dot, so APP95.XYZ.BAK yields "XYZ.BAK" and is refused even where the data
    // set's extension is XYZ.
    const std::string extension = name.substr(name.find('.') + 1);
    // APP95.SAV names no data set, so there is nothing to compare; UNIV95.SAV goes on to the
    // comparison.
    if (extension == "SAV" && name.starts_with("APP95.")) return;
    if (extension != upper(ext))
        throw BadInput("of another data set: ." + extension + ", this data set's files are ." + upper(ext));
}

std::string utcTime(fs::file_time_type time) {
    // to_time_t takes system_clock's own duration, and the file clock may count in finer steps, so
    // the time is converted to the system clock and then cast.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(fs::file_time_type::clock::to_sys(time)));
    std::tm parts{};
    // gmtime_r fills the caller's struct, where gmtime would share one static buffer between
    // threads.
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string lineCountProblem(const char* what, int lines) {
    return std::string(what) + ": " + std::to_string(lines) + " lines are wanted";
}

// The engine's own reading, raising BadInput for a file it would refuse or read only in part.
void readAnswers(Engine& e, const std::string& dosName, SavedLayout layout) {
    const bool common = layout == SavedLayout::CommonOrder;
    const int wanted = common ? kCommonSlotCount : kSavedFieldCount;
    try {
        console::SequentialReader in = e.console.files().openForInput(dosName);
        if (common) {
            const std::vector<std::string> lines = readCommonOrderLines(in);
            // Bytes left after the wanted lines mean the file is too long. Checked before the
            // mapping, so such a file leaves the engine's answers alone; in the other layout they
            // are already filled by then. BadInput is no DosError and passes the handler below
            // unchanged.
            if (!in.atEnd()) throw BadInput(lineCountProblem("long", wanted));
            mapCommonOrderLines(e, lines);
        } else {
            readSavedLayout(in, e.answers);
            if (!in.atEnd()) throw BadInput(lineCountProblem("long", wanted));
        }
    } catch (const console::DosError& error) {
        if (error.number() == console::dos::InputPastEndOfFile) throw BadInput(lineCountProblem("short", wanted));
        throw BadInput("cannot be read: " + std::string(console::standardErrorText(error.number())));
    }
}

// The essay's lines joined with LF, without the line end after the last.
std::string essayText(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The CR of a CR LF is dropped and a lone CR becomes LF: "a\r\nb\rc\n" turns into
        // "a\nb\nc\n", and then loses its last LF.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i] == '\r' ? '\n' : bytes[i];
    }
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

std::optional<fs::path> essayBeside(const fs::path& file) {
    std::error_code error;
    // A bare file name has an empty parent path, which stands for the current folder. A folder
    // that cannot be opened gives no entries, hence no essay.
    for (const auto& entry : fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), error))
        if (upper(entry.path().filename().string()) == kEssayName) return entry.path();
    return std::nullopt;
}

}  // namespace

ApplicationFile loadApplication(OfficeMachine& machine, const OfficeDataSet& dataSet, const OfficeInput& input) {
    if (!input.problem.empty()) throw BadInput(input.problem);
    const std::optional<std::string> bytes = readFileBytes(input.file);
    if (!bytes) throw BadInput("cannot be read");
    requireOwnExtension(input.file, dataSet.ext);
    requireText(*bytes);

    ApplicationFile file;
    file.path = input.file;
    file.layout = input.layout == SavedLayout::CommonOrder ? "UNIV95" : "APP95";
    file.size = bytes->size();
    std::error_code error;
    file.modified = utcTime(fs::last_write_time(input.file, error));

    std::string hashed = *bytes;
    if (const auto essayFile = essayBeside(input.file)) {
        if (const auto essay = readFileBytes(*essayFile)) {
            file.essay = console::cp437ToUtf8(essayText(*essay));
            file.essayModified = utcTime(fs::last_write_time(*essayFile, error));
            // The zero byte marks where the essay begins: requireText lets none into the saved
            // file, so "AB" with essay "C" and "A" with essay "BC" hash differently. An empty
            // essay also differs from no essay.
            hashed += '\0' + *essay;
        }
    }
    file.contentHash = contentHash(hashed);

    // Reading needs nothing of the start-up but the extension (of MAPUNIV).
    if (machine.engine().fileExt.empty()) machine.engine().fileExt = dataSet.ext;
    // The engine opens the file by its DOS name, so the machine must have been built with the
    // input's folder as its diskette.
    readAnswers(machine.engine(), "A:" + fs::path(input.file).filename().string(), input.layout);
    return file;
}

std::vector<std::string> answersInUtf8(const Engine& e, int fieldCount) {
    std::vector<std::string> answers;
    answers.reserve(static_cast<std::size_t>(fieldCount));
    // The engine counts answers from 1, the vector from 0: field f ends up at answers[f - 1].
    for (int field = 1; field <= fieldCount; ++field) answers.push_back(console::cp437ToUtf8(e.answers[field]));
    return answers;
}

}  // namespace tov::datatool
