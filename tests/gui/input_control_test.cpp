// Text and amount entries on real windows, typed into through the X
// server: TAB commits and shows the display form, the minus key toggles
// the sign without typing a "-", and an amount commits by itself a second
// after the last key, dropping its messages.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include "core/text/message_queue.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/control_ivalue.h"
#include "gui/wx/controls/control_value.h"
#include "gui/wx/controls/entry_notice.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "support/number_owner.h"

namespace {

// The window that holds the entries, connected to the program's event
// handler as a screen's group is.
class HolderPanel : public wxPanel, public WxControlBase {
public:
    explicit HolderPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY), WxControlBase(this, true) {}
};

class InputControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        ResetDisplaySettingsForTesting();
        ResetMessageQueue();
        CreateGuiSystem();
        frame = new wxFrame(nullptr, wxID_ANY, "Invoer", wxPoint(0, 0), wxSize(600, 300));
        panel = new HolderPanel(frame);
        panel->wxPanel::Show();
        GetGuiSystem()->GetCreationContext()->SetParent(panel);
        frame->Show();
        frame->Raise();
        Pump(200);
    }

    void TearDown() override {
        DiscardMessages();
        frame->Destroy();
        Pump(50);
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        ResetDisplaySettingsForTesting();
    }

    // An entry at a grid row, shown, bound to the owner.
    template <typename Entry>
    Entry* Place(CControl* control, NumberOwner& owner, int row) {
        auto* entry = dynamic_cast<Entry*>(control);
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        owner.control = control;
        control->Show();
        entry->SetPosition(wxPoint(100, 10 + row * 40));
        return entry;
    }

    // Clicks into the entry, so that the X focus is on the window, and
    // makes it the program's current control.
    void Focus(WxControlIText* entry) {
        wxUIActionSimulator sim;
        sim.MouseMove(entry->GetScreenPosition() + wxPoint(4, 4));
        sim.MouseClick();
        Pump(150);
        SetFocusControl(entry, true);
        Pump(100);
    }

    void Type(const char* keys) {
        wxUIActionSimulator sim;
        sim.Text(keys);
        Pump(150);
    }

    void Key(int key, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        Pump(150);
    }

    // Owners outlive the windows, which tell them when they go.
    NumberOwner& Owner(int integerDigits, int decimals, bool negativeAllowed = true) {
        owners.push_back(std::make_unique<NumberOwner>(integerDigits, decimals, negativeAllowed));
        return *owners.back();
    }

    static std::string Shown(WxControlIText* entry) { return FromWxString(entry->GetValue()); }

    std::vector<std::unique_ptr<NumberOwner>> owners;
    wxFrame* frame = nullptr;
    HolderPanel* panel = nullptr;
};

TEST_F(InputControlTest, TabCommitsTheTextAndShowsTheAmountInItsDisplayForm) {
    NumberOwner& textOwner = Owner(0, 0);
    NumberOwner& amountOwner = Owner(5, 2);
    WxGuiSystem* gui = WxGuiSystem::Get();
    auto* text = Place<WxControlIText>(gui->CreateTextEntry(&textOwner, 20, 20, 0), textOwner, 0);
    auto* amount = Place<WxControlIValue>(gui->CreateAmountEntry(&amountOwner, 9, 10, true), amountOwner, 1);
    ASSERT_TRUE(text && amount);
    textOwner.afterTab = [&](bool) {
        SetFocusControl(amount, true);
    };
    amountOwner.afterTab = [&](bool) {
        SetFocusControl(text, true);
    };

    Focus(text);
    Type("Jansen");
    EXPECT_EQ(Shown(text), "Jansen");
    EXPECT_TRUE(text->IsModified());
    // A plain text entry never runs the idle commit; nothing is stored yet.
    EXPECT_FALSE(text->IsCommitTimerRunning());
    EXPECT_TRUE(textOwner.committed.empty());

    Key(WXK_TAB);
    ASSERT_EQ(textOwner.committed, std::vector<std::string>{"Jansen"});
    EXPECT_EQ(GetFocusControl(), static_cast<CControl*>(amount));

    // The thousands dot comes while typing; "." types the comma.
    Type("1234.5");
    EXPECT_EQ(Shown(amount), "1.234,5");
    Key(WXK_TAB);
    ASSERT_EQ(amountOwner.committed, std::vector<std::string>{"1.234,5"});
    EXPECT_EQ(Shown(amount), "1.234,50");
    EXPECT_FALSE(amount->IsModified());
    EXPECT_EQ(GetFocusControl(), static_cast<CControl*>(text));
}

