// Texts and drawings of a screen: labels with their hotspots, lines,
// arrows, bitmaps and the instruction toggles that open an explanation.
#pragma once

#include <cstdint>
#include <string>

#include "screens/elements/element.h"

// Label styles.
enum LabelStyle : int32_t {
    LabelStyleScreenTitle = 0,
    LabelStyleHeading = 1,
    LabelStylePlain = 2,
    LabelStyleTitle = 3,
};

class CLabelElement : public CScreenElement {
public:
    explicit CLabelElement(int32_t style);

    int32_t GetLabelStyle() const { return m_style; }
    // The view's display width (0 fit).
    void SetWidth(int width) override;
    void SetRightAligned(bool right);
    // After adding a hotspot, the text between two "~" of the caption
    // becomes the hotspot's text and the "~" go.
    void AddChild(CScreenElement* child, bool append) override;
    bool ValidateText(const std::string* /*text*/) override { return true; }
    // A visible label with more than blanks labels the row asking for one.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // The caption at the label's place, width and alignment; a screen title
    // between two lines.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    int32_t m_style;
};

// A clickable part of a label with a target number.
class CHotspotElement : public CScreenElement {
public:
    CHotspotElement(int target, const std::string& text);

    int GetTarget() const;
};

class CLineElement : public CScreenElement {
public:
    CLineElement();

    // Clicks and child changes stop here.
    bool OnClick() override { return true; }
    bool OnChildChanged(CScreenElement* /*child*/) override { return true; }

    // Script operator 1 "-", 2 "+", 3 "/", 4 "*".
    void SetOperator(int op) { m_operator = op; }
    int GetOperator() const { return m_operator; }
    // Length in columns; 0 not given.
    void SetLength(int columns) { m_length = columns; }
    int GetLength() const { return m_length; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool IsHorizontal() const { return m_horizontal; }
    // Script line style 1 ".", 2 "-", 3 "-.", 4 "-..".
    void SetLineStyle(int style) { m_lineStyle = style; }
    int GetLineStyle() const { return m_lineStyle; }
    // The line, when visible.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    bool m_horizontal = true;
    int m_operator = 0;
    int m_length = 0;
    int m_lineStyle = 0;
};

class CArrowElement : public CScreenElement {
public:
    CArrowElement();

    // Clicks and child changes stop here.
    bool OnClick() override { return true; }
    bool OnChildChanged(CScreenElement* /*child*/) override { return true; }

    void SetVertical(bool vertical) { m_vertical = vertical; }
    bool IsVertical() const { return m_vertical; }
    // The point the arrow points to (absolute column and row); -1 none.
    void SetTargetPoint(int column, int row) {
        m_targetColumn = column;
        m_targetRow = row;
    }
    int GetTargetColumn() const { return m_targetColumn; }
    int GetTargetRow() const { return m_targetRow; }
    // The arrow to its target point, when visible.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    bool m_vertical = false;
    int m_targetColumn = -1;
    int m_targetRow = -1;
};

// A picture; its text is the bitmap file name.
class CBitmapElement : public CScreenElement {
public:
    CBitmapElement();

    bool OnClick() override { return true; }
    bool OnChildChanged(CScreenElement* /*child*/) override { return true; }
};

// The toggle beside an element that opens and closes its explanation in the
// main window's explanation window. The explanation text is the item named
// by the key in section "TOP" of the explanations archive.
class CInstructionToggleElement : public CScreenElement {
public:
    CInstructionToggleElement();
    // Closes the explanation window when it shows this toggle, and tells
    // the owner element that its toggle is gone.
    ~CInstructionToggleElement() override;

    void SetExplainedElement(CScreenElement* element) { m_explained = element; }
    CScreenElement* GetExplainedElement() const { return m_explained; }
    // A copy of a non-empty key; the empty text leaves none.
    void SetExplanationKey(const std::string& key);
    // With rebuild and a key, the key becomes "<key>.iNN" of the old key.
    void SetExplanationNumber(int number, bool rebuild = false);
    int GetExplanationNumber() const { return m_number; }
    // The key; without one, "<screen>.iNN" of the top container's screen
    // page and the number, kept for later calls. Empty when neither exists.
    std::string GetExplanationKey();
    // The element that created the toggle (whose toggle it is).
    void SetOwnerElement(CScreenElement* owner) { m_owner = owner; }
    CScreenElement* GetOwnerElement() const { return m_owner; }

    // Shows the view (which decides for itself) and answers false.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // The toggle keeps its place.
    void SetColumn(int /*column*/) override {}
    // Opens the explanation (or closes it when it shows this toggle); false
    // without an explanation window.
    bool OnClick() override;

private:
    CScreenElement* m_explained = nullptr;
    CScreenElement* m_owner = nullptr;
    std::string m_key;
    int m_number = 0;
};
