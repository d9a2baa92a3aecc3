// The toolkit-free part of every GUI system: last-error code, key-modifier
// word, creation context, display settings, colours, euro sign, text
// shortening, the main-window and splash fields, and the links to the
// environment. The toolkit's GUI system and the test fake derive from it and
// add the creation operations and the toolkit's services.
#pragma once

#include <memory>
#include <string>

#include "gui/creation_context.h"
#include "gui/gui_links.h"
#include "gui/gui_system.h"

// The text of a help system that cannot be started.
extern const char kNoHelpText[];

class CGuiSystemBase : public CGuiSystem {
public:
    // Fills the colour table with its defaults and registers the links.
    CGuiSystemBase();
    ~CGuiSystemBase() override;
    CGuiSystemBase(const CGuiSystemBase&) = delete;
    CGuiSystemBase& operator=(const CGuiSystemBase&) = delete;

    // Fonts, single instance, help, then the screen-reader and high-contrast
    // detection, through the start-up hooks below. A failure queues its
    // Error message, sets the last-error code and answers false; a help
    // system that does not start is tolerated while Shift is held.
    bool StartUp() override;
    CControl* CreateNullControl() override;
    void ForgetControl(CControl* control) override;
    int RunTool(int tool, const std::string& text) override;
    std::string GetEuroSign() override;
    CCreationContext* GetCreationContext() override;
    CControl* GetMainWindow() override;
    CControl* GetNullObject() override;
    void ClearErrorOnly() override;
    void PrintItemHook() override;
    void EndPrintPage() override;
    void StartPrintDocument() override;
    void EndPrintDocument() override;
    int GetLastError() override { return m_lastError; }
    void SetLastError(int code) override { m_lastError = code; }
    int GetKeyModifiers() override;
    void SetKeyModifiers(int modifiers) override;
    bool SetColour(int slot, int red, int green, int blue) override;
    bool IsScalingOn() override;
    bool SetScalingOn(bool on) override;
    bool IsSystemColourMode() override;
    bool SetSystemColourMode(bool on) override;
    bool IsScreenReaderMode() override;
    // Only on when the environment declares braille support.
    bool SetScreenReaderMode(bool on) override;
    bool AreToolTipsOn() override;
    bool SetToolTipsOn(bool on) override;
    void ShortenText(std::string& text, int columns) override;
    // Control characters and bytes without a character (character_filter.h).
    int FilterCharacters(std::string& text, bool multiLine) override;
    long EchoValue(long value) override;
    int16_t EchoShortValue(long value) override;
    std::string TraceMessage(const std::string& a, const std::string& b, const std::string& c) override;

    // Whether the key (ModifierKey) is held now.
    virtual bool IsModifierKeyDown(int key) = 0;
    // The euro sign's code in the font encoding (0: none); set with the fonts.
    void SetEuroCode(int code) { m_euroCode = code; }
    int GetEuroCode() const { return m_euroCode; }

protected:
    // ---- Start-up hooks, in the order StartUp runs them.
    // Creates the five fonts; false when no encoding is usable.
    virtual bool StartFonts() { return true; }
    // Takes the single-instance lock; true when another instance holds it.
    virtual bool IsSecondInstance() { return false; }
    // Opens the help book; false when it does not open.
    virtual bool StartHelp() { return true; }
    // The toolkit's idle and update-interface settings.
    virtual void ConfigureToolkit() {}
    virtual bool DetectScreenReader() { return false; }
    virtual bool DetectHighContrast() { return false; }

    // Toolkit services behind RunTool: bring forward or start a calculator;
    // show help section n (below 1: the contents). Each answers its result.
    virtual int RunCalculator() = 0;
    virtual int ShowHelpSection(int section) = 0;
    // Width in pixels of a text in the normal font (ShortenText).
    virtual int MeasureText(const std::string& text) = 0;
    // What follows a change of a display setting, after the value is set.
    virtual void OnScalingChanged() {}
    virtual void OnSystemColourModeChanged() {}
    virtual void OnScreenReaderModeChanged() {}
    virtual void OnToolTipsChanged() {}

    void SetMainWindowField(CControl* control) { m_mainWindow = control; }
    void SetSplashField(CControl* control) { m_splash = control; }
    CControl* GetSplashField() const { return m_splash; }
    void ClearLastError() { m_lastError = GuiErrorNone; }

private:
    CCreationContext m_creationContext;
    CControl* m_mainWindow = nullptr;
    CControl* m_splash = nullptr;
    int m_lastError = GuiErrorNone;
    int m_keyModifiers = 0;
    int m_euroCode = 0;
    std::unique_ptr<CGuiSystemLinks> m_links;
};
