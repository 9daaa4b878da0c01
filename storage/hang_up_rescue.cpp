// When the terminal goes away, the answers typed since the last save or load are kept in
// APP95.SAV (the APP95 layout) on the data drive, or on the other drive if that fails.
#include <optional>

#include "console/dos_error.hpp"
#include "storage/answer_files.hpp"
#include "storage/file_names.hpp"

namespace tov {

namespace {

constexpr std::size_t kBlankLineLength = 66;   // blank-only typing up to this long commits as empty

const std::string& rememberedAnswer(const Engine& e, int slot) {
    static const std::string kUnanswered;
    const auto& remembered = e.storage.answersAtLastSave;
    const auto index = static_cast<std::size_t>(slot);
    return index < remembered.size() ? remembered[index] : kUnanswered;
}

// Text typed into the current field and not yet committed, as the commit would store it.
// Only the keyboard loop types into a field; during a question editLine holds other things
// (the quit question's "END", the page number of Ctrl+J).
std::optional<std::string> typedIntoCurrentField(const Engine& e) {
    if (e.editLine.empty() || e.editLineIsPrompt || e.errorContext != ErrorContext::None) return std::nullopt;
    const bool blanksOnly = e.editLine.find_first_not_of(' ') == std::string::npos;
    if (blanksOnly && e.editLine.size() <= kBlankLineLength) return std::string();
    return e.editLine;
}

Answers answersToRescue(const Engine& e) {
    Answers rescued = e.answers;
    if (auto typed = typedIntoCurrentField(e)) rescued.set(e.currentField, *typed);
    return rescued;
}

bool differsFromLastSave(const Engine& e, const Answers& answers) {
    for (int i = 1; i <= kSavedFieldCount; ++i)
        if (answers[i] != rememberedAnswer(e, i)) return true;
    return false;
}

bool writeRescue(Engine& e, const std::string& drive, const Answers& answers) {
    try {
        console::FileWriter out = e.console.files().createForOutput(hangUpRescueName(drive));
        writeSavedLayout(out, answers);
        out.commit();
        return true;
    } catch (const console::DosError&) {
        return false;
    }
}

std::string otherDrive(const std::string& drive) { return drive == "A:" ? "B:" : "A:"; }

}  // namespace

void rememberSavedAnswers(Engine& e) {
    auto& remembered = e.storage.answersAtLastSave;
    remembered.assign(kSavedFieldCount + 1, std::string());
    for (int i = 1; i <= kSavedFieldCount; ++i) remembered[static_cast<std::size_t>(i)] = e.answers[i];
}

bool answersChangedSinceSave(const Engine& e) {
    return differsFromLastSave(e, answersToRescue(e));
}

void saveOnHangUp(Engine& e) {
    const Answers answers = answersToRescue(e);
    if (!differsFromLastSave(e, answers)) return;
    const std::string& drive = e.storage.dataDrive;
    if (!writeRescue(e, drive, answers)) writeRescue(e, otherDrive(drive), answers);
}

}  // namespace tov
