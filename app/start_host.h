// What the start sequence asks of the process and the toolkit. The
// application object answers on wxWidgets; tests answer with a recording
// host and an injected process end.
#pragma once

#include <string>

class CStartHost {
public:
    virtual ~CStartHost() = default;

    // Registers the exit routine with the C run-time's exit list.
    virtual bool RegisterExitRoutine(void (*routine)()) = 0;
    // The toolkit's base initialisation, which parses the command line;
    // false stops the start.
    virtual bool ParseCommandLine() = 0;
    // Full path of the running program file; empty when unknown.
    virtual std::string ProgramFilePath() = 0;
    // The toolkit port's version check; false with its Error message queued.
    virtual bool CheckPlatformVersion() = 0;
    // The screen in pixels.
    virtual void GetScreenSize(int& width, int& height) = 0;
    // Closes the splash when it is still open.
    virtual void CloseSplash() = 0;
    // The main window is built and shown: the splash goes, once the window
    // has had its turn to be drawn where the toolkit draws later.
    virtual void MainWindowReady() { CloseSplash(); }
    // A plain error box on the toolkit (no GUI system needed).
    virtual void ShowFixedError(const std::string& text, const std::string& title) = 0;
    // The toolkit's clean-up and the end of the process with the code. In
    // the program it never returns.
    virtual void EndProcess(int code) = 0;
};
