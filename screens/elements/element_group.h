// Composite elements: a bound group adds a condition and a source binding
// to the element; rows, panels, sections, distributions and periods are
// built on it. Choice groups and list boxes are in element_choice.h.
#pragma once

#include <string>

#include "screens/elements/element.h"

class CBoundGroupElement : public CScreenElement {
public:
    CBoundGroupElement() = default;
    ~CBoundGroupElement() override;

    // Each registers a value reference in the current registry; an empty
    // name does nothing.
    virtual void BindCondition(const std::string& name);
    virtual void BindSource(const std::string& name);
    // Fills options from the source; nothing here.
    virtual void FillFromSource() {}

    // Shown when a child is shown, when it has its own visibility reference
    // or no children; reports a binding when a child has one.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // True without a value reference.
    bool IsChanged() override;
    // With a view: the parent's label element.
    CScreenElement* GetLabelElement() override;
    void ReleaseBindings() override;
    // Prints the children on the group's place; a group that printed
    // nothing, or whose bound fields are all empty, leaves no trace.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

    CFieldReference* GetConditionReference() const { return m_conditionRef; }
    CFieldReference* GetSourceReference() const { return m_sourceRef; }

private:
    CFieldReference* m_conditionRef = nullptr;
    CFieldReference* m_sourceRef = nullptr;
};

// One row of a screen's grid; rows know the row before them.
class CRowElement : public CBoundGroupElement {
public:
    explicit CRowElement(CRowElement* previousRow);

    CRowElement* GetPreviousRow() const { return m_previousRow; }
    // The row kind its view passes to the control (0 plain).
    void SetRowKind(int kind);
    int GetRowKind() const;

    void DeleteChildren() override;
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // The first child that reported itself as a label while validating.
    CScreenElement* GetLabelElement() override { return m_labelElement; }
    // The first shown toggle among the children, else the previous row's.
    void ShowInstruction() override;
    // As a group; what it kept moves the print position below it.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    CScreenElement* m_labelElement = nullptr;
    CRowElement* m_previousRow;
};

// The content panel of a page.
class CPanelElement : public CBoundGroupElement {
public:
    CPanelElement();
    // Inserts the toggle as the first child at column 0 of the row reached,
    // through the cursor, which is restored afterwards.
    void PlaceChild(CScreenElement* child, CInstructionToggleElement* toggle) override;
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;
};

// A named section of items, shown while its condition holds.
class CSectionElement : public CBoundGroupElement {
public:
    CSectionElement(const std::string& name, const std::string& text);

    const std::string& GetName() const { return m_name; }
    const std::string& GetSectionText() const { return m_text; }
    // As a group, kept together on one page.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    std::string m_name;
    std::string m_text;
};

// A distribution: two balance parts that add up to the group's total.
class CBalanceGroupElement : public CBoundGroupElement {
public:
    CBalanceGroupElement(int columns, int rows);

    // Parts whose stored values no longer add up to the total are cleared
    // first; then the common group validation.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // Both parts' texts empty, or both filled and adding up to the total.
    bool ValidateText(const std::string* text) override;
    // Stores both parts' texts; true only when both stored.
    bool StoreText() override;
    // After the part was edited (or clicked: addOne), sets the other part
    // to the total minus this one (clamped to 0..total) and stores both; an
    // emptied part empties the other. False when refused.
    bool Rebalance(CScreenElement* part, bool addOne);

    // The first registered part is the first part, any later one the second.
    void RegisterPart(CScreenElement* part);
    CScreenElement* GetFirstPart() const { return m_firstPart; }
    CScreenElement* GetSecondPart() const { return m_secondPart; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }

private:
    int m_columns;
    int m_rows;
    CScreenElement* m_firstPart = nullptr;
    CScreenElement* m_secondPart = nullptr;
};

// A period of two dates: the first child is the from date, the second the
// to date.
class CPeriodGroupElement : public CBoundGroupElement {
public:
    CPeriodGroupElement(int columns, int rows);

    void AddChild(CScreenElement* child, bool append) override;
    // Both dates have a value.
    bool HasValue() override;
    // Either date changed.
    bool IsChanged() override;
    // A from date after the to date is refused with message 1002 (about
    // the from date, or no field) or 1003 (about the to date); an empty date
    // passes.
    bool ValidateText(const std::string* text) override;

    CScreenElement* GetFromElement() const { return m_from; }
    CScreenElement* GetToElement() const { return m_to; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }

private:
    int m_columns;
    int m_rows;
    CScreenElement* m_from = nullptr;
    CScreenElement* m_to = nullptr;
};
