// Push buttons: commit-bar and tool-bar buttons, pop-up buttons and the
// navigation buttons of screens.
#pragma once

#include <cstdint>
#include <string>

#include "screens/elements/element.h"

// ButtonCode values and the navigation codes of buttons.
enum ButtonCode : int32_t {
    ButtonCalculator = 1,
    ButtonHelp = 2,
    ButtonStop = 4,
    ButtonPrint = 8,
    ButtonAccept = 16,
    ButtonQuit = 32,
    ButtonContinue = 64,
    ButtonSend = 128,
    ButtonOpen = 512,
    ButtonPopup = 1024,
    ButtonCancel = 2048,
    ButtonNoSave = 4096,
    ButtonContext = 8192,
    ButtonNext = 16384,
    ButtonPrevious = 16385,
    ButtonSettings = 16386,
    ButtonPlus = 32769,
    ButtonLeft = 32770,
    ButtonRight = 32771,
    ButtonToggle = 32773,
    ButtonMoreInformation = 32774,
};

class CButtonElement : public CScreenElement {
public:
    explicit CButtonElement(int32_t code);

    // Print and open buttons show by their shown flag and answer it; the
    // others validate as any element.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // By code: a pop-up button fires its Click, plus adds one, a toggle
    // flips its truth; the rest go to the parent's OnButton.
    bool OnClick() override;
    // A visible pop-up button that opens a pop-up prints its caption; other
    // buttons nothing.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

    int32_t GetCode() const { return m_code; }
    // Its click opens a screen (a pop-up button whose click only runs a
    // rule on the screen it stands on opens none).
    bool OpensScreen();
    // A send button declares what the screen's opening text says; a
    // screen reader reads that text with it.
    void SetDeclaringScreen(CScreenElement* screen) { m_declaringScreen = screen; }
    // The screen's opening text: its first shown plain text, when no
    // question comes before it; empty otherwise or without a screen.
    std::string GetDeclaration();
    // The print and open buttons of the tool bar start hidden until enabled.
    void SetShownFlag(bool shown) { m_shownFlag = shown; }
    bool GetShownFlag() const { return m_shownFlag; }

private:
    int32_t m_code;
    bool m_shownFlag;
    CScreenElement* m_declaringScreen = nullptr;
};