TEST_F(InputControlTest, MinusTogglesTheSignWithoutTypingIt) {
    NumberOwner& owner = Owner(5, 2);
    NumberOwner& positiveOwner = Owner(5, 2, false);
    WxGuiSystem* gui = WxGuiSystem::Get();
    auto* amount = Place<WxControlIValue>(gui->CreateAmountEntry(&owner, 9, 10, true), owner, 0);
    auto* positive = Place<WxControlIValue>(gui->CreateAmountEntry(&positiveOwner, 9, 10, false), positiveOwner, 1);
    ASSERT_TRUE(amount && positive);

    Focus(amount);
    Type("12");
    Key('-');
    EXPECT_EQ(Shown(amount), "-12");
    EXPECT_TRUE(amount->IsModified());
    Key(WXK_NUMPAD_SUBTRACT);
    EXPECT_EQ(Shown(amount), "12");
    Key('-');
    Type("5,75");
    EXPECT_EQ(Shown(amount), "-125,75");
    // A third decimal and a second comma are refused.
    Type("9,");
    EXPECT_EQ(Shown(amount), "-125,75");

    // Where negatives are not allowed the key is refused, and a note under
    // the entry says so: with the beep alone, on a desktop without sound,
    // "-5000" looked like 5.000 accepted as typed.
    Focus(positive);
    EXPECT_EQ(ShownEntryNotice(), std::string());
    Type("-5000");
    EXPECT_EQ(Shown(positive), "5.000");
    EXPECT_EQ(ShownEntryNotice(), "Hier kunt u geen negatief getal invullen.\nHet minteken is weggelaten.");
}

// In an amount of whole euros what is typed after a decimal comma never
// counts as euros: it is left out, typed or pasted, and a note under the
// entry says so, for a desktop without sound. The thousands dot still
// groups, and another key ends the leaving out.
TEST_F(InputControlTest, AWholeEuroAmountLeavesOutCentsAndSaysSo) {
    NumberOwner& owner = Owner(9, 0);
    NumberOwner& nextOwner = Owner(0, 0);
    WxGuiSystem* gui = WxGuiSystem::Get();
    auto* amount = Place<WxControlIValue>(gui->CreateAmountEntry(&owner, 11, 12, false), owner, 0);
    auto* next = Place<WxControlIText>(gui->CreateTextEntry(&nextOwner, 20, 20, 0), nextOwner, 1);
    ASSERT_TRUE(amount && next);
    owner.afterTab = [&](bool) {
        SetFocusControl(next, true);
    };
    const std::string notice = "Dit bedrag vult u in hele euro's in.\nDe cijfers achter de komma zijn weggelaten.";
    struct Case {
        const char* typed;
        const char* shown;
        bool told;
    } const cases[] = {
        {"1.500", "1.500", false},
        {"2500,50", "2.500", true},
        {"30000,55", "30.000", true},
        {"1.500,00", "1.500", true},
    };
    Focus(amount);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        amount->ChangeValue("");
        Type(c.typed);
        EXPECT_EQ(Shown(amount), c.shown);
        EXPECT_EQ(ShownEntryNotice(), c.told ? notice : std::string());
    }
    Key(WXK_TAB);
    ASSERT_FALSE(owner.committed.empty());
    EXPECT_EQ(owner.committed.back(), "1.500");
    // Another key ends the leaving out; the note goes with the focus.
    Focus(amount);
    amount->ChangeValue("");
    Type("7,5");
    EXPECT_EQ(ShownEntryNotice(), notice);
    Key(WXK_END);
    Type("9");
    EXPECT_EQ(Shown(amount), "79");
    Type(",");
    Key(WXK_TAB);
    PumpUntilQuiet(400);
    EXPECT_EQ(ShownEntryNotice(), std::string());
    // So does leaving the entry: back in it, with the caret at the end where
    // the comma was refused, a digit counts again.
    SetFocusControl(amount, true);
    Pump(100);
    Type("3");
    EXPECT_EQ(Shown(amount), "793");

    // Pasted cents are left out as well, and told.
    Focus(amount);
    amount->ChangeValue("");
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("2500,50"));
    wxTheClipboard->Close();
    Key('V', wxMOD_CONTROL);
    Pump(150);
    EXPECT_EQ(Shown(amount), "2.500");
    EXPECT_EQ(ShownEntryNotice(), notice);

    // The note may stand over the next question: a click on it puts it away.
    wxWindow* note = nullptr;
    for (wxWindow* child : frame->GetChildren())
        if (dynamic_cast<wxPopupWindow*>(child) && child->IsShown()) note = child;
    ASSERT_NE(note, nullptr);
    EXPECT_GT(note->GetScreenPosition().y, amount->GetScreenRect().GetBottom()) << "the note is not under the entry";
    wxUIActionSimulator sim;
    sim.MouseMove(note->GetScreenRect().GetLeftTop() + wxPoint(8, 8));
    sim.MouseClick();
    PumpUntilQuiet(300);
    EXPECT_EQ(ShownEntryNotice(), std::string());
}

