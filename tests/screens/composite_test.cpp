// Composite elements headless on the recording GUI system, built from small
// scripts by the real parser on the screens' test document: distributions
// that keep their parts in balance with the total, periods that refuse a
// from date after the to date, and groups that hide when nothing inside
// them is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/node/node.h"
#include "core/text/message_queue.h"
#include "screen_test_tree.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/view.h"
#include "screens/script/parser.h"
#include "support/fake_gui_system.h"
#include "support/in_memory_text_services.h"
#include "support/queued_messages.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

using namespace screentest;

namespace {

// Each test case builds one fresh screen: test tree, message texts, fake GUI system, presenter and
// container live exactly as long as it does. The page is a reference into the container, so the
// container must stay declared before it, because members start in declaration order. They are
// destroyed in reverse order, so the container goes before the GUI system and the tree.
struct CompositeScreen {
    ScreenTestTree tree;
    CInMemoryTextServices texts;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    TestContainer container;
    TestPage& page = container.Page();

    // Registers by number the message texts that the period and number checks queue, so the tests
    // can compare readable texts. The parser is reset here and again in the destructor, so each
    // screen starts and ends with no parser state left from another case.
    CompositeScreen() {
        texts.SetMessage(1002, "De begindatum ligt na de einddatum.");
        texts.SetMessage(1003, "De einddatum ligt voor de begindatum.");
        texts.SetMessage(1013, "Ongeldig getal.");
        ResetScreenScriptParserForTesting();
    }
    ~CompositeScreen() { ResetScreenScriptParserForTesting(); }

    // Wraps the items in an "ok" block and parses them into the page, then shows the page. A
    // failing ASSERT inside this void helper leaves only the helper, not the calling test, so
    // later steps of a test may still run after a parse failure is reported.
    void Parse(const std::string& items) {
        const std::string script = "ok { " + items + " }";
        ASSERT_TRUE(ParseScript(script.c_str(), &page, false)) << GetLastScriptError().text;
        page.Show();
        OnlyEntriesFocusable(gui);
    }
    // The n-th element of that kind in display order.
    template <class T>
    T* Find(int n = 0) {
        // Collects every element of type T under the content, then picks one by index. With two
        // balance inputs, Find(0) is the left part, Find(1) the right part and Find(2) gives
        // nullptr.
        std::vector<T*> found;
        Collect(page.GetContent(), found);
        return n < static_cast<int>(found.size()) ? found[n] : nullptr;
    }
    // The fake control that the GUI system made for the element's own view; the tests read shown
    // text and shown state from it.
    FakeControl* Control(CScreenElement* element) { return gui.ControlOf(element->GetOwnView()); }
    std::string Shown(CScreenElement* element) { return Control(element)->GetLabel(); }
    // Types a text and commits it as the control does on TAB.
    bool Commit(CScreenElement* element, const std::string& text) {
        // Both the text and the modified flag are set, as the control would hold them after
        // typing. CommitValue then reports whether the value was stored, which the tests use to
        // tell accepted input from refused input.
        Control(element)->SetLabel(text);
        Control(element)->SetModified(true);
        return element->GetOwnView()->CommitValue();
    }
    bool IsShown(CScreenElement* element) { return element->GetOwnView()->IsShown(); }
    // Resets the page and validates it again, so writes made to the data after Parse reach the
    // parts and the visibility. The binding flag it reports is not used here.
    void Revalidate() {
        page.Reset();
        bool binding = false;
        page.Validate(&binding, nullptr);
    }

private:
    // Visits an element before its children, depth first. A group therefore comes before its
    // parts, and parts come in child order.
    template <class T>
    static void Collect(CScreenElement* element, std::vector<T*>& found) {
        if (auto* hit = dynamic_cast<T*>(element)) found.push_back(hit);
        if (ElementList* children = element->GetChildren()) {
            CPointerListIterator<CScreenElement> it(*children);
            while (CScreenElement* child = it.Next()) Collect(child, found);
        }
    }
};

// TakeQueuedMessages takes the queue, so each call sees only the messages queued since the
// previous call.
std::vector<std::string> QueuedTexts() {
    std::vector<std::string> texts;
    for (const MessageRequest& request : TakeQueuedMessages()) texts.push_back(request.text);
    return texts;
}

// Total: the applicant's count; parts: the two children's ages.
const char kDistribution[] =
    "verdeling <aangever.iAantal> { iverdeell <aangever.kind(0).iLeeftijd> "
    "iverdeelr <aangever.kind(1).iLeeftijd> }";

}  // namespace

