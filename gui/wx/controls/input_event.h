// A toolkit key or navigation event as the controls' key hooks see it.
#pragma once

#include <wx/event.h>

#include "gui/input_event.h"

// ModifierFlag bits of a key event.
int ModifiersOf(const wxKeyEvent& event);

// Holds the toolkit event by reference, so it must not outlive the handler call that received it.
// Skip goes straight through, so the toolkit's default handling runs only if a hook skips the
// event.
class WxKeyInputEvent : public CInputEvent {
public:
    explicit WxKeyInputEvent(wxKeyEvent& event) : m_event(event) {}

    int GetKeyCode() const override { return m_event.GetKeyCode(); }
    int GetModifiers() const override { return ModifiersOf(m_event); }
    // A plain key has no direction of its own; only navigation events report backward.
    bool IsForward() const override { return true; }
    void Skip(bool skip = true) override { m_event.Skip(skip); }
    bool IsSkipped() const override { return m_event.GetSkipped(); }

private:
    wxKeyEvent& m_event;
};

// Presents a Tab-navigation event to the key hooks as a Tab key press, with its direction and
// window change folded into the modifier word.
class WxNavigationInputEvent : public CInputEvent {
public:
    explicit WxNavigationInputEvent(wxNavigationKeyEvent& event) : m_event(event) {}

    // Always Tab, whatever key or call started the navigation.
    int GetKeyCode() const override { return '\t'; }
    int GetModifiers() const override;
    bool IsForward() const override { return m_event.GetDirection(); }
    void Skip(bool skip = true) override { m_event.Skip(skip); }
    bool IsSkipped() const override { return m_event.GetSkipped(); }

private:
    wxNavigationKeyEvent& m_event;
};