// A letter or sign typed or pasted into a number is refused with a note
// under the entry, never dropped with only a beep: on a desktop without
// sound "28OOO" (the letter O) stood as 28 and hours "1OO" as 1.
TEST_F(InputControlTest, ALetterInANumberIsRefusedWithANote) {
    NumberOwner& amountOwner = Owner(9, 0);
    NumberOwner& countOwner = Owner(3, 0);
    WxGuiSystem* gui = WxGuiSystem::Get();
    auto* amount = Place<WxControlIValue>(gui->CreateAmountEntry(&amountOwner, 11, 12, false), amountOwner, 0);
    auto* count = Place<WxControlIText>(gui->CreateNumberEntry(&countOwner, 3, 4), countOwner, 1);
    ASSERT_TRUE(amount && count);
    const std::string notice = "Hier kunt u alleen cijfers invullen.\nWat geen cijfer is, is weggelaten.";
    struct Case {
        WxControlIText* entry;
        const char* text;
        bool pasted;
        const char* shown;
    } const cases[] = {
        {amount, "28OOO", false, "28"},
        {amount, "28OOO", true, "28"},
        {count, "1OO", false, "1"},
        {count, "1OO", true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.pasted ? " pasted" : " typed") +
                     (c.entry == amount ? " into the amount" : " into the count"));
        // The note of the case before goes with the focus.
        Focus(c.entry == amount ? count : amount);
        Pump(300);
        Focus(c.entry);
        c.entry->ChangeValue("");
        ASSERT_EQ(ShownEntryNotice(), std::string());
        if (c.pasted) {
            ASSERT_TRUE(wxTheClipboard->Open());
            wxTheClipboard->SetData(new wxTextDataObject(c.text));
            wxTheClipboard->Close();
            Key('V', wxMOD_CONTROL);
        } else {
            Type(c.text);
        }
        EXPECT_EQ(Shown(c.entry), c.shown);
        EXPECT_EQ(ShownEntryNotice(), notice);
    }
    // A digit the count has no room for is told as well.
    Focus(amount);
    Pump(300);
    Focus(count);
    count->ChangeValue("");
    Type("1000");
    EXPECT_EQ(Shown(count), "100");
    EXPECT_EQ(ShownEntryNotice(), "Hier passen niet meer cijfers.\nHet cijfer is weggelaten.");
}

// A letter without a form in the program's alphabet (Windows-1252) reaches
// the owner as its plain letter and is counted, so that the element can say
// so; the field keeps what was typed until the program shows the adjusted
// text, even one equal to the label already read. The euro sign has a form.
TEST_F(InputControlTest, ALetterOutsideTheAlphabetIsCountedAndShownAdjusted) {
    NumberOwner& owner = Owner(0, 0);
    auto* text = Place<WxControlIText>(WxGuiSystem::Get()->CreateTextEntry(&owner, 30, 30, 0), owner, 0);
    ASSERT_TRUE(text);
    Focus(text);
    ASSERT_TRUE(TypeCharacter(U'\u0141'));
    Type("ukasz ");
    ASSERT_TRUE(TypeCharacter(U'\u20AC'));
    EXPECT_EQ(text->GetValue(), wxString::FromUTF8("\xC5\x81ukasz \xE2\x82\xAC"));
    EXPECT_EQ(text->GetLabel(), "Lukasz \x80");
    EXPECT_EQ(text->CountAdjustedCharacters(), 1);

    text->SetLabel("Lukasz \x80");
    EXPECT_EQ(text->GetValue(), wxString::FromUTF8("Lukasz \xE2\x82\xAC"));
    EXPECT_EQ(text->CountAdjustedCharacters(), 0);
}

