// The date, day-month, citizen-number, password, PIN and multi-line entries
// and the instruction toggle on real windows, with the product's component
// files, typed into and clicked through the X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_idate.h"
#include "gui/wx/controls/control_imulti.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_ipasswd.h"
#include "gui/wx/controls/control_ipincode.h"
#include "gui/wx/controls/control_isofi.h"
#include "gui/wx/controls/control_itext_number.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/entry_notice.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "screens/elements/input_text_forms.h"
#include "support/number_owner.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

using TextForm = std::string (*)(std::string_view);

// An owner that shows and stores its text in the forms of one input kind
// (none: as typed) and records what its control hands it.
class FormOwner : public NumberOwner {
public:
    FormOwner(TextForm display, TextForm stored) : NumberOwner(0, 0), m_display(display), m_stored(stored) {}

    void ShowFormatted(std::string& text) override {
        if (m_display) text = m_display(text);
    }
    void ToStoredText(std::string& text) override {
        if (m_stored) text = m_stored(text);
    }
    bool OnClickedFocus() override {
        NumberOwner::OnClickedFocus();
        if (onClick) onClick();
        return true;
    }

    std::function<void()> onClick;

private:
    TextForm m_display;
    TextForm m_stored;
};

// The window that holds the entries, connected to the program's event
// handler as a screen's group is.
class HolderPanel : public wxPanel, public WxControlBase {
public:
    explicit HolderPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY), WxControlBase(this, true) {}
};

class OtherInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("other-input");
        ASSERT_FALSE(StartProductEnvironment(scratch, m_variables).empty());
        gui = WxGuiSystem::Get();
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(gui->StartUp()) << gui->GetLastError();

        frame = new wxFrame(nullptr, wxID_ANY, "Invoer", wxPoint(0, 0), wxSize(640, 400));
        panel = new HolderPanel(frame);
        panel->wxPanel::Show();
        gui->GetCreationContext()->SetParent(panel);
        frame->Show();
        frame->Raise();
        Pump(200);
    }

    void TearDown() override {
        DiscardMessages();
        if (gui) gui->GetCreationContext()->SetParent(nullptr);
        if (frame) frame->Destroy();
        Pump(50);
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
        ResetEnvironmentForTesting();
        ResetDisplaySettingsForTesting();
    }

    FormOwner& Owner(TextForm display = nullptr, TextForm stored = nullptr) {
        owners.push_back(std::make_unique<FormOwner>(display, stored));
        return *owners.back();
    }

    // The entry made for the owner, shown at a row of the panel.
    template <typename Entry>
    Entry* Place(CControl* control, FormOwner& owner, int row) {
        auto* entry = dynamic_cast<Entry*>(control);
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        owner.control = control;
        control->Show();
        entry->SetPosition(wxPoint(100, 10 + row * 40));
        return entry;
    }

    // Clicks into the window, so that the X focus is on it, and makes the
    // control the program's current one.
    void Focus(WxControlBase* control) {
        wxUIActionSimulator sim;
        sim.MouseMove(control->GetWindow()->GetScreenPosition() + wxPoint(4, 4));
        sim.MouseClick();
        Pump(150);
        SetFocusControl(control, true);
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

    // TAB moves on to the other control, as a screen's next field.
    static void TabTo(FormOwner& owner, WxControlBase* next) {
        owner.afterTab = [next](bool) {
            SetFocusControl(next, true);
        };
    }

    static std::string Shown(wxTextCtrl* entry) { return FromWxString(entry->GetValue()); }
    static std::string Tip(wxWindow* window) {
        // The toggle's tip stands beside the pointer, not where the toolkit
        // puts its own.
        if (auto* toggle = dynamic_cast<WxControlInstruction*>(window))
            return window->GetToolTip() ? "toolkit's own" : FromWxString(toggle->GetTipText());
        return window->GetToolTip() ? FromWxString(window->GetToolTip()->GetTip()) : "<none>";
    }

    WxGuiSystem* gui = nullptr;
    wxFrame* frame = nullptr;
    HolderPanel* panel = nullptr;
    std::vector<std::unique_ptr<FormOwner>> owners;

private:
    CTestVariables m_variables;
};

// ---- Dates.

