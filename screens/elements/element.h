// A node of a screen, task list, pop-up or print layout: owns its children,
// its view, its layout cursor, up to four field references into the
// document, the messages about it and its event actions. The script parser
// builds trees of these; the derived kinds add controls, values and
// behaviour. Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/pointer_list.h"
#include "screens/elements/element_layout_cursor.h"

class CElementView;
class CEventList;
class CFieldReference;
class CInstructionToggleElement;
class CMessageList;
class CPrintDocument;

// ScreenEvent codes fired on elements.
enum ScreenEvent : int {
    ScreenEventSave = 1,
    ScreenEventOkay = 2,
    ScreenEventInit = 3,
    ScreenEventLeave = 4,
    ScreenEventCancel = 5,
    ScreenEventInfo = 6,
    ScreenEventClick = 7,
    ScreenEventKillFocus = 8,
    ScreenEventSetFocus = 9,
    // The accept hook of a screen's content.
    ScreenEventAccept = 10,
};

class CScreenElement;
using ElementList = CPointerList<CScreenElement>;
// A test on an element used by the tree searches.
using ElementTest = bool (*)(CScreenElement* element);

class CScreenElement {
public:
    CScreenElement();
    // Clears the top container's running element when it is this one,
    // leaves the parent, deletes children, view, cursor, references and lists.
    virtual ~CScreenElement();
    CScreenElement(const CScreenElement&) = delete;
    CScreenElement& operator=(const CScreenElement&) = delete;

    // ---- Tree.
    // Appends (or puts in front); the child takes this element's cursor
    // place and colour when it has a cursor.
    virtual void AddChild(CScreenElement* child, bool append);
    virtual bool HasChildren() const;
    // Null until the first child is added.
    virtual ElementList* GetChildren();
    // Deletes every child, the view's control, resets the cursor, and
    // empties the event list and the message list.
    virtual void DeleteChildren();
    // Creates the view's control, then the children's and the message
    // list's; false once the GUI system reports a last error.
    virtual bool CreateControls();
    // Destroys the controls made by CreateControls, the children's first;
    // the elements and their views stay, to be given new controls.
    void DestroyControls();
    // Marks the caption stale and refreshes every child.
    virtual void Refresh();
    // Shown and enabled state after a recalculation; labelElement, when
    // given, receives the first element that can label a row.
    virtual bool Validate(bool* hasBinding, CScreenElement** labelElement);
    // Queues the messages that apply; true when one was raised that stops.
    virtual bool RaiseMessages();
    // Fires the event on the children, then on the own event list.
    virtual bool FireEvent(int code);
    virtual bool IsVisible();
    virtual bool IsEnabled();
    virtual bool HasValue();
    virtual bool IsChanged();
    // Hides every child's subtree, then the own view.
    virtual void HideAll();
    // Clicks the own shown instruction toggle, else asks the parent.
    virtual void ShowInstruction();
    // The own view, else the nearest ancestor's.
    virtual CElementView* GetView();
    // The element that labels this one; none here.
    virtual CScreenElement* GetLabelElement();
    // Created on first use.
    virtual CLayoutCursor* GetLayoutCursor();
    virtual void SetColumn(int column);
    virtual int GetColumn() const;
    virtual void SetColour(int32_t kind, uint32_t value);

    // ---- Settings only input fields keep.
    virtual void SetDecimals(int decimals);
    virtual void SetMaxLength(int maxLength);
    virtual void SetCharClass(int charClass);
    virtual void SetWidth(int width);

    virtual void SetExplanationIndex(int32_t index);
    // The own index when not 0; else the parent's when askParent; else -1.
    virtual int32_t GetExplanationIndex(bool askParent);
    virtual void SetStyle(uint8_t style);
    virtual uint8_t GetStyle() const;

    // ---- Clicks, values and storing.
    // Tells the element itself that a child changed.
    virtual bool OnClick();
    // Buttons of the commit bar and the tool bar; true here.
    virtual bool OnButton(int code);
    // Passed up; true at a root.
    virtual bool OnChildChanged(CScreenElement* child);
    // Checks a text (null: the element's current text); passed up here.
    virtual bool ValidateText(const std::string* text);
    // ValidateText without a text.
    virtual bool StoreText();

