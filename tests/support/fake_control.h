// A recording control for tests of code that drives controls through the GUI
// system: it keeps how it was created (kind, owner, arguments, creation
// context) and what was done to it since. The fake GUI system owns it; its
// Destroy tears it down like a real control but keeps the object readable
// until the fake is reset.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/windowless_control.h"

class CControlOwner;

struct FakeCreation {
    std::string kind;  // the creation operation without "Create": "TextEntry", "Label", ...
    CControlOwner* owner = nullptr;
    std::vector<int> args;  // the integer arguments after the owner, in order
    std::string text;       // the text argument (title, caption, label, file name), if any
    // The creation context at the moment of creation.
    CControl* parent = nullptr;
    int x = 0;
    int y = 0;
    uint32_t colourCode = 0;
    uint32_t colourValue = 0;
};

class FakeControl : public CWindowlessControl {
public:
    explicit FakeControl(FakeCreation creation);

    const FakeCreation& Creation() const { return m_creation; }
    const std::string& Kind() const { return m_creation.kind; }
    // Integer argument i of the creation; fails the test when missing.
    int Arg(size_t i) const;

    bool IsShown() const { return m_shown; }
    bool IsEnabled() const { return m_enabled; }
    bool IsSelected() const { return m_selected; }
    bool IsDestroyed() const { return m_destroyed; }
    int FocusCount() const { return m_focusCount; }
    int CommitCount() const { return m_commitCount; }
    // Every operation done to the control, in order: "Show", "Hide",
    // "Enable", "Disable", "SetLabel:<text>", "Select", "Deselect",
    // "SetFocus", "Commit", "Destroy", "SetBackground:<kind>".
    const std::vector<std::string>& Calls() const { return m_calls; }
    bool WasCalled(const std::string& call) const;

    // What Commit, IsOverflow and CanFocus answer.
    void SetCommitAnswer(bool answer) { m_commitAnswer = answer; }
    void SetOverflow(bool overflow) { m_overflow = overflow; }
    void SetFocusable(bool focusable) { m_focusable = focusable; }
    // Runs inside Show, as the run of a modal dialog does.
    void SetShowAction(std::function<void(FakeControl&)> action) { m_showAction = std::move(action); }
    // Run by SetLabel after it is recorded, and by the first Destroy.
    void SetLabelAction(std::function<void(const std::string&)> action) { m_labelAction = std::move(action); }
    void SetDestroyAction(std::function<void()> action) { m_destroyAction = std::move(action); }
    // The person types a text that the label holds as `label`, with
    // `adjusted` characters it could not hold as typed; the modified flag
    // goes on. The program's next SetLabel shows the label itself.
    void Type(const std::string& label, int adjusted);
    int CountAdjustedCharacters() override { return m_adjusted; }

    void Destroy() override;
    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void SetLabel(const std::string& text) override;
    void Select() override;
    void Deselect() override;
    // Makes this the program's focused control in the focus record.
    bool SetFocus() override;
    bool CanFocus() override { return m_focusable && !m_destroyed; }
    bool Commit() override;
    bool IsOverflow() override { return m_overflow; }
    void SetBackground(int kind, uint32_t colour) override;

private:
    FakeCreation m_creation;
    std::vector<std::string> m_calls;
    bool m_shown = false;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_destroyed = false;
    bool m_commitAnswer = true;
    bool m_overflow = false;
    bool m_focusable = true;
    int m_focusCount = 0;
    int m_commitCount = 0;
    int m_adjusted = 0;
    std::function<void(FakeControl&)> m_showAction;
    std::function<void(const std::string&)> m_labelAction;
    std::function<void()> m_destroyAction;
};
