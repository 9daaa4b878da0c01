/*
 * Lets a test drive the essay editor with a prepared list of keys and look at its form, state,
 * screen and files. A test first puts files in place, sets drive faults and queues keys and
 * callbacks on the script, then calls run, which returns when the window is unloaded or the script
 * is used up. Callbacks queued with then see the editor between two keys, and the accessors can
 * still be used after run. Each desk works in a temporary folder of its own, so two desks in one
 * test share no files.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"
#include "forms/scripted_input.hpp"

namespace tov::essay_test {

namespace fs = std::filesystem;

// The essay editor on a headless console, with two diskettes in temporary folders, a capture
// printer and a scripted event source.
class EssayDesk {
public:
    explicit EssayDesk(std::unique_ptr<console::SpellChecker> dictionary = nullptr) : root_(makeRoot()) {
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "a");
        fs::create_directories(root_ / "b");
        auto printer = std::make_unique<console::CapturePrinter>();
        // The console takes ownership of the printer in the next statement, so the plain pointer
        // is taken first. It stays valid as long as pc_ lives.
        printer_ = printer.get();
        pc_ = std::make_unique<console::Console>(
            backend_, console::DriveConfig{root_ / "program", {root_ / "a"}, {root_ / "b"}}, std::move(printer), 1);
        application_ = std::make_unique<forms::Application>(*pc_, script);
        editor_ = std::make_unique<essay::EssayEditor>(*application_, pc_->files(), std::move(dictionary));
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor. The body
    // runs before the members are destroyed, so the editor and console still exist while their
    // folders go.
    ~EssayDesk() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A copy would share the temporary folder, and the first of the two to be destroyed would
    // delete it under the other.
    EssayDesk(const EssayDesk&) = delete;
    EssayDesk& operator=(const EssayDesk&) = delete;

    forms::ScriptedInput script;

    essay::EssayEditor& editor() { return *editor_; }
    essay::EssayForm& form() { return editor_->form(); }
    const essay::EssayState& state() const { return editor_->state(); }
    console::FileSystem& files() { return pc_->files(); }
    console::CapturePrinter& printer() { return *printer_; }
    forms::Clipboard& clipboard() { return application_->clipboard(); }

    // Runs the editor until its window is unloaded (true) or the script ends (false).
    bool run() {
        // Running out of script is a normal way for a test to end, so only ScriptEnded is turned
        // into false. Other exceptions go on to the test.
        try {
            editor_->run();
            return true;
        } catch (const console::ScriptEnded&) {
            return false;
        }
    }

    // Two keys close the instructions.
    EssayDesk& pastInstructions() {
        script.key(console::characterKey('\r')).key(console::characterKey('\r'));
        return *this;
    }

    // Writes straight to the folder behind the drive, past the faults set through files(). Binary
    // mode keeps CR LF and every other byte as given, and the stream closes at the end of the
    // statement, so the file is complete when the call returns.
    void putFile(char drive, const std::string& name, const std::string& bytes) {
        std::ofstream(path(drive, name), std::ios::binary) << bytes;
    }
    bool hasFile(char drive, const std::string& name) const { return fs::exists(path(drive, name)); }
    void setLastWritten(char drive, const std::string& name, fs::file_time_type when) {
        fs::last_write_time(path(drive, name), when);
    }
    // Also reads past the drive faults, so a test can check a diskette the editor cannot read. A
    // missing file gives an empty string, the same as an empty file; hasFile tells them apart.
    std::string file(char drive, const std::string& name = "essay.zru") const {
        std::ifstream in(path(drive, name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Tests count rows and columns from 0 and the screen counts from 1, hence the + 1 here and in
    // colourAt.
    std::string row(int row) const { return pc_->screen().rowText(row + 1); }   // 0-based
    console::Colour colourAt(int row, int column) const { return pc_->screen().cell(row + 1, column + 1).colour; }
    bool shows(const std::string& text) const {
        // Looks at one row at a time, so a text that wraps onto the next row is not found.
        for (int r = 0; r < console::kRows; ++r)
            if (row(r).find(text) != std::string::npos) return true;
        return false;
    }

private:
    static fs::path makeRoot() {
        // mkdtemp creates the folder and writes its real name over the X's in place, so pattern
        // holds the final path afterwards.
        std::string pattern = (fs::temp_directory_path() / "essay-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }
    // The letter is made small, so 'A' and 'a' both lead to the folder "a". Only "a" and "b" are
    // set up as diskettes.
    fs::path path(char drive, const std::string& name) const {
        return root_ / std::string(1, static_cast<char>(std::tolower(drive))) / name;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // editor goes before the application and files it works with, and the console before its
    // backend.
    fs::path root_;
    console::HeadlessBackend backend_;
    console::CapturePrinter* printer_ = nullptr;
    std::unique_ptr<console::Console> pc_;
    std::unique_ptr<forms::Application> application_;
    std::unique_ptr<essay::EssayEditor> editor_;
};

inline console::Key key(std::uint8_t scanCode) { return console::extendedKey(scanCode); }
// Alt with a letter arrives as an extended key that carries the letter's scan code, not its
// character.
inline console::Key alt(char letter) { return console::extendedKey(console::letterScanCode(letter)); }

}  // namespace tov::essay_test
