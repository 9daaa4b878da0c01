// At start-up, answers rescued in APP95.SAV after a hang-up are offered when they are newer
// than the saved application: nothing the applicant typed stays behind unnoticed.
#include <optional>

#include "engine/display.hpp"
#include "engine/keyboard.hpp"
#include "storage/answer_files.hpp"
#include "storage/file_names.hpp"

namespace tov {

namespace {

std::optional<console::FileStamp> newerRescue(Engine& e) {
    console::FileSystem& files = e.console.files();
    const auto rescue = files.lastWritten(hangUpRescueName(e.storage.dataDrive));
    if (!rescue) return std::nullopt;
    const auto saved = files.lastWritten(savedApplicationName(e));
    if (saved && saved->nanoseconds >= rescue->nanoseconds) return std::nullopt;
    return rescue;
}

}  // namespace

bool acceptsRescuedAnswers(Engine& e) {
    const auto rescue = newerRescue(e);
    if (!rescue) return false;
    showComposedMessage(e, "LOAD THE ANSWERS RESCUED ON " + rescue->date + " AT " + rescue->time + " FROM " +
                               hangUpRescueName(e.storage.dataDrive) + "?  (Y/N)");
    return readQuestionKey(e) == "Y";
}

}  // namespace tov
