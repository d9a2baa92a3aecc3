// A key, character or navigation event as a control's hooks see it. The
// toolkit layer wraps its own event in an implementation; tests and the key
// routing use the plain one.
#pragma once

#include "gui/keys.h"

class CInputEvent {
public:
    virtual ~CInputEvent() = default;

    // The key code (GuiKey values; characters as their code).
    virtual int GetKeyCode() const = 0;
    // ModifierFlag bits held with the key.
    virtual int GetModifiers() const = 0;
    // Navigation events: true when moving forward.
    virtual bool IsForward() const = 0;
    // Lets the event go on to the toolkit's own handling (or stops it).
    virtual void Skip(bool skip = true) = 0;
    virtual bool IsSkipped() const = 0;
};

// An event that carries only its values.
class CPlainInputEvent : public CInputEvent {
public:
    CPlainInputEvent(int keyCode, int modifiers = ModifierNone, bool forward = true)
        : m_keyCode(keyCode), m_modifiers(modifiers), m_forward(forward) {}

    int GetKeyCode() const override { return m_keyCode; }
    int GetModifiers() const override { return m_modifiers; }
    bool IsForward() const override { return m_forward; }
    void Skip(bool skip = true) override { m_skipped = skip; }
    bool IsSkipped() const override { return m_skipped; }

private:
    int m_keyCode;
    int m_modifiers;
    bool m_forward;
    bool m_skipped = false;
};