// Every case starts again from a total of 10 with both parts empty. Typing 4 leaves 10 - 4 = 6 on
// the right. A click on the empty left part stores 1, which leaves 9. Typing 25 is above the
// total, so the left part gets all 10 and the right part 0. Typing 0 gives the right part the
// whole 10.
TEST(Distribution, EditingOnePartSetsTheOtherToTheRestOfTheTotal) {
    struct Case {
        const char* typed;  // into the left part; nullptr: a click on the empty part
        const char* left;
        const char* right;
    };
    const std::vector<Case> cases = {
        {"4", "4", "6"},
        {nullptr, "1", "9"},  // a click adds one
        {"25", "10", "0"},    // above the total: the whole total
        {"0", "0", "10"},
    };
    for (const Case& c : cases) {
        CompositeScreen s;
        Write("aangever.iAantal", CValue::FromDouble(10));
        s.Parse(kDistribution);
        auto* left = s.Find<CBalanceInputElement>(0);
        auto* right = s.Find<CBalanceInputElement>(1);
        ASSERT_TRUE(left && right);
        // The cases all edit the left part, so it must be the group's first part.
        ASSERT_EQ(s.Find<CBalanceGroupElement>()->GetFirstPart(), left);

        // A case with no typed text clicks the left part instead of committing text.
        const bool stored = c.typed ? s.Commit(left, c.typed) : left->OnClick();
        EXPECT_TRUE(stored) << (c.typed ? c.typed : "click");
        EXPECT_EQ(ReadText("aangever.kind(0).iLeeftijd"), c.left);
        EXPECT_EQ(ReadText("aangever.kind(1).iLeeftijd"), c.right);
        EXPECT_EQ(s.Shown(right), c.right);
        // The page counts the changes its children report; an edited part must reach it through
        // the group.
        EXPECT_GT(s.page.changes, 0) << "the group tells its parent";
    }
}

// Committing 3 on the right sets the left part to 10 - 3 = 7. Text that is not a number is
// refused, the number message is queued and the stored 7 stays. Emptying the right part empties
// both parts, and the left part's control shows the empty text.
TEST(Distribution, EmptyingOnePartEmptiesTheOtherAndGarbageIsRefused) {
    CompositeScreen s;
    Write("aangever.iAantal", CValue::FromDouble(10));
    s.Parse(kDistribution);
    auto* left = s.Find<CBalanceInputElement>(0);
    auto* right = s.Find<CBalanceInputElement>(1);
    ASSERT_TRUE(s.Commit(right, "3"));
    EXPECT_EQ(ReadText("aangever.kind(0).iLeeftijd"), "7");

    // Text that is no number moves nothing.
    EXPECT_FALSE(s.Commit(right, "3x"));
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"Ongeldig getal."});
    EXPECT_EQ(ReadText("aangever.kind(0).iLeeftijd"), "7");

    ASSERT_TRUE(s.Commit(right, ""));
    EXPECT_EQ(ReadText("aangever.kind(0).iLeeftijd"), "");
    EXPECT_EQ(ReadText("aangever.kind(1).iLeeftijd"), "");
    EXPECT_EQ(s.Shown(left), "");
}

