// The interface through which element views drive the control that the GUI
// system made for them. The toolkit layer implements it once in its control
// base with the default behaviour; control kinds override what they need.
// Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>

class CControlOwner;
class CInputEvent;
// The toolkit's drawing surface; defined by the toolkit layer.
class CPaintContext;

class CControl {
public:
    // Destroys the linked control, tells the owner its control goes, lets
    // the GUI system forget the control.
    virtual ~CControl() = default;

    // Called by a creation operation after binding.
    virtual void Realize() = 0;
    // Tears the control down (focus record, owner, GUI system, window).
    virtual void Destroy() = 0;
    // Shows the linked control first, then the window.
    virtual void Show() = 0;
    // Hides the window, then the linked control.
    virtual void Hide() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // Label of the linked control when there is one, else of the window.
    virtual void SetLabel(const std::string& text) = 0;
    virtual std::string GetLabel() = 0;
    // Characters the control shows that its label could not hold as typed
    // (no Windows-1252 form): the label has their plain letters or leaves
    // them out. 0 while the label is what the control shows.
    virtual int CountAdjustedCharacters() = 0;
    virtual bool IsModified() = 0;
    // There is an owner and it is shown.
    virtual bool IsOwnerShown() = 0;
    // Answers the old value.
    virtual bool SetModified(bool modified) = 0;
    // Takes the focus; check boxes, radio options, toggles and task entries
    // switch on instead.
    virtual void Select() = 0;
    // Makes this the program's focused control.
    virtual bool SetFocus() = 0;
    virtual bool CanFocus() = 0;
    // Switches off what Select switched on.
    virtual void Deselect() = 0;
    // Background from a colour description: kind 7 the explicit colour
    // (red in the low byte), kinds 4 and 5 and others a colour slot.
    virtual void SetBackground(int kind, uint32_t colour) = 0;
    // Print outputs print, print items add themselves to the page; 1.
    virtual int Output() = 0;
    // Refreshes every control of the current top-level window.
    virtual void RefreshAll() = 0;
    virtual CControl* Self() = 0;
    // A value display whose number did not fit.
    virtual bool IsOverflow() = 0;
    // Binds the owner view (and the linked control's owner).
    virtual void SetOwner(CControlOwner* owner) = 0;
    virtual CControlOwner* GetOwner() const = 0;
    // Hands the control's value or click to its owner at a commit point.
    virtual bool Commit() = 0;
    // The owner is enabled and shown and lies in the selected view.
    virtual bool IsComplete() = 0;
    // Labels answer their alignment; 0 otherwise.
    virtual int GetLabelValue() = 0;
    // Number, amount, factor, balance and percentage entries.
    virtual bool IsValueControl() = 0;
    // Key hooks; the default lets the event go on (Skip).
    virtual void OnKeyDown(CInputEvent& event) = 0;
    virtual void OnChar(CInputEvent& event) = 0;
    // The navigation-key hook.
    virtual void OnCommand(CInputEvent& event) = 0;
    // Told when the control stops or starts being the current control.
    virtual void OnFocusChanged(bool current) = 0;
    // Text entries and pop-ups keep the TAB key.
    virtual bool WantsTab() = 0;
    // Containers arrange their children and answer true.
    virtual bool LayoutChildren() = 0;
    virtual void FitToChildren() = 0;
    virtual void AddChild(CControl* child) = 0;
    // The window's style word, 0 without a window.
    virtual long GetWindowStyle() = 0;
    virtual void Paint(CPaintContext* context) = 0;
    // Shows or hides the window to match the owner.
    virtual void SyncShown() = 0;
    // Layout hints read by groups and rows.
    virtual bool GroupHint() = 0;
    virtual int GetBorder() = 0;
    virtual bool Expands() = 0;
    virtual bool StretchesInLine() = 0;
    virtual void EmptyHook() = 0;
    // Hint and help texts (empty when none).
    virtual std::string GetHint() = 0;
    virtual std::string GetHelpText() = 0;
    virtual std::string GetDescription() = 0;
    // Forwards two values to the owner's notification.
    virtual void NotifyOwner(int a, int b) = 0;
};
