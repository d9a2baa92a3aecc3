// Check boxes, radio groups, drop-down lists and instruction toggles
// headless on the recording GUI system, built from small scripts by the
// real parser: what a click, an arrow key, a typed mnemonic and a cleared
// choice store, a radio group as one Tab stop, options read from a source,
// and the explanation window opened and closed by its toggle with present,
// missing and help-topic texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/node/node.h"
#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "screen_test_tree.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/explanation_panel.h"
#include "screens/elements/question_label.h"
#include "screens/elements/view.h"
#include "screens/script/parser.h"
#include "support/fake_gui_system.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

// Walks the element tree depth first and appends each element that is a T before its children, so
// the list is in screen order and Find<T>(n) means the n-th such element on the page. An element
// whose GetChildren gives null is treated as a leaf.
template <class T>
void Collect(CScreenElement* element, std::vector<T*>& found) {
    if (auto* hit = dynamic_cast<T*>(element)) found.push_back(hit);
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) Collect(child, found);
    }
}

// A parsed screen in a container that stands in for the main one and owns
// an explanation window.
struct ChoiceScreen {
    CInMemoryTextServices texts;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    TestContainer container;
    TestPage& page = container.Page();
    // The explanation panel is made with every screen and added to the container in the
    // constructor, so each parsed toggle has a window to open. The last test builds a container
    // without one.
    CExplanationPanel* window = new CExplanationPanel();

    // The main container is set before any script is parsed. The parser state is reset both here
    // and in the destructor, so no test sees parser state left by an earlier one.
    ChoiceScreen() {
        container.AddChild(window, true);
        SetMainContainer(&container);
        ResetScreenScriptParserForTesting();
    }
    ~ChoiceScreen() { ResetScreenScriptParserForTesting(); }

    // rows: the items stand in rows, as on a screen's content.
    void Parse(const std::string& items, bool rows = false) {
        // Each test gives only the items; they are wrapped in an "ok { ... }" block, and rows is
        // passed on to ParseScript unchanged.
        const std::string script = "ok { " + items + " }";
        // ASSERT in a void function returns at once on a failed parse, so Show is never reached
        // with a half-built page.
        ASSERT_TRUE(ParseScript(script.c_str(), &page, rows)) << GetLastScriptError().text;
        page.Show();
        OnlyEntriesFocusable(gui);
    }
    template <class T>
    T* Find(int n = 0) {
        std::vector<T*> found;
        Collect(page.GetContent(), found);
        return n < static_cast<int>(found.size()) ? found[n] : nullptr;
    }
    FakeControl* Control(CScreenElement* element) { return gui.ControlOf(element->GetOwnView()); }
    bool Selected(CScreenElement* element) { return Control(element)->IsSelected(); }
    // Goes through OnClickedFocus, the click path that also moves the focus. The result is what
    // the tests check to see whether the value was stored.
    bool Click(CScreenElement* element) { return element->GetOwnView()->OnClickedFocus(); }
    CElementView* Current() { return GetCurrentView(); }
};

// The tree is declared before the screen, so it is built first and destroyed last, after the
// parsed elements that read from it.
struct TreeScreen {
    ScreenTestTree tree;
    ChoiceScreen screen;
};

}  // namespace

// ---- Check boxes.

TEST(CheckBox, ClickStoresTheNegationAndTakesTheFocus) {
    TreeScreen t;
    ChoiceScreen& s = t.screen;
    // The second box is bound to a rule member rather than a field, so it has nothing to store
    // into.
    s.Parse("icheck \"Ja\" <aangever.bKeuze> icheck \"Regel\" <aangever.VISBedrag()>");
    auto* box = s.Find<CCheckBoxElement>(0);
    auto* ruled = s.Find<CCheckBoxElement>(1);
    EXPECT_FALSE(s.Selected(box));

    // A box bound to a rule cannot store: the next refresh shows the old
    // state again, whatever the control did.
    s.Control(ruled)->Select();
    EXPECT_FALSE(s.Click(ruled));
    ruled->Refresh();
    ruled->GetOwnView()->Show();
    EXPECT_FALSE(s.Selected(ruled));

    EXPECT_TRUE(s.Click(box));
    EXPECT_EQ(ReadText("aangever.bKeuze"), CValue::FromBool(true).ToText());
    EXPECT_EQ(s.Current(), box->GetOwnView());
    // Refresh reads the stored value and Show pushes it to the control; only then does the
    // control's selection reflect the document.
    box->Refresh();
    box->GetOwnView()->Show();
    EXPECT_TRUE(s.Selected(box));
}