TEST_F(OtherInputTest, DatesTakeDigitsOnlyAndShowTheirDashesWhenLeft) {
    FormOwner& dateOwner = Owner(DateDisplayForm, DateStoredForm);
    FormOwner& dayMonthOwner = Owner(DayMonthDisplayForm, DayMonthStoredForm);
    auto* date = Place<WxControlIDate>(gui->CreateDateEntry(&dateOwner, 8, 8, 10), dateOwner, 0);
    auto* dayMonth = Place<WxControlIDayMonth>(gui->CreateDayMonthEntry(&dayMonthOwner, 4, 4, 5), dayMonthOwner, 1);
    ASSERT_TRUE(date && dayMonth);
    EXPECT_EQ(wxString("WxControlIDayMonth"), dayMonth->GetClassInfo()->GetClassName());
    EXPECT_EQ(wxString("WxControlIDate"), dayMonth->GetClassInfo()->GetBaseClassName1());
    EXPECT_EQ("Datum invoerveld, 8 cijfers DDMMJJJJ", Tip(date));
    EXPECT_EQ("Datum invoerveld, 4 cijfers DDMM", Tip(dayMonth));
    TabTo(dateOwner, dayMonth);
    TabTo(dayMonthOwner, date);

    Focus(date);
    // Letters and dashes are refused; the ninth digit does not fit.
    Type("31-1a2 20089");
    EXPECT_EQ("31122008", Shown(date));
    EXPECT_FALSE(date->IsCommitTimerRunning());
    Key(WXK_TAB);
    ASSERT_EQ(dateOwner.committed, std::vector<std::string>{"31122008"});
    // The display form is longer than the entry's maximum length.
    EXPECT_EQ("31-12-2008", Shown(date));
    EXPECT_FALSE(date->IsModified());

    Type("0103");
    Key(WXK_TAB);
    ASSERT_EQ(dayMonthOwner.committed, std::vector<std::string>{"0103"});
    EXPECT_EQ("01-03", Shown(dayMonth));

    // Back in the date, the stored form is edited and the limit holds again.
    EXPECT_EQ("31122008", Shown(date));
    date->SetInsertionPointEnd();
    Type("7");
    EXPECT_EQ("31122008", Shown(date));
}

// ---- Number.

TEST_F(OtherInputTest, NumberEntryIsAsWideAsItsDigitsRightAlignedAndCommitsWhenIdle) {
    FormOwner& owner = Owner();
    FormOwner& textOwner = Owner();
    auto* number = Place<WxControlINumber>(gui->CreateNumberEntry(&owner, 3, 0), owner, 0);
    auto* text = Place<WxControlIText>(gui->CreateTextEntry(&textOwner, 3, 3, 0), textOwner, 1);
    ASSERT_TRUE(number && text);
    EXPECT_EQ(text->GetSize(), number->GetSize()) << "width 0 becomes the maximum length";
    EXPECT_TRUE(number->GetWindowStyleFlag() & wxTE_RIGHT);
    EXPECT_TRUE(number->IsValueControl());
    EXPECT_EQ("Numeriek invoerveld, maximaal 3 cijfers", Tip(number));

    Focus(number);
    ASSERT_TRUE(wxTheApp->IsActive()) << "the window did not get the X focus";
    Type("1a-2");
    EXPECT_EQ("12", Shown(number));
    EXPECT_TRUE(number->IsCommitTimerRunning());
    Pump(1300);
    EXPECT_EQ(owner.committed, std::vector<std::string>{"12"});
}

