// F8: the answers typed for another institution come in through the common order. The
// other diskette's UNIV95 file is read, this institution's diskette goes back in, the copy
// is stored under this institution's extension and mapped into the answers.
#include "storage/transfer.hpp"

#include <optional>

#include "engine/display.hpp"
#include "storage/answer_layout.hpp"
#include "storage/file_names.hpp"

namespace tov {

namespace {

constexpr int kTransferPrompt = 157;
constexpr int kWorkingOnFiles = 137;

std::string readOtherExtension(console::FileSystem& files, std::string_view dataDrive) {
    console::SequentialReader info = files.openForInput(otherDisketteInfoName(dataDrive));
    std::string ext = readInstitutionExtension(info);
    info.close();
    return ext;
}

std::vector<std::string> readOtherCommonOrder(console::FileSystem& files, std::string_view dataDrive,
                                              const std::string& otherExt) {
    console::SequentialReader in = files.openForInput(commonOrderCopyName(dataDrive, otherExt));
    std::vector<std::string> lines = readCommonOrderLines(in);
    in.close();
    return lines;
}

// What the transfer reads of the other institution's diskette in `dataDrive`: the extension
// its INFO names, then the lines of its UNIV95 file. Nothing when the extension is `ownExt`:
// the diskette is this institution's own.
std::optional<std::vector<std::string>> readOtherInstitutionLines(console::FileSystem& files,
                                                                  std::string_view dataDrive,
                                                                  std::string_view ownExt) {
    const std::string otherExt = readOtherExtension(files, dataDrive);
    if (otherExt == ownExt) return std::nullopt;
    return readOtherCommonOrder(files, dataDrive, otherExt);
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

    // The lines are held apart from the answers until they are mapped: an error before
    // that (and the save question some errors lead to) still finds the applicant's answers.
    const std::optional<std::vector<std::string>> lines =
        readOtherInstitutionLines(e.console.files(), e.storage.dataDrive, e.fileExt);
    if (!lines) {   // this institution's own diskette
        e.console.beep();
        return Step::RestoreQuestion;
    }
    awaitOwnDiskette(e);
    showComposedMessage(e, "PROCESSING");
    storeCommonOrderCopy(e, *lines);
    mapCommonOrderLines(e, *lines);
    fitAnswersToFields(e);

    e.storage.diskRetryCount = 0;
    return Step::RepaintPage;
}

std::string readInstitutionExtension(console::SequentialReader& info) {
    info.listReadText();   // the diskette's label
    return info.listReadText();
}

Answers mapCommonOrderLines(console::SequentialReader& map, const std::vector<std::string>& lines,
                            const Answers& answers) {
    std::vector<int> slots;   // m(j) for line j, all read before an answer moves
    slots.reserve(lines.size());
    for (std::size_t j = 0; j < lines.size(); ++j) slots.push_back(readMapNumber(map));
    Answers mapped = answers;
    for (int slot = 1; slot <= kCommonSlotCount; ++slot) mapped.clear(slot);
    for (std::size_t j = 0; j < lines.size(); ++j) mapped.set(slots[j], lines[j]);
    return mapped;
}

void mapCommonOrderLines(Engine& e, const std::vector<std::string>& lines) {
    console::SequentialReader map = e.console.files().openForInput(commonOrderMapName(e));
    Answers mapped = mapCommonOrderLines(map, lines, e.answers);
    map.close();
    e.answers = std::move(mapped);
}

}  // namespace tov