// ---- The question an answer is heard with.

TEST(QuestionLabel, IsTheLabelBeforeTheAnswerOrTheQuestionStandingAboveItsOptions) {
    TreeScreen t;
    ChoiceScreen& s = t.screen;
    // Rows mode: each "(+)" starts a new row, and the cases below pick answers by their place in
    // screen order, so the Find indices follow this script's order.
    s.Parse(
        "(+) 44 \"Wat kiest u?\" (,48) keuzegroep <aangever.sNaam> { 'j' \"&Ja\" 'n' \"&Nee\" }"
        " (+) \"Straat\" (,20) itekst 10 <aangever.sNaam> (,40) \"Nummer\" (,52) itekst 5 <aangever.sNaam>"
        " (+) \"Kruis aan wat past.\""
        " (+) icheck \"Eerste\" <aangever.bKeuze>"
        " (+) icheck \"Tweede\" <aangever.bKeuze>"
        " (+) \"Een vraag met antwoord\" (,30) itekst 5 <aangever.sNaam>"
        " (+) icheck \"Los\" <aangever.bKeuze>",
        true);
    const struct {
        CScreenElement* answer;
        std::string question;
    } cases[] = {
        {s.Find<CRadioOptionElement>(1), "Wat kiest u?"},
        {s.Find<CInputElement>(0), "Straat"},
        // The second entry of a row: its own label, not the row's first.
        {s.Find<CInputElement>(1), "Nummer"},
        {s.Find<CCheckBoxElement>(0), "Kruis aan wat past."},
        {s.Find<CCheckBoxElement>(1), "Kruis aan wat past."},
        // The row above answers a question of its own.
        {s.Find<CCheckBoxElement>(2), ""},
    };
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, c.answer);
        // FindQuestionLabel may find none; then both the caption and the label control are
        // expected to be empty or null.
        CScreenElement* label = FindQuestionLabel(c.answer);
        EXPECT_EQ(c.question, label ? label->GetViewCaption() : "") << c.answer->GetViewCaption();
        // The control a screen reader names as the answer's label.
        EXPECT_EQ(label ? s.Control(label) : nullptr, c.answer->GetOwnView()->GetLabelControl());
    }
    // A screen-reader text of its own stands for the question.
    CScreenElement* entry = s.Find<CInputElement>(0);
    // Once the entry has a label text of its own, no screen label is searched for.
    entry->SetLabelText("Straatnaam");
    EXPECT_EQ(nullptr, FindQuestionLabel(entry));
}

// ---- Radio groups.

namespace {

// Three options with the mnemonics J, N and S; the third option's value "m" differs from its
// marked letter "s", which the mnemonic test uses.
const char kRadio[] = "keuzegroep <aangever.sNaam> { 'j' \"&Ja\" 'n' \"&Nee\" 'm' \"Mis&schien\" }";

}  // namespace

TEST(RadioGroup, ClickStoresTheOptionsValueAndFocusesIt) {
    TreeScreen t;
    ChoiceScreen& s = t.screen;
    s.Parse(kRadio);
    auto* no = s.Find<CRadioOptionElement>(1);
    EXPECT_TRUE(s.Click(no));
    EXPECT_EQ(ReadText("aangever.sNaam"), "n");
    EXPECT_EQ(s.Current(), no->GetOwnView());
    // The options show the stored choice when refreshed.
    s.page.Refresh();
    s.page.Reset();
    bool binding = false;
    s.page.Validate(&binding, nullptr);
    EXPECT_TRUE(s.Selected(no));
    EXPECT_FALSE(s.Selected(s.Find<CRadioOptionElement>(0)));
}

