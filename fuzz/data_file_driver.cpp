#include "fuzz/data_file_driver.hpp"

#include <cctype>
#include <stdexcept>

#include "console/keys.hpp"
#include "support/engine_harness.hpp"

namespace tov::fuzzing {

namespace {

using console::characterKey;
using console::extendedKey;
using console::Key;
namespace scan = console::scan;
namespace ascii = console::ascii;
using namespace testing::keys;   // F1 to F10, the cursor keys, Enter, Esc, Tab, ctrl()

// A tour of keys, written the way the applicant would press them.
class Tour {
public:
    Tour& key(const Key& k, int times = 1) {
        for (int n = 0; n < times; ++n) script_.emplace_back(k);
        return *this;
    }
    Tour& type(std::string_view text) {
        for (char c : text) script_.emplace_back(characterKey(c));
        return *this;
    }
    Tour& idle() {
        script_.emplace_back(console::HeadlessBackend::Pause{kIdlePause});
        return *this;
    }
    // Ctrl+J and a page number: the page's first field becomes current.
    Tour& page(int number) { return key(ctrl('J')).type(std::to_string(number)).key(Enter); }
    // F7 and "N": quit without saving (F7 alone quits before the first key is typed).
    Tour& quit() { return key(F7).type("N"); }
    // F6: the pass over the whole application, going on after up to `stops` stops (the first
    // left standing, the others accepted), then Ctrl+K. With a failure left standing the pass
    // asks whether to check again, and goes once more, accepting all; a pass of accepted stops
    // ends without asking, so no pass is run again and again.
    Tour& wholeCheck(int stops) { return key(F6).key(ctrl('N')).key(ctrl('T'), stops - 1).key(ctrl('K')); }
    operator KeyScript() const { return script_; }

private:
    KeyScript script_;
};

// Esc ends the intro; page 1 is shown with its first field current.
Tour fromPageOne() { return Tour().key(Esc); }

// Page 1 answered: the name fields the check and save gates look at, and a few more.
Tour withNames() {
    return fromPageOne().type("123456789").key(Enter).type("GARCIA").key(Enter).type("ELENA").key(Enter)
        .type("MARIE").key(Enter);
}

// Every page in turn, typing into fields on the way (Enter chooses in a pick list that opens,
// Esc leaves one), then a check pass across the whole application: what reads the page
// table, the skip rules, the definitions, the screen text and the messages.
KeyScript walkAllPages() {
    Tour t = withNames();
    for (int p = 2; p <= 18; ++p)
        t.key(PgDn).type("X").key(Tab).type("7").key(Enter).key(Esc).key(Down).key(End).key(Home);
    t.key(PgUp, 3).idle().key(Enter);
    return t.wholeCheck(40).quit();
}

// The intro pages: two keys leaf on, Esc ends them.
KeyScript introPages() { return Tour().key(Enter, 2).type("X").key(Esc).type("A").key(Enter).quit(); }

// Help of a field (F1), leafed through, a typed response; the instructions (Ctrl+L); help
// opened from a pick list.
KeyScript helpPages() {
    Tour t = fromPageOne();
    t.key(F1).key(PgDn, 2).key(End).key(Home).key(PgUp).key(Esc);
    t.key(ctrl('L')).key(PgDn, 3).key(End).type("3").key(Esc);
    t.key(F1).type("GARCIA").key(Enter);
    t.page(2).key(Tab).key(F1).key(PgDn).key(Esc).key(Esc);
    t.page(7).key(F1).key(End).key(Esc);
    return t.quit();
}

// The page directory: moved in, chosen, left.
KeyScript browsePages() {
    Tour t = fromPageOne();
    t.key(F3).key(Down, 3).key(Enter);
    t.key(F3).key(PgDn).key(End).key(Up).key(Enter);
    t.key(F3).key(Home).key(Esc);
    return t.quit();
}

// Example answers of several pages.
KeyScript examplePages() {
    Tour t = fromPageOne();
    t.key(F5).key(Enter);
    for (int p : {2, 9, 17}) t.page(p).key(F5).key(Enter);
    return t.quit();
}

// The print menu: one choice, then all of them, two copies.
KeyScript printAll() {
    Tour t = withNames();
    t.key(F4).type("1").type("1").key(Enter).key(Esc);
    t.key(F4).type("5").type("2").key(Enter).key(Esc);
    t.key(ctrl('P')).type("9").key(Esc);
    return t.quit();
}

// The pick list of a country field (list 150 over CODE15): scrolled, a letter jump, chosen;
// the country's name then comes from the code table (a code-description field).
KeyScript pickCountry() {
    Tour t = fromPageOne();
    t.page(2).key(Tab);   // HOME_COUNTRY opens its list by itself
    t.key(Down, 3).key(PgDn).key(End).key(Home).type("U").key(Enter);
    t.key(Tab).key(ctrl('N')).key(Down, 8);
    t.page(3).key(Enter).type("C").key(Down).key(Enter).key(Up).key(F2).type("M").key(Enter).key(Enter);
    t.key(ctrl('R')).key(ctrl('N'), 20).key(ctrl('K')).key(Enter);
    return t.page(1).quit();
}

// Check passes over the filled application (loaded at start-up), whose answers the check
// tables judge: the whole application, then page by page with the failures accepted.
KeyScript checkTables() {
    Tour t = fromPageOne();
    t.wholeCheck(80);
    for (int p : {3, 4, 5, 9}) t.page(p).key(ctrl('R')).key(ctrl('T'), 3).key(ctrl('N'), 20).key(ctrl('K'));
    t.page(5).key(Tab, 6).type("999").key(Enter).key(ctrl('R')).key(ctrl('N'), 20).key(ctrl('K'));
    return t.page(1).quit();
}

// Save (F10), which writes the common-order copy through the map; then quit with a save.
KeyScript saveAnswers() {
    Tour t = withNames();
    t.page(2).type("1 MAIN STREET").key(Enter);
    t.key(F10).type("Y").key(Enter, 2);
    t.key(ctrl('S')).type("N");
    return t.key(F7).type("Y").key(Enter, 3);
}

// The answer transfer from the second institution's diskette in A:, with the map.
KeyScript transferAnswers() {
    Tour t = fromPageOne();
    t.key(F8).key(Enter).key(Enter).key(Enter);
    t.key(PgDn).key(PgDn).wholeCheck(10);
    return t.quit();
}

// A saved application: the load at start-up, then the pages and a print, the reload (F9),
// the restore from a named file (Ctrl+W) and the F8 of one's own diskette.
KeyScript loadAtStartUp() {
    Tour t = fromPageOne();
    for (int p = 2; p <= 17; ++p) t.key(PgDn).key(Tab).key(Esc);
    t.wholeCheck(30);
    t.key(F4).type("5").type("1").key(Enter).key(Esc);
    t.key(F10).type("Y").key(Enter, 2);
    return t.quit();
}

KeyScript reloadAndNamedRestore() {
    Tour t = fromPageOne();
    t.type("X").key(Enter).key(F9).type("Y").key(PgDn);
    t.key(ctrl('W')).type("A").type("A:APP95.ZRU").key(Enter).key(PgDn);
    t.key(F8).key(Enter).type("Y").key(PgDn);
    return t.quit();
}

// The essay file: opened (F9) from the diskette, edited, printed, saved.
std::vector<forms::InputEvent> openEssay() {
    std::vector<forms::InputEvent> events;
    auto key = [&](const Key& k, int times = 1) {
        for (int n = 0; n < times; ++n) events.emplace_back(k);
    };
    auto type = [&](std::string_view text) {
        for (char c : text) events.emplace_back(characterKey(c));
    };
    key(Enter, 2);                        // the instructions closed
    key(F9);                              // open essay.zru
    key(Enter);
    key(extendedKey(scan::CtrlEnd));
    type("And more.");
    key(extendedKey(scan::CtrlHome));
    key(Down, 25);
    key(extendedKey(scan::PgDn), 3);
    key(extendedKey(scan::ShiftEnd));
    key(characterKey(ascii::ctrl('C')));
    key(extendedKey(scan::End));
    key(characterKey(ascii::ctrl('V')));
    key(F4);                              // print
    key(Enter, 2);
    key(F10);                             // save
    key(Enter, 2);
    key(F9);                              // open again, after a question about the changes
    key(Enter, 3);
    key(F7);
    key(Enter, 2);
    return events;
}

std::vector<DataFileTarget> makeTargets() {
    std::vector<DataFileTarget> targets;
    auto add = [&](std::string id, std::string file, std::vector<KeyScript> tours) -> DataFileTarget& {
        DataFileTarget& t = targets.emplace_back();
        t.id = std::move(id);
        t.file = std::move(file);
        t.tours = std::move(tours);
        return t;
    };

    // Start-up and the pages.
    add("info", "INFO", {walkAllPages()}).readAtStartUp = true;
    add("messages", "MESSAGES.ZRU", {walkAllPages()}).readAtStartUp = true;
    add("stats", "STATS.ZRU", {walkAllPages()}).readAtStartUp = true;
    add("skip", "SKIP.ZRU", {walkAllPages()}).readAtStartUp = true;
    add("entry", "ENTRY.ZRU", {walkAllPages(), pickCountry()}).readAtStartUp = true;
    add("screen", "SCREEN.ZRU", {walkAllPages()}).readAtStartUp = true;
    add("intro", "INTRO.ZRU", {introPages()});
    // Code tables and the pick lists.
    add("code_table", "CODE15.ZRU", {pickCountry()});
    add("pick_index", "CODE150I.ZRU", {pickCountry()});
    // Check tables.
    for (const char* id : {"check1", "check2", "check3", "code00"}) {
        std::string file = id;
        for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        add(id, file + ".QSV", {checkTables()}).filledApplicationInA = true;
    }
    // Printing.
    add("printctl", "PRINTCTL.ZRU", {printAll()}).filledApplicationInA = true;
    add("print_template", "PRINT1.ZRU", {printAll()}).filledApplicationInA = true;
    // The viewers.
    add("helpstat", "HELPSTAT.ZRU", {helpPages()});
    add("helptext", "HELPTEXT.ZRU", {helpPages()});
    add("browse", "BROWSE.ZRU", {browsePages()});
    add("example", "EXAMPLE.ZRU", {examplePages()});
    // The answer files and the transfer.
    add("mapuniv", "MAPUNIV.ZRU", {saveAnswers()}).filledApplicationInA = true;
    add("mapuniv_transfer", "MAPUNIV.ZRU", {transferAnswers()}).otherDiskette = true;
    DataFileTarget& app95 = add("app95", "APP95.ZRU", {loadAtStartUp(), reloadAndNamedRestore()});
    app95.drive = Drive::A;
    DataFileTarget& univ95 = add("univ95_other", "UNIV95.QSU", {transferAnswers()});
    univ95.drive = Drive::A;
    univ95.otherDiskette = true;
    DataFileTarget& otherInfo = add("info_other", "INFO", {transferAnswers()});
    otherInfo.drive = Drive::A;
    otherInfo.otherDiskette = true;
    // The essay editor's file.
    DataFileTarget& essay = add("essay", "essay.zru", {});
    essay.drive = Drive::A;
    essay.essay = true;
    essay.essayTours = {openEssay()};
    return targets;
}

}  // namespace

const std::vector<DataFileTarget>& dataFileTargets() {
    static const std::vector<DataFileTarget> targets = makeTargets();
    return targets;
}

const DataFileTarget& dataFileTarget(std::string_view id) {
    for (const DataFileTarget& target : dataFileTargets())
        if (target.id == id) return target;
    throw std::out_of_range("no data-file target " + std::string(id));
}

std::vector<RunResult> runDataFile(const DataFileTarget& target, std::string_view bytes, bool digestScreens) {
    SampleWorkspace& workspace = sampleWorkspace();
    const EngineState* started = target.readAtStartUp ? nullptr : &startedOver(workspace);
    std::vector<RunResult> results;
    auto prepare = [&] {
        workspace.reset();
        if (target.otherDiskette) workspace.insertOtherDiskette();
        if (target.filledApplicationInA) workspace.put(Drive::A, "APP95.ZRU", filledApplication());
        workspace.put(target.drive, target.file, bytes);
    };
    for (const KeyScript& tour : target.tours) {
        prepare();
        EngineRunOptions options;
        options.digestScreens = digestScreens;
        options.started = started;
        results.push_back(runEngine(workspace, tour, options));
    }
    for (const auto& tour : target.essayTours) {
        prepare();
        EssayRunOptions options;
        options.digestScreens = digestScreens;
        results.push_back(runEssay(workspace, tour, options));
    }
    workspace.reset();   // the delivered file back in place
    return results;
}

std::vector<RunResult> runDataFile(std::string_view id, std::string_view bytes) {
    return runDataFile(dataFileTarget(id), bytes);
}

std::string deliveredFile(const DataFileTarget& target) {
    if (target.file == "APP95.ZRU") return filledApplication();
    if (target.essay) return "MY ESSAY\r\n\r\nI want to study at ZRU because\r\nof its libraries.\r\n";
    const bool other = target.otherDiskette && target.drive == Drive::A;
    return sampleWorkspace().original(target.file, other);
}

const std::string& filledApplication() {
    static const std::string saved = [] {
        constexpr int kSavedLines = 396;
        const std::string examples = sampleWorkspace().original("EXAMPLE.ZRU");
        std::string lines;
        std::size_t at = 0;
        for (int line = 1; line <= kSavedLines; ++line) {
            const std::size_t end = examples.find("\r\n", at);
            if (at < examples.size()) {
                lines += examples.substr(at, end == std::string::npos ? std::string::npos : end - at);
                at = end == std::string::npos ? examples.size() : end + 2;
            }
            lines += "\r\n";
        }
        return lines;
    }();
    return saved;
}

RunResult runEngineKeys(std::span<const std::uint8_t> bytes) {
    SampleWorkspace& workspace = sampleWorkspace();
    EngineRunOptions options;
    options.started = &startedOver(workspace);
    workspace.reset();
    RunResult result = runEngine(workspace, engineKeysFromBytes(bytes), options);
    workspace.reset();
    return result;
}

RunResult runEssayKeys(std::span<const std::uint8_t> bytes) {
    SampleWorkspace& workspace = sampleWorkspace();
    workspace.reset();
    RunResult result = runEssay(workspace, essayEventsFromBytes(bytes), {});
    workspace.reset();
    return result;
}

}  // namespace tov::fuzzing