// A count such as the hours per month is whole: what is typed or pasted
// after a decimal comma never counts as more (before, "2,5" gave 25 with a
// beep alone). It is left out and a note under the entry says so, for a
// desktop without sound. A count shows no thousands dots, so "." is a
// decimal comma there as well. Another key ends the leaving out.
TEST_F(OtherInputTest, ANumberEntryLeavesOutWhatFollowsADecimalCommaAndSaysSo) {
    FormOwner& owner = Owner();
    FormOwner& textOwner = Owner();
    auto* number = Place<WxControlINumber>(gui->CreateNumberEntry(&owner, 3, 0), owner, 0);
    auto* text = Place<WxControlIText>(gui->CreateTextEntry(&textOwner, 3, 3, 0), textOwner, 1);
    ASSERT_TRUE(number && text);
    TabTo(owner, text);
    const std::string notice = "Hier vult u een heel getal in.\nDe cijfers achter de komma zijn weggelaten.";
    // Letters and signs are refused as well, and told.
    const std::string digitsOnly = "Hier kunt u alleen cijfers invullen.\nWat geen cijfer is, is weggelaten.";
    const struct {
        const char* typed;
        const char* shown;
        const std::string& told;
    } cases[] = {
        {"1a-2", "12", digitsOnly},
        {"2,5", "2", notice},
        {"12.75", "12", notice},
        {"40,", "40", notice},
    };
    Focus(number);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        number->ChangeValue("");
        Type(c.typed);
        EXPECT_EQ(c.shown, Shown(number));
        EXPECT_EQ(c.told, ShownEntryNotice());
    }
    Key(WXK_END);
    Type("5");
    EXPECT_EQ("405", Shown(number));

    const struct {
        const char* pasted;
        const char* shown;
    } pastes[] = {
        {"2,5", "2"},
        // Longer than the entry: the digits after the comma still count as
        // left out, and are told.
        {"12,5", "12"},
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.pasted);
        number->ChangeValue("");
        Focus(text);
        EXPECT_EQ(std::string(), ShownEntryNotice()) << "the note stays after the entry was left";
        Focus(number);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(p.pasted));
        wxTheClipboard->Close();
        Key('V', wxMOD_CONTROL);
        Pump(150);
        EXPECT_EQ(p.shown, Shown(number));
        EXPECT_EQ(notice, ShownEntryNotice());
    }
    Key(WXK_TAB);
    ASSERT_FALSE(owner.committed.empty());
    EXPECT_EQ("12", owner.committed.back());
}

// ---- Citizen service number.

TEST_F(OtherInputTest, CitizenNumberShowsItsDotsAndAShortNumberAsItStands) {
    FormOwner& owner = Owner(SofiDisplayForm, SofiStoredForm);
    FormOwner& otherOwner = Owner();
    auto* sofi = Place<WxControlISoFi>(gui->CreateSoFiEntry(&owner, 8, 9, 11), owner, 0);
    auto* other = Place<WxControlIText>(gui->CreateTextEntry(&otherOwner, 10, 10, 0), otherOwner, 1);
    ASSERT_TRUE(sofi && other);
    // Message 1301 of the product's messages.
    EXPECT_EQ("Burgerservicenummer invoerveld, 9 cijfers", Tip(sofi));
    TabTo(owner, other);
    TabTo(otherOwner, sofi);

    // A text the program sets is shown as set, dots and all.
    sofi->SetLabel(std::string("1234.56.789"));
    EXPECT_EQ("1234.56.789", Shown(sofi));

    Focus(sofi);
    EXPECT_EQ("123456789", Shown(sofi));
    sofi->SelectAll();
    Type("12.34x5");
    EXPECT_EQ("12345", Shown(sofi));
    Key(WXK_TAB);
    ASSERT_EQ(owner.committed, std::vector<std::string>{"12345"});
    EXPECT_EQ("12345", Shown(sofi));

    Key(WXK_TAB);
    EXPECT_EQ(GetFocusControl(), static_cast<CControl*>(sofi));
    sofi->SetInsertionPointEnd();
    Type("6789");
    Key(WXK_TAB);
    EXPECT_EQ(owner.committed, (std::vector<std::string>{"12345", "123456789"}));
    EXPECT_EQ("1234.56.789", Shown(sofi));
}

// ---- Password and PIN.