TEST(RadioGroup, ClearingStoresOneBlankAndDeselectsEveryOption) {
    TreeScreen t;
    ChoiceScreen& s = t.screen;
    s.Parse(kRadio);
    auto* yes = s.Find<CRadioOptionElement>(0);
    ASSERT_TRUE(s.Click(yes));
    // Activating the option that is already chosen clears the choice: one blank is stored and no
    // option stays selected.
    EXPECT_TRUE(yes->GetOwnView()->OnActivate());
    EXPECT_EQ(ReadText("aangever.sNaam"), " ");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.Selected(s.Find<CRadioOptionElement>(i))) << i;
}

TEST(RadioGroup, ATypedMnemonicChoosesTheNextOptionThatMarksIt) {
    struct Case {
        int from;
        int key;
        const char* stored;  // nullptr: nothing found, nothing stored
    };
    // From option 0, 'N' finds "&Nee" because case is ignored; from the last option, 'j' wraps to
    // the first; 's' matches "Mis&schien" and stores its value "m"; 'x' marks nothing, so the call
    // returns false and nothing is stored.
    const std::vector<Case> cases = {
        {0, 'n', "n"}, {0, 'N', "n"},     {2, 'j', "j"},  // wraps to the first
        {0, 's', "m"}, {0, 'x', nullptr},
    };
    for (const Case& c : cases) {
        TreeScreen t;
        ChoiceScreen& s = t.screen;
        s.Parse(kRadio);
        auto* from = s.Find<CRadioOptionElement>(c.from);
        EXPECT_EQ(from->GetOwnView()->NotifyParentKey(c.key), c.stored != nullptr) << char(c.key);
        EXPECT_EQ(ReadText("aangever.sNaam"), c.stored ? c.stored : "") << char(c.key);
        for (int i = 0; i < 3; ++i) {
            auto* option = s.Find<CRadioOptionElement>(i);
            // Exactly the option whose value was stored is selected; with nothing stored, none is.
            EXPECT_EQ(s.Selected(option), c.stored && option->GetValue() == c.stored) << char(c.key) << i;
        }
    }
}

TEST(RadioGroup, ARefusedValueShowsTheStoredChoiceAgain) {
    TreeScreen t;
    ChoiceScreen& s = t.screen;
    // A rule member refuses the stored value, so the click returns false and the selection the
    // toolkit made is undone, though the focus still moves to the option.
    s.Parse("keuzegroep <aangever.TXTGroet()> { 'j' \"Ja\" 'n' \"Nee\" }");
    auto* yes = s.Find<CRadioOptionElement>(0);
    s.Control(yes)->Select();  // what the toolkit did on the click
    EXPECT_FALSE(s.Click(yes));
    EXPECT_FALSE(s.Selected(yes));
    EXPECT_EQ(s.Current(), yes->GetOwnView());
}

TEST(RadioGroup, IsOneTabStopOnTheChosenOptionElseTheFirst) {
    // Runs once with nothing chosen, when the group's Tab stop is its first option, and once with
    // "m" chosen, when the stop is the third option.
    for (const char* chosen : {"", "m"}) {
        SCOPED_TRACE(std::string("chosen '") + chosen + "'");
        TreeScreen t;
        ChoiceScreen& s = t.screen;
        s.Parse(std::string("itekst <aangever.sPin> ") + kRadio + " itekst <aangever.sPin>");
        auto* before = s.Find<CInputElement>(0);
        auto* after = s.Find<CInputElement>(1);
        CScreenElement* stop = s.Find<CRadioOptionElement>(*chosen ? 2 : 0);
        if (*chosen) {
            ASSERT_TRUE(s.Click(stop));
        }
        ASSERT_TRUE(before->GetOwnView()->TakeFocus());

        const struct {
            bool backward;
            CScreenElement* to;
        } moves[] = {{false, stop}, {false, after}, {true, stop}, {true, before}};
        for (const auto& move : moves) {
            EXPECT_TRUE(s.Current()->TabMove(move.backward));
            EXPECT_EQ(s.Current(), move.to->GetOwnView()) << (move.backward ? "Shift+Tab" : "Tab");
        }
        // Tab moves never store: the member still holds only what the click stored, or nothing.
        EXPECT_EQ(ReadText("aangever.sNaam"), chosen);
    }
}