// Left 4 and right 6 add up to the total of 10, so the group validates. When the total becomes 12,
// 4 + 6 no longer matches it, and a revalidation clears both parts instead of spreading the
// difference.
TEST(Distribution, ValidationClearsPartsThatNoLongerAddUp) {
    CompositeScreen s;
    Write("aangever.iAantal", CValue::FromDouble(10));
    s.Parse(kDistribution);
    ASSERT_TRUE(s.Commit(s.Find<CBalanceInputElement>(0), "4"));
    auto* group = s.Find<CBalanceGroupElement>();
    EXPECT_TRUE(group->ValidateText(nullptr));

    // Still adding up: left alone.
    s.Revalidate();
    EXPECT_EQ(ReadText("aangever.kind(0).iLeeftijd"), "4");

    // The total changed: both parts go.
    Write("aangever.iAantal", CValue::FromDouble(12));
    s.Revalidate();
    EXPECT_EQ(ReadText("aangever.kind(0).iLeeftijd"), "");
    EXPECT_EQ(ReadText("aangever.kind(1).iLeeftijd"), "");
}

// The to date is fixed at 0105 (day and month) or 01052008 for the full dates, and the from date
// is stored before the edit. Typing 0104 as the to date against a from date of 0105 is refused
// with the to date's message. Equal dates, which make a one-day period, and an empty date on
// either side are accepted. For full dates the year counts: 01042009 is after 01052008. Typing
// 3112 as the from date against 0105 gives the from date's message.
TEST(Period, AFromDateAfterTheToDateIsRefusedAboutTheFieldBeingEdited) {
    struct Case {
        const char* script;
        const char* from;  // stored before the edit
        const char* typed;
        bool editTo;          // typed into the to field, else the from field
        const char* message;  // nullptr: accepted
    };
    const char* days = "periode { idagmnd <aangever.kind(0).sNaam> idagmnd <aangever.kind(1).sNaam> }";
    const char* dates = "periode { idatum <aangever.kind(0).sNaam> idatum <aangever.kind(1).sNaam> }";
    const std::vector<Case> cases = {
        {days, "0105", "0104", true, "De einddatum ligt voor de begindatum."},
        {days, "0105", "0106", true, nullptr},
        {days, "0105", "0105", true, nullptr},  // one day
        {days, "", "0104", true, nullptr},      // an empty date passes
        {days, "0105", "", true, nullptr},
        {dates, "01052008", "01042008", true, "De einddatum ligt voor de begindatum."},
        // Typed without dashes, and a later year: still in order.
        {dates, "01052008", "01042009", true, nullptr},
        {days, "0105", "3112", false, "De begindatum ligt na de einddatum."},
    };
    for (const Case& c : cases) {
        CompositeScreen s;
        Write("aangever.kind(0).sNaam", CValue::FromText(c.from));
        Write("aangever.kind(1).sNaam", CValue::FromText("0105"));
        // The std::string makes this compare the script texts, not the pointers. The full-date
        // screens need a to date with a year, so the day-and-month value written just before is
        // replaced.
        if (std::string(c.script) == dates) Write("aangever.kind(1).sNaam", CValue::FromText("01052008"));
        s.Parse(c.script);
        auto* period = s.Find<CPeriodGroupElement>();
        ASSERT_TRUE(period);
        CScreenElement* edited = c.editTo ? period->GetToElement() : period->GetFromElement();
        // The edited field takes the focus first, because the period words its message about the
        // field being edited.
        ASSERT_TRUE(edited->GetOwnView()->TakeFocus());

        const bool stored = s.Commit(edited, c.typed);
        // Taken straight after the commit, so only that commit's messages are checked.
        const std::vector<std::string> queued = QueuedTexts();
        if (c.message) {
            EXPECT_FALSE(stored) << c.from << " / " << c.typed;
            EXPECT_EQ(queued, std::vector<std::string>{c.message}) << c.from << " / " << c.typed;
        } else {
            EXPECT_TRUE(stored) << c.from << " / " << c.typed;
            EXPECT_TRUE(queued.empty()) << c.from << " / " << c.typed;
        }
    }
}

