// The views of the element kinds: each creates the control of its kind
// through the GUI system; groups move the focus among their children.
// Input views are in view_input.h, task views in view_task.h.
#pragma once

#include <string>

#include "screens/elements/view.h"

// Pages, tool bars and groups: taking the focus gives it to the view
// recorded when the focus last left the group for another pane, else to the
// first focusable element inside (searched once and remembered).
class CGroupFocusView : public CElementView {
public:
    explicit CGroupFocusView(CScreenElement* element) : CElementView(element) {}

    bool CanFocus() override;
    bool TakeFocus() override;
    // Keeps the view to give the focus to when the group takes it again.
    void RecordFocus(CElementView* view) { m_focusView = view; }
    // Forgets the remembered view.
    void ForgetFirstFocus() { m_focusView = nullptr; }

private:
    // A view, not an element: a view that went with its element is told
    // by IsLiveView.
    CElementView* m_focusView = nullptr;
};

// Screen pages (content) and the task list page (menu).
class CPageView : public CGroupFocusView {
public:
    CPageView(CScreenElement* element, bool menu) : CGroupFocusView(element), m_menu(menu) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    bool m_menu;
};

class CPanelView : public CElementView {
public:
    explicit CPanelView(CScreenElement* element) : CElementView(element) {}
    bool CanFocus() override { return false; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class CRowView : public CCaptionedView {
public:
    explicit CRowView(CScreenElement* element) : CCaptionedView(element) {}
    // Always passed to the control.
    void Show() override;
    void Hide() override;
    void SetRowKind(int kind) { m_rowKind = kind; }
    int GetRowKind() const { return m_rowKind; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    int m_rowKind = 0;
};

// Balance and period groups; radio groups move among their options.
class CGroupView : public CElementView {
public:
    CGroupView(CScreenElement* element, bool radio) : CElementView(element), m_radio(radio) {}
    // 0 and 1 the previous focusable child, 2 and 3 the next (wrapping),
    // once the current view committed.
    bool ArrowMove(int code) override;

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
    // Moves to the child an arrow key found: here it takes the focus.
    virtual bool ArrowTo(CScreenElement* target);

private:
    bool m_radio;
};

class CListBoxView : public CElementView {
public:
    explicit CListBoxView(CScreenElement* element) : CElementView(element) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class COptionView : public CCaptionedView {
public:
    explicit COptionView(CScreenElement* element) : CCaptionedView(element) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class CLabelView : public CCaptionedView {
public:
    explicit CLabelView(CScreenElement* element, int fontKind) : CCaptionedView(element), m_fontKind(fontKind) {}
    void SetWidth(int width) { m_width = width; }
    int GetWidth() const { return m_width; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    int GetAlignment() override { return m_alignment; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    int m_fontKind;
    int m_width = 0;
    int m_alignment = 0;
};

// A region of its label: no window of its own.
class CHotspotView : public CElementView {
public:
    CHotspotView(CScreenElement* element, int target) : CElementView(element), m_target(target) {}
    int GetLinkTarget() override { return m_target; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    int m_target;
};

// Check boxes, radio options and buttons run their element's click.
class CClickView : public CCaptionedView {
public:
    explicit CClickView(CScreenElement* element) : CCaptionedView(element) {}
    bool OnClickedFocus() override;
};

class CCheckBoxView : public CClickView {
public:
    explicit CCheckBoxView(CScreenElement* element) : CClickView(element) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class CRadioView : public CClickView {
public:
    explicit CRadioView(CScreenElement* element) : CClickView(element) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class CInstructionView : public CCaptionedView {
public:
    explicit CInstructionView(CScreenElement* element) : CCaptionedView(element) {}
    CControl* GetAnchorControl() override;

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class CLineView : public CElementView {
public:
    explicit CLineView(CScreenElement* element) : CElementView(element) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class CArrowView : public CElementView {
public:
    explicit CArrowView(CScreenElement* element) : CElementView(element) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

class CBitmapView : public CElementView {
public:
    explicit CBitmapView(CScreenElement* element) : CElementView(element) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

// Buttons: the caption by button code; a bound button shows its value as
// selected or not.
class CButtonView : public CClickView {
public:
    explicit CButtonView(CScreenElement* element) : CClickView(element) {}
    void RefreshCaption() override;
    // A send button: the declaration it makes.
    std::string GetSpokenDescription() override;

protected:
    CControl* CreateControl(CGuiSystem& gui) override;
};

// The fixed caption of a button code; null for codes that use the
// element's own text.
const char* ButtonCaption(int code);