TEST(RadioGroup, AnArrowKeyChoosesTheOptionItMovesToAsAClickDoes) {
    struct Case {
        int from;
        int code;  // 0 left, 1 up, 2 right, 3 down
        int to;
    };
    // Left and up go to the previous option, right and down to the next, both wrapping: from 0
    // left goes to 2, from 2 right goes to 0.
    const std::vector<Case> cases = {{0, 2, 1}, {0, 3, 1}, {1, 0, 0}, {1, 1, 0}, {0, 0, 2}, {2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " code " + std::to_string(c.code));
        TreeScreen t;
        ChoiceScreen& s = t.screen;
        s.Parse(
            "keuzegroep <aangever.sNaam> click </aangever.ACTMeld()> "
            "{ 'j' \"&Ja\" 'n' \"&Nee\" 'm' \"Mis&schien\" }");
        auto* from = s.Find<CRadioOptionElement>(c.from);
        auto* to = s.Find<CRadioOptionElement>(c.to);
        ASSERT_TRUE(s.Click(from));
        // Drops the message the group's click action queued for the first click, so the single
        // pending message afterwards can only come from the arrow move.
        DiscardMessages();

        EXPECT_TRUE(from->GetOwnView()->ArrowMove(c.code));
        EXPECT_EQ(ReadText("aangever.sNaam"), to->GetValue());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Selected(s.Find<CRadioOptionElement>(i)), i == c.to) << i;
        EXPECT_EQ(s.Current(), to->GetOwnView());
        EXPECT_EQ(PendingMessageCount(), 1) << "the group's click action did not run";
    }

    // A refused value shows the stored choice again.
    TreeScreen t;
    ChoiceScreen& s = t.screen;
    s.Parse("keuzegroep <aangever.TXTGroet()> { 'j' \"Ja\" 'n' \"Nee\" }");
    auto* yes = s.Find<CRadioOptionElement>(0);
    ASSERT_TRUE(yes->GetOwnView()->TakeFocus());
    // On a rule member the arrow move is refused: it returns false, and neither the old nor the
    // new option is left selected.
    EXPECT_FALSE(yes->GetOwnView()->ArrowMove(2));
    EXPECT_FALSE(s.Selected(yes));
    EXPECT_FALSE(s.Selected(s.Find<CRadioOptionElement>(1)));
}

// ---- Lists.

TEST(ListBox, ClickStoresAndClearingStoresOneBlank) {
    TreeScreen t;
    ChoiceScreen& s = t.screen;
    s.Parse("keuzelijst 20 <aangever.sNaam> { 'a' \"Appel\" 'b' \"Peer\" }");
    auto* list = s.Find<CListBoxElement>();
    auto* pear = s.Find<COptionElement>(1);
    // The list can take the focus and the option cannot, so the focus lands on the list after the
    // click.
    s.Control(list)->SetFocusable(true);
    s.Control(pear)->SetFocusable(false);

    EXPECT_TRUE(s.Click(pear));
    EXPECT_EQ(ReadText("aangever.sNaam"), "b");
    EXPECT_TRUE(s.Selected(pear));
    EXPECT_EQ(s.Current(), list->GetOwnView()) << "an option that cannot take the focus leaves it to the list";

    EXPECT_TRUE(pear->GetOwnView()->OnActivate());
    EXPECT_EQ(ReadText("aangever.sNaam"), " ");
    EXPECT_FALSE(s.Selected(pear));
    // A click on the list itself goes no further.
    EXPECT_TRUE(list->OnClick());
    // The click and the clearing each counted one change; the list's own click added none.
    EXPECT_EQ(s.page.changes, 2);
}

// ---- Options from a source.