TEST_F(InputControlTest, IdleCommitStoresDropsItsMessagesAndStaysModified) {
    NumberOwner& owner = Owner(5, 2);
    WxGuiSystem* gui = WxGuiSystem::Get();
    auto* amount = Place<WxControlIValue>(gui->CreateAmountEntry(&owner, 9, 10, true), owner, 0);
    ASSERT_TRUE(amount);
    owner.afterTab = [&](bool) {
    };

    Focus(amount);
    ASSERT_TRUE(wxTheApp->IsActive()) << "the window did not get the X focus";
    Type("42");
    EXPECT_TRUE(amount->IsCommitTimerRunning());
    // An arrow key stops the timer without a commit.
    Key(WXK_LEFT);
    EXPECT_FALSE(amount->IsCommitTimerRunning());
    Pump(1300);
    EXPECT_TRUE(owner.committed.empty());

    owner.commitMessage = "Het bedrag is te hoog.";
    Key(WXK_END);
    Type("0");
    EXPECT_TRUE(amount->IsCommitTimerRunning());
    Pump(1300);
    ASSERT_EQ(owner.committed, std::vector<std::string>{"420"});
    // No message is shown or kept; the value comes again at TAB.
    EXPECT_EQ(PendingMessageCount(), 0);
    EXPECT_TRUE(amount->IsModified());
    owner.commitMessage.clear();
    Key(WXK_TAB);
    EXPECT_EQ(owner.committed, (std::vector<std::string>{"420", "420"}));
}

// A paste longer than the entry takes goes in as typing does: what fits
// replaces the selection, the rest is cut off with a beep; the old text is
// not lost for nothing.
TEST_F(InputControlTest, AnOverlongPasteTakesWhatFitsAsTypingDoes) {
    NumberOwner& owner = Owner(0, 0);
    auto* text = Place<WxControlIText>(WxGuiSystem::Get()->CreateTextEntry(&owner, 35, 30, 0), owner, 0);
    ASSERT_TRUE(text);
    const std::string pasted = "Van den Bergh-Oppenheimer tot Walderveen en Zonnebloem";  // 54
    const std::string room = pasted.substr(0, 35);
    struct Case {
        const char* what;
        std::string before;
        bool selectAll;
        long caret;
        std::string after;
    } const cases[] = {
        {"over the selected old value", "Jansen", true, 0, room},
        {"at the end of a text", "Jansen", false, 6, "Jansen" + pasted.substr(0, 29)},
        {"into a full entry", room, false, 3, room},
    };
    Focus(text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text->ChangeValue(ToWxString(c.before));
        if (c.selectAll) {
            text->SelectAll();
        } else {
            text->SetInsertionPoint(c.caret);
        }
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(ToWxString(pasted)));
        wxTheClipboard->Close();
        Key('V', wxMOD_CONTROL);
        Pump(150);
        EXPECT_EQ(Shown(text), c.after);
    }
    // Ten thousand characters are no different.
    text->ChangeValue("Jansen");
    text->SelectAll();
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(wxString('x', 10000)));
    wxTheClipboard->Close();
    Key('V', wxMOD_CONTROL);
    Pump(150);
    EXPECT_EQ(Shown(text), std::string(35, 'x'));
    EXPECT_TRUE(text->IsModified());
}

