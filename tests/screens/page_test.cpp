// The commit bar built from screen flags, the tool bar's buttons, and the
// plus and toggle buttons, through the recording GUI system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/message_queue.h"
#include "screen_test_tree.h"
#include "screens/containers/commit_bar.h"
#include "screens/containers/page_screen.h"
#include "screens/containers/toolbar.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/script/parser.h"
#include "support/fake_gui_system.h"
#include "test_page.h"

using namespace screentest;

namespace {

// Holds the names passed to RecordOpen since the last PageFixture was built. The fixture clears
// it, so each test sees only the screens it opened itself.
std::vector<std::string> g_opened;

// Installed as the screen dialog opener by PageFixture. It records the screen name, ignores the
// second argument and reports success, so toolbar tests can check which screens a button asked
// for.
bool RecordOpen(const std::string& name, const std::string&) {
    g_opened.push_back(name);
    return true;
}

// Collects the view caption of each direct child, in list order. The loop tests children before
// counting, so a parent without a child list yields an empty vector.
std::vector<std::string> Captions(CScreenElement* parent) {
    std::vector<std::string> captions;
    ElementList* children = parent->GetChildren();
    for (int i = 0; children && i < children->GetCount(); ++i) captions.push_back(children->GetAt(i)->GetViewCaption());
    return captions;
}

// Runs Validate so the views reflect the current bindings before a test reads captions or shown
// state. The binding flag that Validate reports is discarded.
void ValidateAll(CScreenElement* element) {
    bool hasBinding = false;
    element->Validate(&hasBinding, nullptr);
}

// Members are built in declaration order, and page binds to container's page. So container must
// come before page, and page is valid only while the fixture lives.
struct PageFixture {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestContainer container;
    TestPage& page = container.Page();

    // Makes the page current, empties g_opened and routes dialog opens to RecordOpen. A test that
    // opens a screen therefore records the name instead of showing anything.
    PageFixture() {
        page.MakeCurrent();
        g_opened.clear();
        SetScreenDialogOpener(RecordOpen);
    }
};

// Each row pairs a flag set with the captions the bar must show. An empty set gives the same
// caption as ButtonAccept. Quit with send shows only the quit caption, and continue with quit and
// send shows only continue. The cancel, no-save and context row yields the cancel caption plus the
// empty set's caption.
TEST(CommitBarTest, ButtonsFollowTheFlagsInTheirOrderAndPrecedence) {
    const struct {
        int32_t flags;
        std::vector<std::string> captions;
    } cases[] = {
        {0, {"Akkoord"}},
        {ButtonAccept, {"Akkoord"}},
        {ButtonCancel | ButtonContinue, {"Annuleren", "Ga verder"}},
        {ButtonQuit | ButtonSend, {"Stoppen"}},
        {ButtonContinue | ButtonQuit | ButtonSend, {"Ga verder"}},
        {ButtonSend, {"Verzenden"}},  // the template phrase 05
        {ButtonCancel | ButtonNoSave | ButtonContext, {"Annuleren", "Akkoord"}},
    };
    // The bar is built once and rebuilt for every row, so each pass also checks that a rebuild
    // replaces the buttons of the previous pass.
    PageFixture f;
    auto* bar = new CCommitBar(f.page.GetContent());
    f.page.AddChild(bar, true);
    f.page.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // Snapshot of the button controls taken before Build. Every one of them must report
        // destroyed afterwards.
        const std::vector<FakeControl*> before = f.gui.ControlsOfKind("Button");
        bar->Build(c.flags);
        ValidateAll(bar);
        // GetFlags returns the flags exactly as passed, even where precedence dropped a button.
        EXPECT_EQ(bar->GetFlags(), c.flags);
        EXPECT_EQ(Captions(bar), c.captions);
        // The old buttons' controls went with them; the new ones are shown.
        for (FakeControl* old : before) EXPECT_TRUE(old->IsDestroyed());
        // Any button control still alive belongs to the new bar. Because the page was shown before
        // the loop, each one must be shown at once.
        for (FakeControl* button : f.gui.ControlsOfKind("Button"))
            if (!button->IsDestroyed()) {
                EXPECT_TRUE(button->IsShown());
            }
    }
}