    // ---- Focus and traversal.
    // Gives the focus to the next (previous) element that can take it.
    virtual CScreenElement* FocusNext(CScreenElement* from);
    virtual CScreenElement* FocusPrevious(CScreenElement* from);
    // Depth-first searches in display order.
    virtual CScreenElement* FindNext(CScreenElement* from, ElementTest accept, ElementTest skip);
    virtual CScreenElement* FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip);
    virtual CScreenElement* FindNextWrapping(CScreenElement* from, ElementTest accept, ElementTest skip);
    virtual CScreenElement* FindPreviousWrapping(CScreenElement* from, ElementTest accept, ElementTest skip);
    // The last child, and down into its last descendant unless stop holds.
    virtual CScreenElement* FindLastDescendant(ElementTest stop);
    // With a child: whether it is the first (last) child; without: whether
    // this element is its parent's first (last) child (true at a root).
    virtual bool IsFirstChild(CScreenElement* child);
    virtual bool IsLastChild(CScreenElement* child);
    // With an element: whether it lies below this one; without: whether
    // this element has a parent.
    virtual bool Contains(CScreenElement* element);

    // ---- Printing, resets, bindings.
    // Prints on the print page; nothing here (false).
    virtual bool Print(CPrintDocument* printer, int* boundCount, int* filledCount);
    // Resets every child.
    virtual void Reset();
    // Unsubscribes and drops the four references.
    virtual void ReleaseBindings();
    // Created on first use with this element as parent.
    virtual CMessageList* GetMessageList();
    virtual CInstructionToggleElement* CreateInstructionToggle();
    virtual CInstructionToggleElement* GetInstructionToggle();
    // Places a toggle made by a descendant: each level passes it up with
    // its row moved by the row of the child it comes from.
    virtual void PlaceChild(CScreenElement* child, CInstructionToggleElement* toggle);
    // Created on first use with this element as parent.
    virtual CEventList* GetEventList();

    // ---- Bindings by name in the current field registry.
    // An empty name does nothing.
    void BindValue(const std::string& name);
    void BindVisibility(const std::string& name);
    void BindEnabled(const std::string& name);
    // Registers under "RECALC" when the text holds "@@", then sets the
    // view's caption.
    void SetText(const std::string& text);
    // The view's caption; empty without a view.
    std::string GetViewCaption();
    // Stores a text through the value reference.
    bool StoreThroughReference(const std::string& text, bool notifyParent);
    // Stores a yes/no value through the value reference.
    bool SetBoolean(bool value, bool notifyParent);
    // The value (enabled) reference of this element or the nearest
    // ancestor that has one.
    CFieldReference* FindBoundAncestor();
    CFieldReference* FindEnabledAncestor();
    void SetLabelText(const std::string& text);
    // The own label text, else the caption of the nearest ancestor's label
    // element.
    std::string GetLabelText();
    // The label element whose caption GetLabelText answers; null when the
    // element has a label text of its own or no ancestor has a label.
    CScreenElement* FindLabelSource();
    // Asks the control to redraw.
    void RefreshControl();

    // ---- Plain accessors.
    CScreenElement* GetParent() const { return m_parent; }
    CElementView* GetOwnView() const { return m_view.get(); }
    int GetRow() const { return m_row; }
    void SetRow(int row) { m_row = row; }
    int32_t GetColourKind() const { return m_colourKind; }
    uint32_t GetColourValue() const { return m_colourValue; }
    bool IsBoundToRule() const { return m_boundToRule; }
    bool HasLayoutCursor() const { return m_cursor != nullptr; }
    CFieldReference* GetValueReference() const { return m_valueRef; }
    CFieldReference* GetVisibilityReference() const { return m_visibilityRef; }
    CFieldReference* GetEnabledReference() const { return m_enabledRef; }
    CFieldReference* GetRecalcReference() const { return m_recalcRef; }
    CMessageList* FindMessageList() const { return m_messages.get(); }
    CEventList* FindEventList() const { return m_events.get(); }
    // Null when none was set.
    const std::string* GetOwnLabelText() const { return m_labelText.get(); }
    // Called by a dying instruction toggle of this element.
    void ForgetInstructionToggle() { m_toggle = nullptr; }
    // Number of children (0 without a list).
    int GetChildCount() const;

    // Searches: the view can take the focus; there is no view or it is
    // not shown; there is a view and it is not shown.
    static bool CanTakeFocus(CScreenElement* element);
    static bool IsNotShown(CScreenElement* element);
    static bool IsHiddenView(CScreenElement* element);

protected:
    // The element's view; a kind's constructor sets it.
    void SetView(std::unique_ptr<CElementView> view);
    // Replaces the own value reference (a composite's part bindings use the
    // registry directly).
    void SetValueReference(CFieldReference* reference);
    // Drops the child from the list without deleting it.
    void DetachChild(CScreenElement* child);
    // Deletes the children and their list only.
    void DeleteChildList();
    // Everything a page must let go of while its registry still exists:
    // children, message list, event list, toggle and bindings.
    void DeleteOwnedParts();

    // Registers the RECALC subscription anew.
    void BindRecalc();
    // Unsubscribes from the reference and forgets it.
    void ReleaseReference(CFieldReference*& reference);

private:
    bool m_boundToRule = false;
    std::unique_ptr<CElementView> m_view;
    CScreenElement* m_parent = nullptr;
    std::unique_ptr<ElementList> m_children;
    std::unique_ptr<CLayoutCursor> m_cursor;
    int m_column = 0;
    int m_row = 0;
    int32_t m_colourKind = ColourKindNone;
    uint32_t m_colourValue = 0;
    int32_t m_explanationIndex = 0;
    uint8_t m_style = 0;
    CFieldReference* m_valueRef = nullptr;
    CFieldReference* m_visibilityRef = nullptr;
    CFieldReference* m_enabledRef = nullptr;
    CFieldReference* m_recalcRef = nullptr;
    std::unique_ptr<CMessageList> m_messages;
    std::unique_ptr<CEventList> m_events;
    // Owned, but it lives in the children of the panel that placed it.
    CInstructionToggleElement* m_toggle = nullptr;
    std::unique_ptr<std::string> m_labelText;
    // Counts DeleteChildren runs, so an event dispatch notices a rebuild.
    unsigned m_childGeneration = 0;
};
