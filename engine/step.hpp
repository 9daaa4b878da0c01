#pragma once

namespace tov {

// The points at which the engine goes on. Every command returns the step to continue at,
// and one loop (run.cpp) performs steps until the program ends, so however long the
// applicant works the stack stays flat. The error recovery continues at steps too.
enum class Step {
    StartUp,

    // Pages and fields
    EnterPage,               // the page entry, from its wrap test
    EnterPageFromSkipTest,   // the page entry, from its skip test
    EnterPageAtLoad,         // the page entry, from loading the definitions (no wrap or skip test)
    RepaintPage,             // the page entry, from painting the page that is loaded
    CheckPosition,
    NextPage,                // the PgDn move
    ActivateField,
    ShowFieldAgain,          // activation from showing the typed text
    DrawActiveField,         // activation from drawing the field in the active colour
    WaitForKeys,             // activation from its last steps (normal colour, then the keyboard loop)
    KeyboardLoop,
    IdleScreen,

    // Answer files, the answer transfer and the error recovery
    StartupRestore,          // the first activation while entryMode is StartUp
    SaveQuestion,
    AwaitSaveAnswer,         // the save question's key, read again (message not shown again)
    WriteStep,               // the write step with the key already given
    RestoreQuestion,
    AwaitRestoreAnswer,
    LoadSavedApplication,    // the F9 load, with message 137
    RestoreFromNamedFile,
    TransferAnswers,

    // Check passes
    WholeCheck,
    PageCheck,
    ResumeCheckPass,
    RecheckAfterEnter,       // Enter in a suspended pass: the same field again

    // Pick lists and the page directory
    OpenFieldPickList,
    ReopenFieldPickList,
    PageDirectory,

    // Printing
    PrintMenu,
    PrintJob,

    // Viewers
    IntroPages,
    FieldHelp,
    InstructionsHelp,        // topic 81
    PageExamples,

    EndProgram,
    Finished,
};

// What the error recovery attributes an error to.
enum class ErrorContext { None, Restore, Save, Transfer, Print };

}  // namespace tov
