// The main window's tool bar: Stop, Settings, Calculator, Help, Print
// (hidden until enabled) and Open.
#pragma once

#include "screens/elements/element.h"

class CButtonElement;

class CToolbar : public CScreenElement {
public:
    // Appends the six buttons at their column steps.
    CToolbar();

    // Runs the button's tool or opens its screen; true.
    bool OnButton(int code) override;
    // Shows (on) or hides the print (8) or open (512) button at the next
    // validation; other codes do nothing.
    void EnableButton(int code, bool on);
    // Whether the print or open button exists and is shown.
    bool IsButtonShown(int code);
    CScreenElement* FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) override;
    CScreenElement* FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) override;

private:
    CButtonElement* m_printButton = nullptr;
    CButtonElement* m_openButton = nullptr;
};