// The stored dates are out of order (3112 to 0101) while no field is edited. Validation then fails
// with the from date's message, the message carries no subject, and the period keeps its values
// instead of clearing them.
TEST(Period, OrderCheckedOnValidationWithoutAFieldBeingEdited) {
    CompositeScreen s;
    Write("aangever.kind(0).sNaam", CValue::FromText("3112"));
    Write("aangever.kind(1).sNaam", CValue::FromText("0101"));
    s.Parse("periode { idagmnd <aangever.kind(0).sNaam> idagmnd <aangever.kind(1).sNaam> }");
    auto* period = s.Find<CPeriodGroupElement>();
    EXPECT_FALSE(period->ValidateText(nullptr));
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].text, "De begindatum ligt na de einddatum.");
    EXPECT_EQ(queued[0].subject, nullptr);
    EXPECT_TRUE(period->HasValue());
}

// The applicant's choice is set to true in every case. A group whose bound parts are all hidden
// hides, unless it has a condition of its own or one part is bound to a shown field. This holds
// for a balance group and a period alike.
TEST(GroupVisibility, AGroupWithNothingShownInsideHidesUnlessItHasItsOwnCondition) {
    struct Case {
        const char* group;
        bool shown;
    };
    // The partner takes no part: every field inside is hidden.
    const std::vector<Case> cases = {
        {"verdeling <aangever.iAantal> { iverdeell <partner.wBedrag> iverdeelr <partner.iAantal> }", false},
        {"verdeling <aangever.iAantal> [aangever.VISBedrag()] { iverdeell <partner.wBedrag> "
         "iverdeelr <partner.iAantal> }",
         true},
        {"verdeling <aangever.iAantal> { iverdeell <partner.wBedrag> iverdeelr <aangever.iAantal> }", true},
        {"periode { idatum <partner.sNaam> idatum <partner.sNaam> }", false},
        // Nothing bound inside: shown while a label shows, hidden when every
        // label is hidden by a visibility of its own.
        {"periode { \"van\" \"tot\" }", true},
        {"periode { \"van\" \"tot\" [partner] }", true},
        {"periode { \"van\" [partner] \"tot\" [partner] }", false},
    };
    for (const Case& c : cases) {
        CompositeScreen s;
        Write("aangever.bKeuze", CValue::FromBool(true));
        s.Parse(c.group);
        // The cases hold either a balance group or a period; both are used through the bound-group
        // type.
        CBoundGroupElement* group = s.Find<CBalanceGroupElement>();
        if (!group) group = s.Find<CPeriodGroupElement>();
        ASSERT_TRUE(group) << c.group;
        // The view's state and the fake control's shown state must agree, so hiding reaches the
        // GUI system too.
        EXPECT_EQ(s.IsShown(group), c.shown) << c.group;
        EXPECT_EQ(s.Control(group)->IsShown(), c.shown) << c.group;
    }
}

// Both labels follow the applicant's choice. While it is false the group's control is hidden.
// After the choice becomes true, a revalidation shows the group again with its labels.
TEST(GroupVisibility, AGroupHiddenWithItsLabelsShowsAgainWithThem) {
    CompositeScreen s;
    Write("aangever.bKeuze", CValue::FromBool(false));
    s.Parse("periode { \"van\" [aangever.bKeuze] \"tot\" [aangever.bKeuze] }");
    auto* group = s.Find<CPeriodGroupElement>();
    ASSERT_TRUE(group);
    EXPECT_FALSE(s.Control(group)->IsShown());

    Write("aangever.bKeuze", CValue::FromBool(true));
    s.Revalidate();
    EXPECT_TRUE(s.Control(group)->IsShown());
}