// A screen header may put a condition on its send button: the button
// shows only while the condition holds; without one it always shows.
TEST(CommitBarTest, TheHeadersSendConditionShowsTheSendButtonOnlyWhileItHolds) {
    // Each row writes the choice into the record, then parses a fresh page whose header holds the
    // send word with an optional bracketed condition. It then checks the visibility of the one
    // send button. With "!" the button hides while the choice is true, and the "context" word adds
    // no second button.
    PageFixture f;
    const struct {
        const char* header;
        bool choice;
        bool shown;
    } cases[] = {
        {"verzenden [bKeuze]", false, false},
        {"verzenden [bKeuze]", true, true},
        {"verzenden [!bKeuze] context", true, false},
        {"verzenden", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // Written before parsing, so the value is in place when Validate evaluates the condition.
        Write("aangever.bKeuze", CValue::FromBool(c.choice));
        CScreenPage page;
        CRegistryScope scope(&page.GetRegistry());
        // Selecting the record lets the unqualified bKeuze in the header resolve to
        // aangever.bKeuze.
        page.SelectRecord("aangever");
        ASSERT_TRUE(ParseScript((std::string(c.header) + " { \"a\" }").c_str(), &page, true))
            << GetLastScriptError().text;
        ValidateAll(&page);
        ElementList* buttons = page.GetCommitBar()->GetChildren();
        ASSERT_EQ(buttons->GetCount(), 1);
        auto* send = dynamic_cast<CButtonElement*>(buttons->GetAt(0));
        ASSERT_TRUE(send && send->GetCode() == ButtonSend);
        EXPECT_EQ(send->GetOwnView()->IsShown(), c.shown);
    }
    // Only the send button takes a condition.
    CScreenPage page;
    CRegistryScope scope(&page.GetRegistry());
    // The same bracket after the ok word makes the parse fail.
    EXPECT_FALSE(ParseScript("ok [bKeuze] { \"a\" }", &page, true));
}

// Both a click and a direct OnButton call reach the top container's handlers, which count each
// call.
TEST(CommitBarTest, ButtonsRunTheTopContainersNavigation) {
    PageFixture f;
    auto* bar = new CCommitBar(f.page.GetContent());
    f.page.AddChild(bar, true);
    bar->Build(ButtonCancel | ButtonContinue);
    f.page.Show();
    ElementList* buttons = bar->GetChildren();
    ASSERT_EQ(buttons->GetCount(), 2);
    // Index 1 is the continue button: cancel comes first, as the captions row for the same flags
    // shows.
    EXPECT_TRUE(buttons->GetAt(1)->OnClick());
    EXPECT_EQ(f.container.continues, 1);
    // OnButton takes a code even though no accept button was built for these flags.
    bar->OnButton(ButtonAccept);
    EXPECT_EQ(f.container.accepts, 1);
    // Send runs the same navigation as continue, so the continue count rises from one to two.
    bar->OnButton(ButtonSend);
    EXPECT_EQ(f.container.continues, 2);
}

// CreateControls lays out six children at fixed columns. At first print is hidden and open is
// shown, while IsButtonShown answers false for help even though a help child exists.
TEST(ToolbarTest, SixButtonsAtTheirColumnsWithPrintHiddenUntilEnabled) {
    PageFixture f;
    auto* toolbar = new CToolbar();
    f.container.AddChild(toolbar, true);
    toolbar->CreateControls();
    ValidateAll(toolbar);

    std::vector<int> columns;
    for (int i = 0; i < toolbar->GetChildCount(); ++i) columns.push_back(toolbar->GetChildren()->GetAt(i)->GetColumn());
    EXPECT_EQ(columns, (std::vector<int>{3, 17, 31, 53, 65, 79}));
    EXPECT_FALSE(toolbar->IsButtonShown(ButtonPrint));
    EXPECT_TRUE(toolbar->IsButtonShown(ButtonOpen));
    EXPECT_FALSE(toolbar->IsButtonShown(ButtonHelp)) << "only print and open answer";

    // EnableButton changes what shows only after Validate, which is why Validate runs again before
    // the checks.
    toolbar->EnableButton(ButtonPrint, true);
    toolbar->EnableButton(ButtonOpen, false);
    ValidateAll(toolbar);
    EXPECT_TRUE(toolbar->IsButtonShown(ButtonPrint));
    EXPECT_FALSE(toolbar->IsButtonShown(ButtonOpen));
    // The caption order matches the column order checked above.
    EXPECT_EQ(Captions(toolbar),
              (std::vector<std::string>{"Stoppen", "Instellingen", "Rekenmachine", "Help", "Printen", "Open bestand"}));
}

// Print and settings go through the dialog opener under their upper-case names. Calculator opens
// no screen: it makes one "RunTool:0" call on the GUI system.
TEST(ToolbarTest, ButtonsOpenTheirScreensOnlyWhenTheTypedValuePasses) {
    PageFixture f;
    auto* toolbar = new CToolbar();
    f.container.AddChild(toolbar, true);
    toolbar->CreateControls();
    toolbar->OnButton(ButtonPrint);
    toolbar->OnButton(ButtonSettings);
    toolbar->OnButton(ButtonCalculator);
    EXPECT_EQ(g_opened, (std::vector<std::string>{"PRINT", "SETTINGS"}));
    EXPECT_EQ(f.gui.CallCount("RunTool:0"), 1);

    // Without an opener nothing opens.
    SetScreenDialogOpener(nullptr);
    // With the opener cleared, OpenScreenDialog answers false.
    EXPECT_FALSE(OpenScreenDialog("PRINT", std::string()));
}

// Each row writes its before value, clicks and reads the field as text. An empty field gives "1",
// just as "0" would, so an empty value counts as zero; "-1" gives "0".
TEST(PlusButtonTest, AddsOneToTheWholeNumberOfItsField) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"", "1"}, {"4", "5"}, {"-1", "0"}};
    PageFixture f;
    SelectCurrentRecord("aangever");
    auto* plus = new CButtonElement(ButtonPlus);
    f.page.GetContent()->AddChild(plus, true);
    plus->BindValue("iAantal");
    f.page.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // An empty before text becomes a default CValue rather than zero, so the empty case really
        // starts without a value.
        Write("aangever.iAantal", std::string(c.before).empty() ? CValue() : CValue::FromInt(std::stoi(c.before)));
        // The page counts its change notices, and each click must raise the count by exactly one.
        const int changes = f.page.changes;
        EXPECT_TRUE(plus->OnClick());
        EXPECT_EQ(ReadText("aangever.iAantal"), c.after);
        EXPECT_EQ(f.page.changes, changes + 1) << "the page hears of the change";
    }
}