namespace {

// A document whose rule answers the next source line on every read.
class CSourceDocument : public CDataNode {
    QV_NODE_CLASS(CSourceDocument, CDataNode)
public:
    QV_FIELD(sKeuze, StringField(10))
    QV_FIELD(bBron, BooleanField())
    QV_RULE(LSTRegels);

    // Shared by every instance: lines is what the rule answers, next the number of reads so far.
    // SourceScreen resets next, so lines may be set before or after it is built.
    static std::vector<std::string> lines;
    static size_t next;

protected:
    void CreateChildren() override {}
};

std::vector<std::string> CSourceDocument::lines;
size_t CSourceDocument::next = 0;

QV_BEGIN_MEMBERS(CSourceDocument)
    QV_MEMBER(sKeuze, SavedField)
    QV_MEMBER(bBron, SavedField)
    QV_MEMBER(LSTRegels, Rule)
QV_END_MEMBERS

CValue& CSourceDocument::LSTRegels(CValue& result, const CValue&, bool, bool) {
    // Past the end of lines each read gives an empty text, and next still grows, so it always
    // counts every call.
    const std::string line = next < lines.size() ? lines[next] : std::string();
    ++next;
    return result = CValue::FromText(line);
}

struct SourceScreen {
    std::unique_ptr<CScrEnvironment> environment = std::make_unique<CScrEnvironment>();
    CScrHost host;
    CSourceDocument* root = nullptr;

    SourceScreen() {
        // Screen and node state are reset before the host is set and the root made; the destructor
        // undoes this in reverse, deleting the root before the node state is reset and the host
        // cleared.
        ResetScreensState();
        ResetNodeStateForTesting();
        SetNodeHost(&host);
        root = AllocateDocumentNode<CSourceDocument>();
        CCalcCache::Create(16);
        root->MakeRoot();
        CSourceDocument::next = 0;
    }
    ~SourceScreen() {
        ResetScreensState();
        delete root;
        ResetNodeStateForTesting();
        environment.reset();
        SetNodeHost(nullptr);
    }
};

template <class Option>
std::vector<std::string> Options(ChoiceScreen& s) {
    std::vector<std::string> found;
    // Stops at the first index Find cannot fill and records each option as value=caption.
    for (int i = 0; Option* option = s.Find<Option>(i); ++i)
        found.push_back(option->GetValue() + "=" + option->GetViewCaption());
    return found;
}

}  // namespace

TEST(OptionSource, LinesWithATabBecomeOptionsUntilAnEmptyLine) {
    // "zonder tab" has no tab and gives no option; "pr\tPeer\tgroen" splits at its first tab only;
    // the empty fourth line ends reading, so the fifth is never read.
    CSourceDocument::lines = {"a\tAppel", "zonder tab", "pr\tPeer\tgroen", "", "x\tNa het einde"};
    const std::vector<std::string> expected = {"a=Appel", "pr=Peer\tgroen"};
    for (const char* list : {"keuzegroep", "keuzelijst"}) {
        SourceScreen doc;
        ChoiceScreen s;
        Write("bBron", CValue::FromBool(true));
        s.Parse(std::string(list) + " <sKeuze> { <bBron> <LSTRegels()> }");
        if (std::string(list) == "keuzegroep")
            EXPECT_EQ(Options<CRadioOptionElement>(s), expected);
        else
            EXPECT_EQ(Options<COptionElement>(s), expected);
        // Four reads: the three lines before the empty one and the empty line itself.
        EXPECT_EQ(CSourceDocument::next, 4u) << "reading stops at the empty line";
    }
}

TEST(OptionSource, AFalseConditionReadsNothingAndAnEndlessSourceStops) {
    {
        SourceScreen doc;
        ChoiceScreen s;
        // bBron is never written here, so the condition fails and the rule is not called once.
        CSourceDocument::lines = {"a\tAppel"};
        s.Parse("keuzelijst <sKeuze> { <bBron> <LSTRegels()> }");
        EXPECT_EQ(CSourceDocument::next, 0u);
        EXPECT_EQ(s.Find<COptionElement>(), nullptr);
    }
    {
        // The condition is optional in spirit but not in the script: a
        // source that repeats its line forever ends all the same.
        SourceScreen doc;
        ChoiceScreen s;
        Write("bBron", CValue::FromBool(true));
        CSourceDocument::lines.assign(5000, "a\tAppel");
        s.Parse("keuzelijst <sKeuze> { <bBron> <LSTRegels()> }");
        // Only an upper bound is checked, since the point where reading stops is not part of this
        // test.
        EXPECT_LT(CSourceDocument::next, 5000u);
        EXPECT_NE(s.Find<COptionElement>(), nullptr);
    }
}

