#pragma once
// Scenario tests of TOVZRU95 on the headless console.
//
// An EngineHarness compiles a data-set source folder (the tovdata format) into a fresh
// program diskette in a temporary folder, gives drive A: and drive B: one empty diskette
// each, and builds the console (headless keyboard, test clock, capture printer) and the
// Engine over them. Script the keys, run, then look at the screen, the drives, the printer:
//
//     EngineHarness h(fixturePath("engine/fixtures/basic"));
//     h.keys().type("PEREZ");
//     h.press(keys::Enter);
//     h.run();                                  // from start-up until the keys run out
//     EXPECT_EQ(h.text(1, 1, 5), "PEREZ");
//     EXPECT_EQ(h.engine().answers[1], "PEREZ");
//     EXPECT_EQ(h.colourAt(2, 1), h.paletteColour(tov::messageColour));
//
// Files: writeFile(h.driveA(), "APP95.ZRU", ...) puts a saved application on the diskette
// before the run; faults('A').notReady = true makes drive A: fail. The drives are folders in
// memory; a test that works on them with std::filesystem (or hands them to code that reads the
// host's folders) asks for HarnessSetup{.onHost = true}, and its folders then live under
// std::filesystem::temp_directory_path() until the harness goes.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "console/keys.hpp"
#include "console/memory_volume.hpp"
#include "engine/engine.hpp"

namespace tov::testing {

// A path below the source tree (tests/<relative>) and below the build tree.
std::filesystem::path fixturePath(std::string_view relativeToTests);
std::filesystem::path buildPath(std::string_view relativeToBuild);
// The compiled sample application (build/apps/zru); empty when it has not been built.
std::filesystem::path sampleDataSet();

// The keys the scenarios press.
namespace keys {
using console::Key;
inline const Key F1 = console::extendedKey(console::scan::F1);
inline const Key F2 = console::extendedKey(console::scan::F2);
inline const Key F3 = console::extendedKey(console::scan::F3);
inline const Key F4 = console::extendedKey(console::scan::F4);
inline const Key F5 = console::extendedKey(console::scan::F5);
inline const Key F6 = console::extendedKey(console::scan::F6);
inline const Key F7 = console::extendedKey(console::scan::F7);
inline const Key F8 = console::extendedKey(console::scan::F8);
inline const Key F9 = console::extendedKey(console::scan::F9);
inline const Key F10 = console::extendedKey(console::scan::F10);
inline const Key Home = console::extendedKey(console::scan::Home);
inline const Key End = console::extendedKey(console::scan::End);
inline const Key Up = console::extendedKey(console::scan::Up);
inline const Key Down = console::extendedKey(console::scan::Down);
inline const Key Left = console::extendedKey(console::scan::Left);
inline const Key Right = console::extendedKey(console::scan::Right);
inline const Key PgUp = console::extendedKey(console::scan::PgUp);
inline const Key PgDn = console::extendedKey(console::scan::PgDn);
inline const Key Ins = console::extendedKey(console::scan::Ins);
inline const Key Del = console::extendedKey(console::scan::Del);
inline const Key Enter = console::characterKey(console::ascii::Enter);
inline const Key Esc = console::characterKey(console::ascii::Escape);
inline const Key Backspace = console::characterKey(console::ascii::Backspace);
inline const Key Tab = console::characterKey(console::ascii::Tab);
inline Key ctrl(char letter) { return console::characterKey(console::ascii::ctrl(letter)); }
}  // namespace keys

// How the diskettes are set up; the defaults suit most scenarios.
struct HarnessSetup {
    int diskettesInA = 1;            // several: the diskette key swaps them (changeDiskette)
    int diskettesInB = 1;            // 0: no diskette in drive B:
    std::vector<std::string> commandWords{};   // the command line, e.g. {"MONO"}
    bool onHost = false;             // the drives as folders of the host rather than in memory
};

// A folder behind a drive, in the harness's memory or on the host. As a host path (for
// std::filesystem) it serves only a harness on the host: in memory it raises std::logic_error,
// so that a test never looks at a host folder that is not there.
class DriveFolder {
public:
    DriveFolder(std::filesystem::path path, std::shared_ptr<console::MemoryVolume> memory)
        : path_(std::move(path)), memory_(std::move(memory)) {}