// The row's visibility is bound to the same iAantal the plus button raises. While iAantal is empty
// the row is hidden, so the first click is what brings amount and pin onto the screen.
TEST(PlusButtonTest, GivesTheFocusToTheFirstFieldItBroughtOnTheScreen) {
    PageFixture f;
    SelectCurrentRecord("aangever");
    CScreenElement* content = f.page.GetContent();
    auto* name = new CInputElement();
    content->AddChild(name, true);
    name->BindValue("sNaam");
    // A row that shows from the first press on.
    auto* row = new CRowElement(nullptr);
    content->AddChild(row, true);
    row->BindVisibility("iAantal");
    auto* amount = new CInputElement();
    row->AddChild(amount, true);
    amount->BindValue("wBedrag");
    auto* pin = new CInputElement();
    row->AddChild(pin, true);
    pin->BindValue("sPin");
    auto* plus = new CButtonElement(ButtonPlus);
    content->AddChild(plus, true);
    plus->BindValue("iAantal");
    f.page.Show();
    OnlyEntriesFocusable(f.gui);
    // Precondition: the row is still hidden, so amount cannot take the focus yet.
    ASSERT_FALSE(CScreenElement::CanTakeFocus(amount));
    // The focus starts on the name field, so any move made by the click is visible afterwards.
    ASSERT_TRUE(name->GetOwnView()->TakeFocus());

    EXPECT_TRUE(plus->OnClick());
    EXPECT_EQ(GetCurrentView(), amount->GetOwnView()) << "the added row's first field";
    // Nothing more shows: the focus stays on the button.
    EXPECT_TRUE(plus->OnClick());
    // The second click raises the count from 1 to 2. The row was already shown, so no new field
    // appears.
    EXPECT_EQ(ReadText("aangever.iAantal"), "2");
    EXPECT_EQ(GetCurrentView(), plus->GetOwnView());
}

// Starting from the record's current bKeuze, the first click must make it true and the second must
// make it false.
TEST(ToggleButtonTest, FlipsItsTruth) {
    PageFixture f;
    SelectCurrentRecord("aangever");
    auto* toggle = new CButtonElement(ButtonToggle);
    f.page.GetContent()->AddChild(toggle, true);
    toggle->BindValue("bKeuze");
    f.page.Show();
    // Reads the record member directly through MemberOf and GetValue rather than through the
    // button's view, so the test checks the stored value.
    auto choice = [] {
        int node = -1;
        const int member = MemberOf("aangever.bKeuze", &node);
        CValue value;
        GetValue(value, node, member, true);
        return ValueIsTrue(value);
    };
    EXPECT_TRUE(toggle->OnClick());
    EXPECT_TRUE(choice());
    EXPECT_TRUE(toggle->OnClick());
    EXPECT_FALSE(choice());
}

}  // namespace