// ---- Instruction toggles and the explanation window.

namespace {

struct ExplainedScreen : TreeScreen {
    ExplainedScreen() {
        // "help hulp 5" finds the key hulp.i05 and "help 3" without a name uses the page name, so
        // the third entry reads SCHERM.i03; "help nergens 1" finds no text. The "[t0815]" marker
        // is cut from what is shown and kept as the help index.
        screen.texts.SetItem("TOP", "hulp.i05", "Uitleg over de naam.\n[t0815]");
        screen.texts.SetItem("TOP", "geld.i02", "Het bedrag van @@07.");
        screen.texts.SetItem("TOP", "SCHERM.i03", "Uitleg bij het scherm [zie boven].");
        screen.page.SetName("SCHERM");
        // Written before parsing, so the amount explanation already has a name to show when it
        // expands.
        Write("aangever.sNaam", CValue::FromText("Piet"));
        screen.Parse(
            "itekst <aangever.sNaam> help hulp 5 "
            "ibedrag <aangever.wBedrag> help geld 2 "
            "itekst <aangever.sNaam> help 3 "
            "itekst <aangever.sNaam> help nergens 1");
    }
    // Null when there is no n-th input, so an ASSERT on the result covers a wrong index.
    CInstructionToggleElement* Toggle(int n) {
        auto* input = screen.Find<CInputElement>(n);
        return input ? input->GetInstructionToggle() : nullptr;
    }
    // The fake system makes the note control only when the window first shows, so this stays null
    // until a toggle opens it.
    FakeControl* Note() { return screen.gui.LastControl("Note"); }
    bool MoreInformationShown() {
        FakeControl* button = screen.Control(screen.window->GetMoreInformationButton());
        return button && button->IsShown();
    }
};

}  // namespace

TEST(Explanation, TheToggleOpensTheTextAndAHelpMarkerGivesMoreInformation) {
    ExplainedScreen t;
    ChoiceScreen& s = t.screen;
    CInstructionToggleElement* toggle = t.Toggle(0);
    ASSERT_TRUE(toggle);
    ASSERT_TRUE(toggle->GetOwnView()->IsShown());
    EXPECT_EQ(s.gui.ControlsOfKind("Note").size(), 0u) << "the window is made when it first shows";

    EXPECT_TRUE(s.Click(toggle));
    ASSERT_TRUE(t.Note());
    EXPECT_TRUE(t.Note()->IsShown());
    EXPECT_EQ(t.Note()->GetLabel(), "Uitleg over de naam.\n");
    // The marker's number, 815, comes back as the explanation index, and the same number is the
    // help section the button opens.
    EXPECT_EQ(toggle->GetExplanationIndex(false), 815);
    EXPECT_TRUE(t.MoreInformationShown());
    EXPECT_TRUE(s.Selected(toggle)) << "the toggle shows its open state";
    EXPECT_EQ(s.window->GetMoreInformationButton()->GetViewCaption(), "Meer informatie");

    // "Meer informatie" opens the help topic of the marker.
    EXPECT_TRUE(s.window->GetMoreInformationButton()->OnClick());
    // Exactly one help section was asked for: the marker's.
    EXPECT_EQ(s.gui.HelpSections(), std::vector<int>{815});

    // A second click closes the window.
    EXPECT_TRUE(s.Click(toggle));
    EXPECT_FALSE(t.Note()->IsShown());
    EXPECT_FALSE(s.Selected(toggle));
    // And a third opens it again with the text, the marker still cut.
    EXPECT_TRUE(s.Click(toggle));
    EXPECT_TRUE(t.Note()->IsShown());
    EXPECT_EQ(t.Note()->GetLabel(), "Uitleg over de naam.\n");
}