// A text dropped onto an amount, digits or postcode entry goes through the
// entry's paste rules where it is dropped, as Control+V there does: the
// figure it holds, or nothing, and the note. A name or a PIN takes a drop
// as the toolkit gives it.
TEST_F(InputControlTest, ADropTakesWhatAPasteTakesAtThePlaceDropped) {
    WxGuiSystem* gui = WxGuiSystem::Get();
    NumberOwner& amountOwner = Owner(5, 2);
    NumberOwner& numberOwner = Owner(0, 0);
    NumberOwner& postcodeOwner = Owner(0, 0);
    NumberOwner& nameOwner = Owner(0, 0);
    NumberOwner& pinOwner = Owner(0, 0);
    auto* amount = Place<WxControlIValue>(gui->CreateAmountEntry(&amountOwner, 9, 10, true), amountOwner, 0);
    auto* number = Place<WxControlIText>(gui->CreateSoFiEntry(&numberOwner, 9, 9, 12), numberOwner, 1);
    auto* postcode =
        Place<WxControlIText>(gui->CreateTextEntry(&postcodeOwner, 6, 8, TextCharAlphaNumeric), postcodeOwner, 2);
    auto* name = Place<WxControlIText>(gui->CreateTextEntry(&nameOwner, 20, 20, 0), nameOwner, 3);
    auto* pin = Place<WxControlIText>(gui->CreatePincodeEntry(&pinOwner, 5, 5, 6), pinOwner, 4);
    ASSERT_TRUE(amount && number && postcode && name && pin);
    const auto middle = [](WxControlIText* entry) {
        return wxPoint(entry->GetSize().x / 2, entry->GetSize().y / 2);
    };
    const auto end = [](WxControlIText* entry) {
        return wxPoint(entry->GetSize().x - 1, entry->GetSize().y / 2);
    };
    struct Case {
        const char* what;
        WxControlIText* entry;
        const char* before;
        bool selectAll;
        bool atEnd;
        const char* dropped;  // UTF-8
        PlacedText placed;
        const char* after;
        const char* told;  // part of the note, or "" for none
    } const cases[] = {
        {"an amount over its selection", amount, "1.200", true, false, "\xE2\x82\xAC 31.500", PlacedText::Taken,
         "31.500", "Wat geen cijfer is, is weggelaten."},
        {"an amount without a digit", amount, "1.200", true, false, "een bedrag", PlacedText::Refused, "1.200",
         "bevat geen cijfer"},
        {"a citizen service number in groups", number, "", false, false, "123 456 782", PlacedText::Taken, "123456782",
         "Wat geen cijfer is, is weggelaten."},
        // Dropped after the digits it holds, not over them: too many.
        {"digits behind a full number", number, "111222333", false, true, "4", PlacedText::Refused, "111222333",
         "te veel cijfers"},
        {"digits behind a part of a number", number, "1112", false, true, "22 333", PlacedText::Taken, "111222333",
         "Wat geen cijfer is, is weggelaten."},
        {"a postcode with its blank", postcode, "", false, false, "1234 AB", PlacedText::Taken, "1234AB",
         "Wat geen letter of cijfer is, is weggelaten."},
        {"a name", name, "", false, false, "Jansen", PlacedText::ForToolkit, "", ""},
        {"a PIN", pin, "", false, false, "12 345", PlacedText::ForToolkit, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Focus(c.entry);
        c.entry->ChangeValue(c.before);
        if (c.selectAll)
            c.entry->SelectAll();
        else
            c.entry->SetInsertionPoint(0);
        EXPECT_EQ(c.placed,
                  c.entry->PlaceText(wxString::FromUTF8(c.dropped), c.atEnd ? end(c.entry) : middle(c.entry)));
        EXPECT_EQ(Shown(c.entry), c.after);
        const std::string note = ShownEntryNotice();
        if (*c.told) {
            EXPECT_NE(note.find(c.told), std::string::npos) << note;
        } else {
            EXPECT_EQ(note, "");
        }
        if (c.placed == PlacedText::Taken) {
            EXPECT_TRUE(c.entry->IsModified());
        }
        Key(WXK_TAB);
        PumpUntilQuiet(300);
    }
}

TEST_F(InputControlTest, ValueDisplayShowsAnOverlongNumberEmpty) {
    NumberOwner& owner = Owner(5, 2);
    auto* value = Place<WxControlValue>(WxGuiSystem::Get()->CreateValueField(&owner, 0, 5), owner, 0);
    ASSERT_TRUE(value);
    value->SetLabel(std::string("1.234,5"));
    EXPECT_EQ(Shown(value), "");
    EXPECT_TRUE(value->IsOverflow());
    value->SetLabel(std::string("12"));
    EXPECT_EQ(Shown(value), "12");
    EXPECT_FALSE(value->IsOverflow());
    EXPECT_FALSE(value->IsValueControl());
}

}  // namespace
