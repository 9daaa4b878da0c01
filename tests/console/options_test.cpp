/*
 * Checks how the command line becomes an Options value: the drives, the printer, the paper, the
 * words left for the program, and the error text when an option is wrong. Every case goes through
 * parse, which builds the argument list as main would receive it. The Program argument decides
 * whether --program is known at all.
 */
#include "console/options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tov::console {
namespace {

Options parse(std::vector<const char*> words, Program program = Program::ApplicationEntry) {
    // parseOptions expects the program's name as the first argument, as in argv, so the tests can
    // list just the words after it.
    words.insert(words.begin(), "tovzru95");
    return parseOptions(static_cast<int>(words.size()), words.data(), program);
}

TEST(Options, DrivesAreRepeatableInBothForms) {
    // Both spellings add to the same list in the order given, and "mono", which belongs to no
    // option, stays a word.
    const Options options = parse({"--drive-a", "d1", "--drive-a=d2", "--drive-b", "b1", "mono"});
    EXPECT_FALSE(options.error);
    EXPECT_EQ(options.drives.disketteA, (std::vector<std::filesystem::path>{"d1", "d2"}));
    EXPECT_EQ(options.drives.disketteB, (std::vector<std::filesystem::path>{"b1"}));
    EXPECT_EQ(options.words, (std::vector<std::string>{"mono"}));
}

TEST(Options, DirectoryNamesAreNotWords) {
    // The values contain "mono" in some form. If they reached words, a folder name could be taken
    // for the program's own switch.
    const Options options = parse({"--drive-a", "/home/monolith", "--printer", "|lp -d MONO"});
    EXPECT_TRUE(options.words.empty());
    EXPECT_EQ(options.printer, "|lp -d MONO");
}

TEST(Options, DefaultsHelpAndVersion) {
    EXPECT_EQ(parse({}).printer, "LPT1.PRN");
    EXPECT_TRUE(parse({}).drives.disketteA.empty());
    for (const char* help : {"--help", "-h"}) EXPECT_TRUE(parse({"mono", help}).help) << help;
    for (const char* version : {"--version", "-V"}) EXPECT_TRUE(parse({version}).version) << version;
    EXPECT_EQ(parse({"-h"}).words, std::vector<std::string>{});
    // After "--" even the help options are plain words.
    EXPECT_EQ(parse({"--", "--help", "-h"}).words, (std::vector<std::string>{"--help", "-h"}));
}

TEST(Options, PaperForThePdfPrinter) {
    EXPECT_EQ(parse({}).paper, PaperSize::Letter);
    EXPECT_EQ(parse({"--paper", "a4", "--printer", "out.pdf"}).paper, PaperSize::A4);
    EXPECT_EQ(parse({"--paper=letter"}).paper, PaperSize::Letter);
    EXPECT_EQ(parse({"--paper", "legal"}).error, "option --paper takes letter or a4, not 'legal'");
    EXPECT_EQ(parse({"--paper"}).error, "option --paper needs a value");
}

TEST(Options, UsageErrors) {
    EXPECT_EQ(parse({"--drive-c", "x"}).error, "unknown option --drive-c");
    EXPECT_EQ(parse({"--drive-a"}).error, "option --drive-a needs a value");
    EXPECT_EQ(parse({"--printer"}).error, "option --printer needs a value");
    EXPECT_FALSE(parse({"-x", "MONO"}).error);   // single-dash words are the program's own
}

// Started with --program away from the data set, the applicant's answers still go to the folder
// they started in (drive A: is the current directory), not into the program diskette.
TEST(Options, ProgramDisketteLeavesDriveAOnTheCurrentDirectory) {
    const Options away = parse({"--program", "/usr/share/tov/zru"});
    EXPECT_EQ(away.drives.programDiskette, "/usr/share/tov/zru");
    // Naming a program diskette alone puts the current directory in drive A:. Without --program
    // the list stays empty, as the defaults test shows.
    EXPECT_EQ(away.drives.disketteA, (std::vector<std::filesystem::path>{"."}));

    const Options withDiskette = parse({"--program=/srv/zru", "--drive-a", "d1"});
    EXPECT_EQ(withDiskette.drives.programDiskette, "/srv/zru");
    // A drive given by the user replaces that default instead of being added to it.
    EXPECT_EQ(withDiskette.drives.disketteA, (std::vector<std::filesystem::path>{"d1"}));

    EXPECT_EQ(parse({}).drives.programDiskette, ".");
}

TEST(Options, OnlyTheApplicationEntryProgramHasAProgramDiskette) {
    // The same option is an error for the other program, and its usage text must not offer it
    // either.
    EXPECT_EQ(parse({"--program", "x"}, Program::EssayEditor).error, "unknown option --program");
    EXPECT_NE(usageText("tovzru95", Program::ApplicationEntry).find("--program DIR"), std::string::npos);
    EXPECT_EQ(usageText("zruessay", Program::EssayEditor).find("--program"), std::string::npos);
}

}  // namespace
}  // namespace tov::console
