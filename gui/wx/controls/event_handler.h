// The one event handler connected to every control window: focus, keys,
// mouse buttons and help requests, with the busy cursor around every call
// into a control and keys and clicks ignored while it shows.
#pragma once

#include <wx/event.h>

class wxWindow;
class WxControlBase;

class WxControlEventHandler : public wxEvtHandler {
public:
    static WxControlEventHandler& Get();

    // Connects and disconnects the events of the window: the nine the
    // handling needs and the key release that tells a held key.
    void Connect(wxWindow* window);
    void Disconnect(wxWindow* window);

    void OnNavigationKey(wxNavigationKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnHelp(wxHelpEvent& event);

private:
    WxControlEventHandler() = default;
    // F1 opens the control's help; Shift+F1 (without Control) its
    // explanation, after which the focus stays where it was.
    void ShowHelpOf(WxControlBase* control, bool shift, bool controlKey);
};

// The control whose window sent the event, or null.
WxControlBase* ControlOfEvent(const wxEvent& event);
