// F8: the answers typed for another institution come in through the common order. The
// other diskette's UNIV95 file is read, this institution's diskette goes back in, the copy
// is stored under this institution's extension and mapped into the answers.
#include "storage/transfer.hpp"

#include "engine/display.hpp"
#include "storage/answer_layout.hpp"
#include "storage/file_names.hpp"

namespace tov {

namespace {

constexpr int kTransferPrompt = 157;
constexpr int kWorkingOnFiles = 137;

std::string readOtherExtension(Engine& e) {
    console::SequentialReader info = e.console.files().openForInput(otherDisketteInfoName(e));
    info.listReadText();   // the other diskette's label
    std::string ext = info.listReadText();
    info.close();
    return ext;
}

std::vector<std::string> readOtherCommonOrder(Engine& e, const std::string& otherExt) {
    console::SequentialReader in = e.console.files().openForInput(commonOrderCopyName(e, otherExt));
    std::vector<std::string> lines = readCommonOrderLines(in);
    in.close();
    return lines;
}

void awaitOwnDiskette(Engine& e) {
    showComposedMessage(e, "REINSERT YOUR " + e.diskLabel + " FLOPPY DISK");
    placeCursorAfterMessage(e);
    e.console.waitKey();
}

void storeCommonOrderCopy(Engine& e, const std::vector<std::string>& lines) {
    console::FileWriter out = e.console.files().createForOutput(commonOrderCopyName(e, e.fileExt));
    writeCommonOrderLines(out, lines);
    out.commit();
}

}  // namespace

Step transferAnswers(Engine& e) {
    showMessage(e, kTransferPrompt);
    placeCursorAfterMessage(e);
    e.keyPressed = e.console.waitKey();
    showMessage(e, kWorkingOnFiles);
    if (e.keyPressed == console::Key(1, console::ascii::Escape)) {
        e.storage.diskRetryCount = 0;
        return Step::ActivateField;
    }

    const std::string otherExt = readOtherExtension(e);
    if (otherExt == e.fileExt) {   // this institution's own diskette
        e.console.beep();
        return Step::RestoreQuestion;
    }
    // The lines are held apart from the answers until they are mapped: an error before
    // that (and the save question some errors lead to) still finds the applicant's answers.
    const std::vector<std::string> lines = readOtherCommonOrder(e, otherExt);
    awaitOwnDiskette(e);
    showComposedMessage(e, "PROCESSING");
    storeCommonOrderCopy(e, lines);
    mapCommonOrderLines(e, lines);
    fitAnswersToFields(e);

    e.storage.diskRetryCount = 0;
    return Step::RepaintPage;
}

void mapCommonOrderLines(Engine& e, const std::vector<std::string>& lines) {
    console::SequentialReader map = e.console.files().openForInput(commonOrderMapName(e));
    Answers mapped = e.answers;
    for (int slot = 1; slot <= kCommonSlotCount; ++slot) mapped.clear(slot);
    for (const std::string& line : lines) mapped.set(readMapNumber(map), line);
    map.close();
    e.answers = std::move(mapped);
}

}  // namespace tov
