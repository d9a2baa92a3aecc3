// The drop-down choice list of a screen and its options. Each option is a
// windowless control owned by its option element; the list keeps the
// option as the entry's client data and hands a choice to that option's
// owner view.
#pragma once

#include <string>

#include <wx/choice.h>

#include "gui/wx/controls/control_base.h"

class CListOption;

class WxControlListbox : public wxChoice, public WxControlBase {
public:
    WxControlListbox();
    // The options still alive forget the list.
    ~WxControlListbox() override;

    // An empty choice list in the creation context's parent at its position;
    // a width in columns above 0 fixes its minimum width.
    bool Create(CControlOwner* owner, int width);

    void Select() override {}
    // The owner's click when it is shown and enabled.
    bool Commit() override;
    // Delete does nothing; other keys go on.
    void OnChar(CInputEvent& event) override;

    // Appends an entry for the option; answers its index.
    int Append(const std::string& text, CListOption* option);
    // Replaces the entry's text when it differs and widens the list to the
    // widest entry (plus 25 pixels) unless its width is fixed.
    void SetEntryText(int index, const std::string& text);
    // The option of the selected entry, or null.
    CListOption* GetSelectedOption() const;
    // A dying option leaves its entry.
    void ForgetOption(int index, const CListOption* option);
    int GetWidest() const { return m_widest; }

    using wxChoice::Append;
    using wxChoice::SetLabel;

private:
    void SetColours();
    void OnChoice(wxCommandEvent& event);
    // The wheel scrolls what holds the list; it never picks a choice.
    void OnMouseWheel(wxMouseEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLookChanged(wxCommandEvent& event);

    int m_fixedWidth = 0;
    int m_widest = 0;

    wxDECLARE_CLASS(WxControlListbox);
};

class CListOption : public WxControlBase {
public:
    CListOption();
    ~CListOption() override;

    // Appends itself to the list that is the creation context's parent;
    // false when that is no list.
    bool Create(CControlOwner* owner, const std::string& text);

    // The text without its menu codes ("&" and what follows a tab) becomes
    // the entry's text.
    void SetLabel(const std::string& text) override;
    // The list selects this option's entry, or none.
    void Select() override;
    void Deselect() override;

    int GetIndex() const { return m_index; }
    WxControlListbox* GetList() const { return m_list; }
    // The list goes first.
    void ForgetList() { m_list = nullptr; }

private:
    int m_index = -1;
    WxControlListbox* m_list = nullptr;
};

// The text without "&" mnemonics and without the part after a tab.
std::string StripMenuCodes(const std::string& text);