TEST_F(OtherInputTest, PasswordAndPinTakeTheirCharactersMaskedAndNeverShowThem) {
    FormOwner& passwordOwner = Owner();
    FormOwner& pinOwner = Owner();
    passwordOwner.label = "DigiD wachtwoord";
    // The DigiD password's member allows 32 characters.
    auto* password = Place<WxControlIPasswd>(gui->CreatePasswordEntry(&passwordOwner, 5, 32, 16), passwordOwner, 0);
    auto* pin = Place<WxControlIPincode>(gui->CreatePincodeEntry(&pinOwner, 5, 5, 5), pinOwner, 1);
    ASSERT_TRUE(password && pin);
    EXPECT_TRUE(password->GetWindowStyleFlag() & wxTE_PASSWORD);
    EXPECT_TRUE(pin->GetWindowStyleFlag() & wxTE_PASSWORD);
    EXPECT_EQ("<none>", Tip(password));
    EXPECT_EQ("Pincode invoerveld, 5-cijferige code", Tip(pin));
    TabTo(passwordOwner, pin);
    TabTo(pinOwner, password);

    const std::string secret = "Geheim-Wachtw00rd!";
    Focus(password);
    Type(secret.c_str());
    EXPECT_EQ(secret, password->GetLabel());
    EXPECT_FALSE(password->IsCommitTimerRunning());
    Key(WXK_TAB);
    EXPECT_EQ(passwordOwner.committed, std::vector<std::string>{secret});

    Type("12a3-4.5");
    EXPECT_EQ("12345", pin->GetLabel());
    EXPECT_FALSE(pin->IsCommitTimerRunning());
    Type("6");
    EXPECT_EQ("12345", pin->GetLabel());

    // Name, help text and description, labelled or not, and the status
    // line of a main window in screen-reader mode show neither.
    GetDisplaySettings().SetScreenReaderMode(true);
    auto* main = dynamic_cast<WxControlMain*>(gui->CreateMainWindow(&pinOwner, "Kinderopvangtoeslag 2008"));
    ASSERT_NE(nullptr, main);
    for (WxControlIText* entry : {static_cast<WxControlIText*>(password), static_cast<WxControlIText*>(pin)}) {
        const std::string typed = entry->GetLabel();
        for (const std::string& label : {std::string("DigiD wachtwoord"), std::string()}) {
            static_cast<FormOwner*>(entry->GetOwner())->label = label;
            main->SetStatusText(entry);
            const std::string texts[] = {FromWxString(entry->GetName()), entry->GetHelpText(), entry->GetDescription(),
                                         FromWxString(main->GetStatusBar()->GetStatusText(0)),
                                         FromWxString(main->GetStatusBar()->GetStatusText(1))};
            for (const std::string& text : texts) EXPECT_EQ(std::string::npos, text.find(typed)) << text;
        }
    }
    EXPECT_EQ("Pincode invoerveld, 5-cijferige code", FromWxString(main->GetStatusBar()->GetStatusText(1)));
    main->WxTopLevelControl::Destroy();
    Pump(50);
}

// ---- Multi-line.

TEST_F(OtherInputTest, MultiLineEntryTakesLinesAndKeepsItsTextOnFocus) {
    // A display form that would show if the entry were re-formatted.
    FormOwner& owner = Owner(SofiDisplayForm, SofiStoredForm);
    FormOwner& otherOwner = Owner();
    auto* multi = Place<WxControlIMulti>(gui->CreateMultiLineEntry(&owner, 200, 30, 3), owner, 0);
    auto* other = Place<WxControlIText>(gui->CreateTextEntry(&otherOwner, 10, 10, 0), otherOwner, 3);
    ASSERT_TRUE(multi && other);
    EXPECT_TRUE(multi->IsMultiLine());
    EXPECT_EQ("<none>", Tip(multi));
    EXPECT_GT(multi->GetSize().y, 2 * other->GetSize().y);
    TabTo(owner, other);
    TabTo(otherOwner, multi);

    Focus(multi);
    Type("Regel een");
    Key(WXK_RETURN);
    Type("123456789");
    EXPECT_EQ("Regel een\n123456789", Shown(multi));
    EXPECT_FALSE(multi->IsCommitTimerRunning());
    Key(WXK_TAB);
    ASSERT_EQ(owner.committed, std::vector<std::string>{"Regel een\n123456789"});
    EXPECT_EQ(GetFocusControl(), static_cast<CControl*>(other));
    EXPECT_EQ("Regel een\n123456789", Shown(multi));
}

// ---- Tool tips off.

TEST_F(OtherInputTest, WithToolTipsOffOnlyTheToggleGetsOne) {
    GetDisplaySettings().SetToolTipsOn(false);
    FormOwner& owner = Owner();
    const std::vector<CControl*> made = {
        gui->CreateDateEntry(&owner, 8, 8, 10),      gui->CreateDayMonthEntry(&owner, 4, 4, 5),
        gui->CreateNumberEntry(&owner, 3, 0),        gui->CreatePincodeEntry(&owner, 5, 5, 5),
        gui->CreateSoFiEntry(&owner, 8, 9, 11),      gui->CreatePasswordEntry(&owner, 5, 8, 8),
        gui->CreateMultiLineEntry(&owner, 20, 20, 2)};
    for (CControl* control : made) {
        auto* entry = dynamic_cast<WxControlIText*>(control);
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ("<none>", Tip(entry)) << entry->GetClassInfo()->GetClassName();
    }
    auto* toggle = dynamic_cast<WxControlInstruction*>(gui->CreateInstruction(&owner));
    ASSERT_NE(nullptr, toggle);
    EXPECT_EQ("Toelichting weergeven", Tip(toggle));
}

