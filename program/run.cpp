/*
 * Runs the program as a chain of steps: a step function does its work on the Engine and returns
 * the step to perform next. The loop passes that value on until it is Finished. Before a step
 * runs, the loop records in e.errorContext what kind of work it is; if the step throws a DosError,
 * the recovery reads that context to choose where to continue.
 */
#include "program/run.hpp"

#include "console/dos_error.hpp"
#include "engine/activation.hpp"
#include "engine/keyboard.hpp"
#include "engine/navigation.hpp"
#include "popup/field_pick_list.hpp"
#include "popup/page_directory.hpp"
#include "printing/print_menu.hpp"
#include "program/keyboard_loop.hpp"
#include "program/startup.hpp"
#include "storage/answer_files.hpp"
#include "storage/error_recovery.hpp"
#include "storage/transfer.hpp"
#include "validation/check_pass.hpp"
#include "viewers/help_viewer.hpp"
#include "viewers/intro_pages.hpp"
#include "viewers/page_examples.hpp"

namespace tov {

namespace {
constexpr int kInstructionsTopic = 81;
}

// The groups decide how a failure is recovered: a file not found under Restore leads quietly to
// the page, while under the other contexts it shows message 155. None matters too: the hang-up
// rescue takes editLine as an uncommitted answer only under None.
ErrorContext contextOf(Step step) {
    switch (step) {
    case Step::StartupRestore:
    case Step::RestoreQuestion:
    case Step::AwaitRestoreAnswer:
    case Step::LoadSavedApplication:
    case Step::RestoreFromNamedFile:
        return ErrorContext::Restore;
    case Step::SaveQuestion:
    case Step::AwaitSaveAnswer:
    case Step::WriteStep:
        return ErrorContext::Save;
    case Step::TransferAnswers:
        return ErrorContext::Transfer;
    case Step::PrintJob:
        return ErrorContext::Print;
    default:
        return ErrorContext::None;
    }
}

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// Step added without a function.
Step performStep(Engine& e, Step step) {
    switch (step) {
    case Step::StartUp: return startUp(e);
    case Step::EnterPage: return enterPage(e);
    case Step::EnterPageFromSkipTest: return enterPageFromSkipTest(e);
    case Step::EnterPageAtLoad: return enterPageAtLoad(e);
    case Step::RepaintPage: return repaintPage(e);
    case Step::CheckPosition: return checkPosition(e);
    case Step::NextPage: return nextPage(e);
    case Step::ActivateField: return activateField(e);
    case Step::ShowFieldAgain: return showFieldAgain(e);
    case Step::DrawActiveField: return drawActiveField(e);
    case Step::WaitForKeys: return waitForKeys(e);
    case Step::KeyboardLoop: return keyboardLoop(e);
    case Step::IdleScreen: return idleScreen(e);
    case Step::StartupRestore: return startupRestore(e);
    case Step::SaveQuestion: return saveQuestion(e);
    case Step::AwaitSaveAnswer: return awaitSaveAnswer(e);
    case Step::WriteStep: return writeStep(e);
    case Step::RestoreQuestion: return restoreQuestion(e);
    case Step::AwaitRestoreAnswer: return awaitRestoreAnswer(e);
    case Step::LoadSavedApplication: return loadSavedApplication(e);
    case Step::RestoreFromNamedFile: return restoreFromNamedFile(e);
    case Step::TransferAnswers: return transferAnswers(e);
    case Step::WholeCheck: return runWholeCheck(e);
    case Step::PageCheck: return runPageCheck(e);
    case Step::ResumeCheckPass: return resumeCheckPass(e);
    case Step::RecheckAfterEnter: return recheckAfterEnter(e);
    case Step::OpenFieldPickList: return openFieldPickList(e);
    case Step::ReopenFieldPickList: return reopenFieldPickList(e);
    case Step::PageDirectory: return showPageDirectory(e);
    case Step::PrintMenu: return showPrintMenu(e);
    case Step::PrintJob: return printJob(e);
    case Step::IntroPages: return showIntroPages(e);
    case Step::FieldHelp: return showFieldHelp(e);
    case Step::InstructionsHelp: return showHelpTopic(e, kInstructionsTopic);
    case Step::PageExamples: return showPageExamples(e);
    case Step::EndProgram: return endProgram(e);
    case Step::Finished: return Step::Finished;
    }
    // Reached only by a value that is no listed Step; it ends the loop.
    return Step::Finished;
}

void runSteps(Engine& e, Step first) {
    Step step = first;
    while (step != Step::Finished) {
        // Set ahead of the try because the handler below needs the context of the step that
        // failed. If WriteStep meets a drive that is not ready, Save is what sends the first retry
        // back to WriteStep.
        e.errorContext = contextOf(step);
        try {
            step = performStep(e, step);
        } catch (const console::DosError& error) {
            // A throwing step returned nothing, so the recovery supplies the next step. A DosError
            // raised inside the recovery itself is not caught here and leaves runSteps.
            step = recoverFromError(e, error.number());
        }
    }
}

}  // namespace tov
