// An owner view for entry tests: records what the entry hands it and
// formats numbers as the screens' amount views do (thousands dots, decimal
// comma), with digit limits and a sign rule of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/control.h"
#include "gui/control_owner.h"

class NumberOwner : public CControlOwner {
public:
    NumberOwner(int integerDigits, int decimals, bool negativeAllowed = true)
        : integerDigits(integerDigits), decimals(decimals), negativeAllowed(negativeAllowed) {}

    int integerDigits;
    int decimals;
    bool negativeAllowed;
    bool shown = true;
    std::string label;
    // What reached the owner, in order: "tab", "tab back", "commit", "click".
    std::vector<std::string> calls;
    // The texts CommitValue found in the control.
    std::vector<std::string> committed;
    // Read by CommitValue; set by the test that owns the control.
    CControl* control = nullptr;
    // Queued by CommitValue when set.
    std::string commitMessage;
    // Runs after a TAB's commit (the test moves the focus there).
    std::function<void(bool backward)> afterTab;

    bool IsShown() override { return shown; }
    bool IsShownAndEnabled() override { return shown; }
    void Enable() override {}
    void Disable() override {}
    std::string GetElementLabel() override { return label; }
    std::string GetCaption() override { return std::string(); }
    void MarkCaptionStale() override {}
    void RefreshCaption() override {}
    bool OnClickedFocus() override;
    bool OnActivate() override { return true; }
    bool ConfirmLeave() override { return true; }
    bool CommitValue() override;
    bool CheckText(const std::string&, bool) override { return true; }
    void ShowFormatted(std::string& text) override { text = DisplayForm(text, true); }
    void ToStoredText(std::string& text) override;
    void ForgetControl() override { control = nullptr; }
    bool TabMove(bool backward) override;
    bool SwitchPane(bool) override { return false; }
    bool ArrowMove(int) override { return false; }
    bool AllowsCommand(int) override { return false; }
    bool HandleFunctionKey(int, bool) override { return false; }
    bool PageMove(int) override { return false; }
    bool NotifyParent(int) override { return false; }
    bool NotifyParentKey(int) override { return false; }
    void ShowHelp() override {}
    void ShowInstruction() override {}
    bool CanClose() override { return true; }
    bool Stop() override { return false; }

    int GetIntegerDigits() override { return integerDigits; }
    int GetDecimals() override { return decimals; }
    bool CheckDigitCounts(const std::string& text, int caret) override;
    void FormatEditing(std::string& text) override { text = DisplayForm(text, false); }

    // The display form (padded decimals) or the editing form (at most the
    // integer digits, decimals as typed, a typed comma kept).
    std::string DisplayForm(const std::string& text, bool padded) const;
};
