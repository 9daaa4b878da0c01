/*
 * Reads the command line in one pass over argv, sorting flags, options with a value and plain
 * words into an Options. valueOf tests a word against one option name and may move the shared
 * index over a separate value word. The first error ends the pass, so later words go unread. The
 * usage text asks the same question about the program as the parser, so --program is listed just
 * where it is accepted.
 */
#include "console/options.hpp"

#include <functional>
#include <string_view>

namespace tov::console {

namespace {

// "--name=value" or "--name value": the value, or nothing when the option is not `name`.
// `next` advances over the separate value word.
std::optional<std::string> valueOf(std::string_view name, std::string_view word,
                                   const std::function<const char*()>& next, Options& options) {
    if (word == name) {
        if (const char* value = next()) return std::string(value);
        options.error = "option " + std::string(name) + " needs a value";
        // An empty value, not nothing: the caller's chain of tests stops at this option, and the
        // error is not replaced by the one for an unknown option.
        return std::string{};
    }
    // The '=' must come right after the name, so --drive-ab=x is not taken for --drive-a. The
    // first '=' splits: --printer=a=b gives a=b.
    if (word.size() > name.size() && word.substr(0, name.size()) == name && word[name.size()] == '=')
        return std::string(word.substr(name.size() + 1));
    return std::nullopt;
}

void setPaper(const std::string& name, Options& options) {
    // Names match exactly, in lower case. After a --paper without its value the name is empty and
    // the error already set, so that message stays.
    if (name == "letter") options.paper = PaperSize::Letter;
    else if (name == "a4") options.paper = PaperSize::A4;
    else if (!options.error) options.error = "option --paper takes letter or a4, not '" + name + "'";
}

bool takesProgramDiskette(Program program) { return program == Program::ApplicationEntry; }

}  // namespace

Options parseOptions(int argc, const char* const* argv, Program program) {
    Options options;
    int at = 1;
    // Leaves `at` on the value, and the loop's own step then passes it: for "--paper a4" at 1,
    // `at` becomes 2 and the loop goes on at 3.
    auto next = [&]() -> const char* { return at + 1 < argc ? argv[++at] : nullptr; };
    bool onlyWords = false;
    bool programGiven = false;
    for (; at < argc && !options.error; ++at) {
        const std::string_view word = argv[at];
        if (onlyWords) {
            options.words.emplace_back(word);
        } else if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--version" || word == "-V") {
            options.version = true;
        } else if (word.substr(0, 2) != "--") {
            options.words.emplace_back(word);
        } else if (word == "--") {
            onlyWords = true;
        } else if (auto a = valueOf("--drive-a", word, next, options)) {
            options.drives.disketteA.emplace_back(*a);
        } else if (auto b = valueOf("--drive-b", word, next, options)) {
            options.drives.disketteB.emplace_back(*b);
        } else if (auto folder = takesProgramDiskette(program) ? valueOf("--program", word, next, options) : std::nullopt) {
            // For the essay editor valueOf is not called, so --program ends as an unknown option.
            // Given twice, the last folder counts, whereas drive folders add up.
            options.drives.programDiskette = *folder;
            programGiven = true;
        } else if (auto printer = valueOf("--printer", word, next, options)) {
            options.printer = *printer;
        } else if (auto paper = valueOf("--paper", word, next, options)) {
            setPaper(*paper, options);
        } else {
            options.error = "unknown option " + std::string(word);
        }
    }
    // Started away from the program diskette, the applicant's own folder is the data diskette.
    if (programGiven && options.drives.disketteA.empty()) options.drives.disketteA.emplace_back(".");
    return options;
}

std::string usageText(const std::string& name, Program program) {
    const std::string programDiskette =
        takesProgramDiskette(program) ? "  --program DIR     the program diskette (the data set); without it, the current\n"
                                        "                    directory\n"
                                      : "";
    return "Usage: " + name + " [options] [MONO]\n" + programDiskette +
           "  --drive-a DIR     a diskette for drive A: (repeat for more; F12 changes them)\n"
           "                    without it, drive A: is the current directory\n"
           "  --drive-b DIR     a diskette for drive B: (repeatable); without it B: is empty\n"
           "  --printer FILE    append printed output to FILE (default LPT1.PRN)\n"
           "  --printer '|CMD'  pipe each print job to the command CMD (for example lp)\n"
           "  --printer F.pdf   print on PDF pages in F.pdf, written anew after every job\n"
           "  --paper SIZE      the PDF's paper: letter (the default) or a4\n"
           "  -h, --help        show this text\n"
           "  -V, --version     show the version\n"
           "  MONO              use the monochrome colours\n";
}

}  // namespace tov::console
