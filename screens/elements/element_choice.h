// Choices: the radio group with its options, the list box with its
// options, and the check box.
#pragma once

#include <string>

#include "screens/elements/element_group.h"

class CRadioOptionElement;
class COptionElement;

// A choice group shown as radio options; its value is the chosen option's.
class CRadioGroupElement : public CBoundGroupElement {
public:
    // The cursor limits are raised to at least 64 columns and 50 rows.
    CRadioGroupElement(int columns, int rows);

    // Appends a radio option per source line while the condition holds.
    void FillFromSource() override;
    // A clicked option: stores its value and fires Click on the group; a
    // refused value shows the stored choice again. The option takes the
    // focus either way.
    bool OnChildChanged(CScreenElement* child) override;
    // The typed character chooses the next option (after from, wrapping)
    // whose caption marks it with "&"; true when one was found.
    bool ChooseByKey(CRadioOptionElement* from, int character);
    // Stores the empty choice (one blank) and deselects every option.
    bool ClearChoice();
    // Chooses the option as a click on it does; the chosen option only
    // takes the focus.
    bool Choose(CRadioOptionElement* option);
    // The bound value the options compare with.
    std::string GetChosenValue();
    // The option that stands for the group in the Tab order: the chosen
    // one, else the first; null when no option can take the focus.
    CScreenElement* TabStopOption();

    // The group is one Tab stop: searches that enter it find its stop
    // option, searches from an option leave it.
    CScreenElement* FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) override;
    CScreenElement* FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) override;
    CScreenElement* FindLastDescendant(ElementTest stop) override;

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }

private:
    int m_columns;
    int m_rows;
};

// One option of a radio group.
class CRadioOptionElement : public CScreenElement {
public:
    CRadioOptionElement();

    // The value stored when the option is chosen (the script's key
    // character, or the value part of a source line).
    void SetValue(const std::string& value) { m_value = value; }
    const std::string& GetValue() const { return m_value; }
    // The second text passed to the control.
    void SetSecondText(const std::string& text) { m_secondText = text; }
    const std::string& GetSecondText() const { return m_secondText; }
    // The option's number from the script (0 none).
    void SetNumber(int number) { m_number = number; }
    int GetNumber() const { return m_number; }
    // The caption of the chosen option, when visible.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    std::string m_value;
    std::string m_secondText;
    int m_number = 0;
};

// A drop-down list (and the choice group in screen-reader mode).
class CListBoxElement : public CBoundGroupElement {
public:
    CListBoxElement(int columns, int rows);

    // Stores both and raises the cursor limits to at least 64 and 50.
    void SetSize(int columns, int rows);
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    // Not passed on.
    bool OnClick() override { return true; }

    // Appends an option per source line while the condition holds.
    void FillFromSource() override;
    // A chosen option: stores its value and selects it; a refused value
    // shows the stored choice again.
    bool OnChildChanged(CScreenElement* child) override;
    // Stores the empty choice (one blank), deselects the option and
    // focuses the list.
    bool ClearChoice(COptionElement* option);
    std::string GetChosenValue();

private:
    int m_columns = 0;
    int m_rows = 0;
};

// One option of a list box.
class COptionElement : public CScreenElement {
public:
    COptionElement();
    // The caption of the chosen option, when visible.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

    void SetValue(const std::string& value) { m_value = value; }
    const std::string& GetValue() const { return m_value; }

private:
    std::string m_value;
};

// A yes/no box; bold for the script's "icheck bold".
class CCheckBoxElement : public CScreenElement {
public:
    explicit CCheckBoxElement(bool bold);

    // Stores the negation of the bound truth; the box then takes the focus.
    bool OnClick() override;

    void SetWidth(int width) override { m_width = width; }
    int GetWidth() const { return m_width; }
    bool IsBold() const { return m_bold; }
    // Counts as bound (and filled with a value); the caption when ticked.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    bool m_bold;
    int m_width = 0;
};
