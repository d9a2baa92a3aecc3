// The program's start and exit, free of the toolkit: the start drives the
// GUI system, the environment, the checks of the platform and the screen,
// the splash, the component archives, the main container, the program data,
// the task list and the start document in a fixed order, and turns every
// failure into one orderly stop with a message box and exit code 1. The
// exit routine tears down in the opposite order and is safe to run twice.
#pragma once

#include <string>

#include "app/main_container.h"

class CStartHost;

using GuiSystemFactory = void (*)();

// The fixed texts of a start that fails.
extern const char kCannotStartText[];
extern const char kCannotStartTitle[];
extern const char kResolutionText[];
extern const char kGtkVersionText[];

class CApplicationStart {
public:
    CApplicationStart(CStartHost& host, GuiSystemFactory createGui, MainContainerFactory createMainContainer);
    ~CApplicationStart();
    CApplicationStart(const CApplicationStart&) = delete;
    CApplicationStart& operator=(const CApplicationStart&) = delete;

    // The whole start. False only when a failure ended it and the process
    // end returned (tests); the program never sees false.
    bool Run();
    // The exit operation: the exit routine, then the guard is cleared.
    void Exit();

    // The document named by the command line's option "o" (empty: none).
    void SetOptionFile(const std::string& path) { m_optionFile = path; }

    // Steps of the start, in their order.
    bool GuardSingleApplication();
    bool LocateProgramData();
    bool CheckEnvironment();
    bool CreateMainContainer();
    bool InitProgramData();
    bool ShowTaskList();
    bool ChooseStartDocument();
    // Shows what is queued (or the fixed text when asked and nothing is),
    // runs the exit routine, then ends the process with exit code 1.
    void FatalStartError(bool showFixedText);

    // Command 5014: the program's information; 5015: the help of the
    // current place.
    void ShowInfoBox();
    void ShowMainHelp();
    // An exception that no handler caught.
    void ShowGeneralError();
    // A component archive that cannot be read ends the program.
    void ArchiveFailed(const std::string& path);

private:
    CStartHost& m_host;
    GuiSystemFactory m_createGui;
    MainContainerFactory m_createMainContainer;
    std::string m_optionFile;
    // Messages the first screen's start actions queued against the empty
    // document; an open of the last document shows that screen again.
    int m_firstScreenMessages = 0;
};

// The exit routine: main container, document, GUI system, environment;
// each only while it exists.
void ShutDownApplication();
// The main container while it exists.
CStartMainContainer* GetStartMainContainer();
// The running-application guard (tests).
void ResetApplicationStartForTesting();
