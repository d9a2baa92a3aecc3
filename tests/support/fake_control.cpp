/*
 * Records a fake control's life: each GUI operation appends its name to the call list, sets the
 * matching flag and may run an action the test installed, and the fake GUI system reads these
 * back. Focus goes through the shared focus record as it does for a real control. Type changes the
 * label without recording anything, so that it stands for a person's input and not the program's.
 */
#include "fake_control.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "gui/control.h"
#include "gui/focus_record.h"

FakeControl::FakeControl(FakeCreation creation) : m_creation(std::move(creation)) {}

// An index past the arguments adds a non-fatal failure naming the kind and gives 0, so the test
// runs on.
int FakeControl::Arg(size_t i) const {
    if (i >= m_creation.args.size()) {
        ADD_FAILURE() << m_creation.kind << " has no argument " << i;
        return 0;
    }
    return m_creation.args[i];
}

bool FakeControl::WasCalled(const std::string& call) const {
    return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end();
}

// Every call is recorded, but only the first tears the control down: it hides it, detaches it and
// runs the destroy action once.
void FakeControl::Destroy() {
    m_calls.push_back("Destroy");
    if (m_destroyed) return;
    m_destroyed = true;
    m_shown = false;
    Detach();
    if (m_destroyAction) m_destroyAction();
}

void FakeControl::Show() {
    m_calls.push_back("Show");
    m_shown = true;
    if (m_showAction) m_showAction(*this);
}

void FakeControl::Hide() {
    m_calls.push_back("Hide");
    m_shown = false;
}

void FakeControl::Enable() {
    m_calls.push_back("Enable");
    m_enabled = true;
}

void FakeControl::Disable() {
    m_calls.push_back("Disable");
    m_enabled = false;
}

void FakeControl::SetLabel(const std::string& text) {
    m_calls.push_back("SetLabel:" + text);
    // A label set by the program clears the count of adjusted characters that Type left.
    m_adjusted = 0;
    CWindowlessControl::SetLabel(text);
    if (m_labelAction) m_labelAction(text);
}

void FakeControl::Type(const std::string& label, int adjusted) {
    // Type calls the base SetLabel directly, so neither the call list nor the label action sees
    // the typed text.
    CWindowlessControl::SetLabel(label);
    SetModified(true);
    m_adjusted = adjusted;
}

void FakeControl::Select() {
    m_calls.push_back("Select");
    m_selected = true;
}

void FakeControl::Deselect() {
    m_calls.push_back("Deselect");
    m_selected = false;
}

bool FakeControl::SetFocus() {
    m_calls.push_back("SetFocus");
    // A control that cannot take focus records the attempt but leaves the focus record and the
    // focus count alone.
    if (!CanFocus()) return false;
    ++m_focusCount;
    CFocusRecord& record = GetFocusRecord();
    // Refocusing is checked before MakeCurrent, because afterwards this control is always current;
    // the control that loses focus is told so, and this one is told it gained focus only when it
    // was not current already.
    const bool refocus = record.GetCurrent() == this;
    if (CControl* old = record.MakeCurrent(this, true)) old->OnFocusChanged(false);
    if (!refocus) OnFocusChanged(true);
    return true;
}

bool FakeControl::Commit() {
    m_calls.push_back("Commit");
    ++m_commitCount;
    return m_commitAnswer;
}

void FakeControl::SetBackground(int kind, uint32_t /*colour*/) {
    m_calls.push_back("SetBackground:" + std::to_string(kind));
}