// ---- Instruction toggle.

bool SameImage(const wxBitmap& a, const wxBitmap& b) {
    const wxImage first = a.ConvertToImage();
    const wxImage second = b.ConvertToImage();
    return first.GetSize() == second.GetSize() &&
           std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3, second.GetData());
}

TEST_F(OtherInputTest, ToggleOpensAndClosesAndLeavesTheFocusWhereItWas) {
    FormOwner& fieldOwner = Owner(DateDisplayForm, DateStoredForm);
    FormOwner& otherOwner = Owner();
    FormOwner& toggleOwner = Owner();
    auto* date = Place<WxControlIDate>(gui->CreateDateEntry(&fieldOwner, 8, 8, 10), fieldOwner, 0);
    auto* other = Place<WxControlIText>(gui->CreateTextEntry(&otherOwner, 10, 10, 0), otherOwner, 1);
    ASSERT_TRUE(date && other);
    auto* toggle = dynamic_cast<WxControlInstruction*>(gui->CreateInstruction(&toggleOwner));
    ASSERT_NE(nullptr, toggle);
    toggle->WxControlBase::Show();
    toggle->Move(300, 10);
    Pump(50);

    CBitmapStore* store = GetBitmapStore();
    ASSERT_NE(nullptr, store);
    const wxBitmap off = store->GetPicture(NamedPicture::InfoOff);
    const wxBitmap on = store->GetPicture(NamedPicture::InfoOn);
    EXPECT_FALSE(toggle->IsOpen());
    EXPECT_EQ("Invulinstructie", toggle->GetName());
    EXPECT_EQ(off.GetSize(), toggle->GetSize());
    EXPECT_TRUE(SameImage(off, toggle->GetBitmapLabel()));
    EXPECT_EQ("Toelichting weergeven", Tip(toggle));
    // The focus picture is the normal one with a frame one pixel inside.
    const wxBitmap focus = toggle->GetBitmapFocus();
    ASSERT_TRUE(focus.IsOk());
    EXPECT_FALSE(SameImage(off, focus));

    // The explanation opens, takes the focus elsewhere and opens the toggle,
    // as the toggle's view does.
    toggleOwner.onClick = [&] {
        SetFocusControl(other, true);
        if (toggle->IsOpen()) {
            toggle->Deselect();
        } else {
            toggle->Select();
        }
    };
    Focus(date);
    Type("0101");
    wxUIActionSimulator mouse;
    mouse.MouseMove(toggle->GetScreenRect().GetPosition() + toggle->GetSize() / 2);
    Pump(50);
    mouse.MouseClick();
    Pump(200);
    ASSERT_EQ(1, std::count(toggleOwner.calls.begin(), toggleOwner.calls.end(), "click"));
    EXPECT_TRUE(toggle->IsOpen());
    EXPECT_TRUE(SameImage(on, toggle->GetBitmapLabel()));
    EXPECT_EQ("Toelichting verbergen", Tip(toggle));
    EXPECT_EQ(GetFocusControl(), static_cast<CControl*>(date));
    EXPECT_EQ("0101", Shown(date)) << "the typed text stays in the field";

    // A change of the system colours keeps the open state.
    wxSysColourChangedEvent colours;
    toggle->GetEventHandler()->ProcessEvent(colours);
    EXPECT_TRUE(toggle->IsOpen());
    EXPECT_TRUE(SameImage(on, toggle->GetBitmapLabel()));
    EXPECT_EQ("Toelichting verbergen", Tip(toggle));

    // Under the busy cursor a click does nothing.
    gui->SetBusy(date, true);
    mouse.MouseClick();
    Pump(200);
    gui->SetBusy(nullptr, false);
    EXPECT_EQ(1, std::count(toggleOwner.calls.begin(), toggleOwner.calls.end(), "click"));
    EXPECT_TRUE(toggle->IsOpen());

    mouse.MouseClick();
    Pump(200);
    EXPECT_FALSE(toggle->IsOpen());
    EXPECT_TRUE(SameImage(off, toggle->GetBitmapLabel()));
    EXPECT_EQ("Toelichting weergeven", Tip(toggle));
    EXPECT_EQ(GetFocusControl(), static_cast<CControl*>(date));
}

}  // namespace
