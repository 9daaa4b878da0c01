// Ctrl+W: restore from a file in the APP95 layout whose name the applicant types, after a
// listing of the names that begin with a chosen key and have an extension beginning with S.
#include <string>

#include "console/dos_error.hpp"
#include "engine/display.hpp"
#include "storage/answer_files.hpp"
#include "storage/directory_listing.hpp"
#include "storage/typed_list_item.hpp"

namespace tov {

namespace {

constexpr int kNamedRestorePrompt = 140;
constexpr int kPromptRow = 24;
constexpr std::string_view kNamePrompt = "PLEASE TYPE FILE NAME ? ";

bool endsTheCommand(const console::Key& key) {
    return key == console::Key(1, console::ascii::Enter) ||
           key == console::Key(1, console::ascii::Escape);
}

// A typed name that starts with '/' (a host path, not a DOS one) or names a directory is a bad
// file name, not some other error.
Step loadTypedFile(Engine& e, const std::string& name) {
    if (name.front() == '/') throw console::DosError(console::dos::BadFileName, name);
    try {
        return loadAnswerFile(e, name);
    } catch (const console::DosError& error) {
        if (error.number() == console::dos::PathFileAccessError) throw console::DosError(console::dos::BadFileName, name);
        throw;
    }
}

std::string askForFileName(Engine& e) {
    locate(e, kPromptRow, 1);
    print(e, kNamePrompt);
    const std::size_t room = console::kColumns - kNamePrompt.size() - 1;
    return firstListItem(e.console.readLine(room));
}

}  // namespace

Step restoreFromNamedFile(Engine& e) {
    showMessage(e, kNamedRestorePrompt);
    placeCursorAfterMessage(e);
    const console::Key first = e.console.waitKey();
    if (endsTheCommand(first)) return Step::CheckPosition;

    showSavedFileListing(e, first + "*.S*");
    const std::string name = askForFileName(e);
    // The listing has replaced the page, so an empty name shows the page again in full
    // (the position check alone would leave the listing on the screen).
    if (name.empty()) return Step::EnterPageAtLoad;
    return loadTypedFile(e, name);
}

}  // namespace tov
