// The caption of a task entry: a label that paints itself with the active
// task's fill, the open-heading picture and a dotted focus rectangle, and
// activates its entry on a click, Enter or Space.
#pragma once

#include "gui/wx/controls/control_label.h"

class WxControlTask;

class WxControlTaskLabel : public WxControlLabel {
public:
    // The caption starts in the text colour of that slot.
    explicit WxControlTaskLabel(int foregroundSlot) : WxControlLabel(foregroundSlot) {}

    // The self-painting label, with the hand cursor.
    bool Create(CControlOwner* owner, int width, int alignment, int fontKind, bool ownPainting) override;
    // Posts Activate to the entry.
    bool Commit() override;
    // Enter and Space activate the entry and go on; Up and Down move to the
    // previous and next entry and end there.
    void OnChar(CInputEvent& event) override;
    void OnFocusChanged(bool current) override;
    // The caption takes the desktop's keyboard focus itself, unlike a
    // static text: the object a screen reader is told has the focus is
    // then the one that says the subject and its state.
    bool AcceptsFocus() const override { return true; }
    // The active fill, the open-heading picture, the caption and the focus
    // rectangle.
    void Paint(CPaintContext* context) override;
    // The entry that holds this caption, null when it is going.
    WxControlTask* GetTask() const;

private:
    void OnPaint(wxPaintEvent& event);
    // Ends a click the program has handled, so the toolkit does not move
    // the desktop's focus to the caption behind the program's back.
    void OnClickHandled(wxMouseEvent& event);

    wxDECLARE_CLASS(WxControlTaskLabel);
    wxDECLARE_EVENT_TABLE();
};
