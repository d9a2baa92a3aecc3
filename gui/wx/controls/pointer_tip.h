// A tool tip that stands beside the pointer, to its right and below it,
// over what its window explains. The toolkit centres a tool tip under its
// window: under a button as small as an explanation toggle, at the left
// edge of the screen, most of the tip covered the task list instead of the
// question the pointer was on. The tip shows after the pointer rested on
// the window a moment and goes when the pointer leaves, a button is
// pressed or the window goes.
#pragma once

#include <memory>

#include <wx/string.h>

class wxWindow;

class CPointerTip {
public:
    explicit CPointerTip(wxWindow* owner);
    ~CPointerTip();
    CPointerTip(const CPointerTip&) = delete;
    CPointerTip& operator=(const CPointerTip&) = delete;

    // The text; a shown tip shows the new one at once.
    void SetText(const wxString& text);
    const wxString& GetText() const;
    // The tip's window while it shows, else null.
    wxWindow* GetShownWindow() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