TEST(Explanation, TextsExpandMissingKeysSayItAndKeysComeFromTheScreen) {
    struct Case {
        int input;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {1, "Het bedrag van Piet."},
        {2, "Uitleg bij het scherm [zie boven]."},  // a "[" that is no marker stays
        {3, "Toelichting (nergens.i01) bestaat niet!"},
    };
    for (const Case& c : cases) {
        ExplainedScreen t;
        CInstructionToggleElement* toggle = t.Toggle(c.input);
        ASSERT_TRUE(toggle) << c.input;
        EXPECT_TRUE(t.screen.Click(toggle));
        ASSERT_TRUE(t.Note());
        EXPECT_TRUE(t.Note()->IsShown());
        EXPECT_EQ(t.Note()->GetLabel(), c.shown);
        EXPECT_FALSE(t.MoreInformationShown()) << c.input;
    }
}

TEST(Explanation, AnotherToggleTakesTheWindowOverAndTheFocusStaysInTheScreen) {
    ExplainedScreen t;
    ChoiceScreen& s = t.screen;
    // The focus is put in the amount entry first, to show that opening a window through a toggle
    // leaves it there.
    auto* amount = s.Find<CInputElement>(1);
    ASSERT_TRUE(amount->GetOwnView()->TakeFocus());
    ASSERT_TRUE(s.Click(t.Toggle(0)));
    EXPECT_EQ(s.Current(), amount->GetOwnView()) << "the focus stays where it was";

    ASSERT_TRUE(s.Click(t.Toggle(1)));
    EXPECT_TRUE(t.Note()->IsShown());
    EXPECT_EQ(t.Note()->GetLabel(), "Het bedrag van Piet.");
    // The second toggle took the window over; the first shows closed, and the amount text has no
    // marker, so the button stays hidden.
    EXPECT_EQ(s.window->GetCurrentToggle(), t.Toggle(1));
    EXPECT_FALSE(s.Selected(t.Toggle(0)));
    EXPECT_FALSE(t.MoreInformationShown());
}

TEST(Explanation, AHiddenFieldOrADeletedToggleClosesTheWindow) {
    ExplainedScreen t;
    ChoiceScreen& s = t.screen;
    ASSERT_TRUE(s.Click(t.Toggle(0)));
    // Hiding the field hides its toggle, closes the window and leaves the window without a current
    // toggle.
    s.Find<CInputElement>(0)->HideAll();
    EXPECT_FALSE(t.Note()->IsShown());
    EXPECT_FALSE(t.Toggle(0)->GetOwnView()->IsShown()) << "the toggle goes with its field";
    EXPECT_EQ(s.window->GetCurrentToggle(), nullptr);

    ASSERT_TRUE(s.Click(t.Toggle(1)));
    // Deleting the field whose toggle owns the window closes the window the same way.
    delete s.Find<CInputElement>(1);
    EXPECT_FALSE(t.Note()->IsShown());
    EXPECT_EQ(s.window->GetCurrentToggle(), nullptr);
}

TEST(Explanation, WithoutAnExplanationWindowTheToggleDoesNothing) {
    ScreenTestTree tree;
    FakeGuiSystem gui;
    TestContainer container;
    // No ChoiceScreen here, so no main container or explanation panel is set, and the parser is
    // reset by hand before and after.
    ResetScreenScriptParserForTesting();
    ASSERT_TRUE(ParseScript("ok { itekst <aangever.sNaam> help hulp 5 }", &container.Page(), false));
    container.Page().Show();
    std::vector<CInstructionToggleElement*> toggles;
    Collect(container.Page().GetContent(), toggles);
    ASSERT_EQ(toggles.size(), 1u);
    // With no window the click returns false and no note is ever asked of the GUI system.
    EXPECT_FALSE(toggles[0]->OnClick());
    EXPECT_FALSE(gui.WasCalled("CreateNote"));
    ResetScreenScriptParserForTesting();
}