    console::MemoryVolume* memory() const { return memory_.get(); }
    const std::filesystem::path& hostPath() const;
    operator const std::filesystem::path&() const { return hostPath(); }
    std::filesystem::path operator/(std::string_view name) const { return hostPath() / name; }
    // The folder as the drives see it, on either store.
    const std::filesystem::path& pathOnVolume() const { return path_; }

private:
    std::filesystem::path path_;
    std::shared_ptr<console::MemoryVolume> memory_;
};

// A data set that is already compiled (or written by hand): copied as it stands.
struct CompiledDataSet {
    std::filesystem::path folder;
};

class EngineHarness {
public:
    // The source folder is compiled by tovdata; a source it refuses throws with its faults.
    explicit EngineHarness(const std::filesystem::path& fixtureSource, HarnessSetup setup = {});
    explicit EngineHarness(const CompiledDataSet& dataSet, HarnessSetup setup = {});
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // The folders behind the drives.
    const DriveFolder& programDiskette() const { return programDiskette_; }
    const DriveFolder& driveA() const { return disketteA_.front(); }
    const DriveFolder& driveB() const;
    const DriveFolder& disketteInA(int index) const { return disketteA_.at(index); }

    console::HeadlessBackend& keys() { return backend_; }
    // Called on every poll of the keyboard, before the key is taken from the script.
    void onEveryKeyPoll(std::function<void()> hook) { backend_.onPoll = std::move(hook); }
    console::Console& console() { return *console_; }
    Engine& engine() { return *engine_; }
    console::DriveFaults& faults(char drive) { return console_->files().faults(drive); }

    // Script shortcuts.
    void type(std::string_view text) { backend_.type(text); }
    void press(const console::Key& key) { backend_.press(key); }
    void press(const console::Key& key, int times);
    void pause(double seconds) { backend_.pause(seconds); }

    enum class Ending { Finished, ScriptEnded, TerminalGone };
    // runSteps from start-up (or from `first`) until the program ends or the keys run out.
    Ending run();
    Ending runFrom(Step first);
    // The whole program as main() runs it (its own Engine; the hang-up rescue included).
    int runApplication();

    // The screen.
    std::string row(int r) const;                       // 80 characters
    std::string text(int r, int c, int length) const;
    char characterAt(int r, int c) const;
    console::Colour colourAt(int r, int c) const;
    console::Colour paletteColour(int entry) const { return engine_->palette.at(entry); }
    std::string screenDump() const;                     // all rows, for failure messages
    bool screenShows(std::string_view text) const;

    const std::string& printed() const { return printer_->bytes(); }
    int printJobs() const { return printer_->jobs(); }
    int beeps() const { return backend_.beeps(); }

private:
    void buildConsole(const HarnessSetup& setup);
    std::vector<DriveFolder> makeDiskettes(char drive, int count);

    struct ObservedBackend : console::HeadlessBackend {
        std::function<void()> onPoll;
        console::Key readKey() override {
            if (onPoll) onPoll();
            return HeadlessBackend::readKey();
        }
    };

    std::shared_ptr<console::MemoryVolume> memory_;   // none: the drives are on the host
    std::filesystem::path root_;                      // on the host, or in memory
    DriveFolder programDiskette_;
    std::vector<DriveFolder> disketteA_, disketteB_;
    ObservedBackend backend_;
    console::CapturePrinter* printer_ = nullptr;   // owned by the console
    std::unique_ptr<console::Console> console_;
    std::unique_ptr<Engine> engine_;
};

// Files on a drive's folder (or a host folder), by the name as it is to stand there (DOS
// names: "APP95.ZRU").
void writeFile(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);
std::string readFile(const std::filesystem::path& folder, std::string_view name);
bool fileExists(const std::filesystem::path& folder, std::string_view name);
void writeFile(const DriveFolder& folder, std::string_view name, std::string_view bytes);
std::string readFile(const DriveFolder& folder, std::string_view name);
bool fileExists(const DriveFolder& folder, std::string_view name);
void removeFile(const DriveFolder& folder, std::string_view name);
void makeFolder(const DriveFolder& folder, std::string_view name);
// The lines of a text file written with CR LF ends (the last line end does not open a line).
std::vector<std::string> readLines(const std::filesystem::path& folder, std::string_view name);
std::vector<std::string> readLines(const DriveFolder& folder, std::string_view name);
// Replaces record n (1-based) of a fixed-record file, blank-padding or cutting the text to the
// record length: for data sets with one bad item.
void replaceRecord(const std::filesystem::path& folder, std::string_view name, int recordLength,
                   int recordNumber, std::string_view text);
void replaceRecord(const DriveFolder& folder, std::string_view name, int recordLength, int recordNumber,
                   std::string_view text);

// A source folder written by a test itself: files added one by one, compiled by the harness.
class SourceFolder {
public:
    SourceFolder();
    explicit SourceFolder(const std::filesystem::path& copyOf);   // start from a fixture
    ~SourceFolder();
    SourceFolder(const SourceFolder&) = delete;
    SourceFolder& operator=(const SourceFolder&) = delete;

    void write(std::string_view name, std::string_view text);
    void remove(std::string_view name);
    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }

private:
    std::filesystem::path path_;
};

// A fresh folder under the system's temporary directory, with a unique name.
std::filesystem::path makeTemporaryFolder(std::string_view prefix);

}  // namespace tov::testing
