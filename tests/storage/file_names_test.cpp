/*
 * Checks which strings may follow the dot in a file name. The accepted ones have one to three
 * characters, in either case, without dot, blank, colon, slash, backslash or wildcard.
 * fileNameWithExtension joins these to the name and raises BadFileName for the rest.
 */
#include "storage/file_names.hpp"

#include <gtest/gtest.h>

#include "console/dos_error.hpp"

namespace tov {
namespace {

struct ExtensionCase {
    const char* ext;
    bool plain;
};

class ExtensionTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionTest, OnlyPlainDosExtensionsMakeFileNames) {
    const ExtensionCase c = GetParam();
    EXPECT_EQ(isPlainDosExtension(c.ext), c.plain);
    if (c.plain) {
        EXPECT_EQ(fileNameWithExtension("APP95", c.ext), std::string("APP95.") + c.ext);
    } else {
        try {
            fileNameWithExtension("APP95", c.ext);
            // Reached only if no exception came; without it, a wrongly accepted extension would
            // pass unnoticed, as the check in the handler would not run.
            ADD_FAILURE() << "accepted \"" << c.ext << '"';
        } catch (const console::DosError& error) {
            EXPECT_EQ(error.number(), console::dos::BadFileName);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, ExtensionTest,
    testing::Values(ExtensionCase{"ZRU", true}, ExtensionCase{"z1", true}, ExtensionCase{"_", true},
                    ExtensionCase{"A~$", true}, ExtensionCase{"", false}, ExtensionCase{"ZRUX", false},
                    ExtensionCase{"..", false}, ExtensionCase{"Z.U", false}, ExtensionCase{"/x", false},
                    ExtensionCase{"\\x", false}, ExtensionCase{"A:", false}, ExtensionCase{"Z U", false},
                    ExtensionCase{"*", false}, ExtensionCase{"?", false}));

}  // namespace
}  // namespace tov
