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
    // Enter and Space activate the entry, Up and Down move to the previous
    // and next entry; the key always goes on.
    void OnChar(CInputEvent& event) override;
    void OnFocusChanged(bool current) override;
    // The active fill, the open-heading picture, the caption and the focus
    // rectangle.
    void Paint(CPaintContext* context) override;
    // The entry that holds this caption, null when it is going.
    WxControlTask* GetTask() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_CLASS(WxControlTaskLabel);
};
