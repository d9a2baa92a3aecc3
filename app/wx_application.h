// The program's application object on wxWidgets: the toolkit creates it,
// calls its initialisation (the whole start), runs the event loop and calls
// its exit operation.
#pragma once

#include <memory>

#include <wx/app.h>
#include <wx/filename.h>

#include "app/application_start.h"
#include "app/start_host.h"

class WxApplication : public wxApp, public CStartHost {
public:
    WxApplication();
    ~WxApplication() override;

    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    // A help request or a malformed command line does not stop the program.
    bool OnCmdLineHelp(wxCmdLineParser&) override { return true; }
    bool OnCmdLineError(wxCmdLineParser&) override { return true; }
    // An exception that left the start or the event loop (the exit
    // operation has run when it left the loop).
    void OnUnhandledException() override;

private:
    // CStartHost.
    bool RegisterExitRoutine(void (*routine)()) override;
    bool ParseCommandLine() override;
    std::string ProgramFilePath() override;
    bool CheckPlatformVersion() override;
    void GetScreenSize(int& width, int& height) override;
    void CloseSplash() override;
    void MainWindowReady() override;
    void ShowFixedError(const std::string& text, const std::string& title) override;
    void EndProcess(int code) override;

    wxFileName m_optionFile;
    std::unique_ptr<CApplicationStart> m_start;
};
