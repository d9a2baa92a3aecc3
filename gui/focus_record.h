// Which control the program considers focused, and the controls to give the
// focus back to when their top-level window is activated again. The
// toolkit layer moves the native focus; this record keeps the program's view
// of it.
#pragma once

#include <array>

class CControl;

constexpr int kRememberedFocusCount = 10;

class CFocusRecord {
public:
    CControl* GetCurrent() const { return m_current; }
    // Whether the native focus is on the current control.
    bool HasNativeFocus() const { return m_nativeFocus; }
    void SetNativeFocus(bool on) { m_nativeFocus = on; }

    // Whether a focus request for the control changes nothing: not forced,
    // the native focus is on the current control and it is this one.
    bool IsSettled(const CControl* control, bool forced) const;
    // Makes the control current; `acceptsFocus` says whether its window takes
    // the native focus. Answers the control that lost the status and must
    // be told so (null when none, or when the control was current already).
    CControl* MakeCurrent(CControl* control, bool acceptsFocus);
    // Stores the control as current without touching the native focus; the
    // old current control is told it lost the status.
    void SetCurrentQuietly(CControl* control);
    // Clears the current control (and the native focus) when it is this one,
    // and removes it from the remembered controls.
    void Forget(const CControl* control);

    // Adds the control to the first free place (false when all ten are
    // taken), or removes it from every place.
    bool Remember(CControl* control, bool add);
    bool IsRemembered(const CControl* control) const;

private:
    CControl* m_current = nullptr;
    bool m_nativeFocus = false;
    std::array<CControl*, kRememberedFocusCount> m_remembered{};
};

CFocusRecord& GetFocusRecord();
// The program's focused control.
CControl* GetFocusControl();
bool HasNativeFocus();
void SetCurrentControlQuietly(CControl* control);
// Forgets the control everywhere the focus handling keeps it (focus record
// and the deferred messages' refocus target).
void ForgetFocusControl(CControl* control);
void RememberFocus(CControl* control, bool add);
bool IsRememberedFocus(const CControl* control);
