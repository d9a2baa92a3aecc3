// Input fields headless on the recording GUI system: the kinds' checks and
// their message numbers, the two notices, the sizes taken from the member,
// and the road of a typed value into the document and back into the
// controls for each family of kinds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/node/node.h"
#include "core/text/message_queue.h"
#include "screen_test_tree.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_input.h"
#include "support/fake_gui_system.h"
#include "support/heap_probe.h"
#include "support/in_memory_text_services.h"
#include "support/queued_messages.h"
#include "support/recording_message_presenter.h"
#include "test_page.h"

QV_HEAP_PROBE_HOOKS()

using namespace screentest;

namespace {

// Replaces every "é" (Windows-1252 0xE9) by "e", as a platform that cannot
// show accents would.
class AccentFilteringGui : public FakeGuiSystem {
public:
    int FilterCharacters(std::string& text, bool) override {
        int replaced = 0;
        for (char& c : text)
            if (c == '\xE9') c = 'e', ++replaced;
        return replaced;
    }
};

template <class Gui>
struct InputScreen {
    ScreenTestTree tree;
    CInMemoryTextServices texts;
    Gui gui;
    CRecordingMessagePresenter presenter;
    TestContainer container;
    TestPage& page = container.Page();

    InputScreen() {
        texts.SetMessage(1000, "Ongeldig sofinummer.");
        texts.SetMessage(1013, "Ongeldig getal.");
        texts.SetMessage(2410, "Het bedrag past niet. ");
        texts.SetMessage(2411, "Vergroot het venster.");
        page.MakeCurrent();
        SelectCurrentRecord("aangever");
    }
    ~InputScreen() { SetInputDisplayFlag(false); }

    template <class T>
    T* Add(T* element, const std::string& value = std::string()) {
        page.GetContent()->AddChild(element, true);
        if (!value.empty()) element->BindValue(value);
        return element;
    }
    void Show() {
        page.Show();
        OnlyEntriesFocusable(gui);
    }
    FakeControl* Control(CScreenElement* element) { return gui.ControlOf(element->GetOwnView()); }
    std::string Shown(CScreenElement* element) { return Control(element)->GetLabel(); }
    // Types a text and commits it as the control does on TAB.
    bool Commit(CScreenElement* element, const std::string& text) {
        Control(element)->SetLabel(text);
        Control(element)->SetModified(true);
        return element->GetOwnView()->CommitValue();
    }
};
using Screen = InputScreen<FakeGuiSystem>;

double ReadNumber(const std::string& path) {
    int node = -1;
    const int member = MemberOf(path, &node);
    CValue value;
    GetValue(value, node, member, true);
    return value.number;
}

// Makes an input element of the kind, with a maximum length when not 0.
template <class T, class... Args>
std::function<CInputElement*()> Kind(int maxLength, Args... args) {
    return [=] {
        auto* element = new T(args...);
        if (maxLength > 0) element->SetMaxLength(maxLength);
        return element;
    };
}

std::vector<std::string> QueuedTexts() {
    std::vector<std::string> texts;
    for (const MessageRequest& request : TakeQueuedMessages()) texts.push_back(request.text);
    return texts;
}

}  // namespace

const char kNoNegative[] = "Hier kunt u geen negatief getal invullen. Vul het getal in zonder minteken.";

TEST(InputChecks, EachKindRefusesWithItsMessage) {
    struct Case {
        std::function<CInputElement*()> make;
        const char* text;
        const char* message;  // nullptr: accepted; "": refused without a message
    };
    const std::vector<Case> cases = {
        {Kind<CSofiInputElement>(0), "123456789", nullptr},
        {Kind<CSofiInputElement>(0), "12345678a", "Ongeldig sofinummer."},
        {Kind<CPincodeInputElement>(0), "12345", nullptr},
        {Kind<CPincodeInputElement>(0), "1234,", "Ongeldig getal."},
        {Kind<CAmountInputElement>(0, false), "1234,5", nullptr},
        {Kind<CAmountInputElement>(0, false), "12a", "Ongeldig getal."},
        // Thirteen nines fit the layout but not the range.
        {Kind<CAmountInputElement>(13, false), "9999999999999", "Ongeldig getal."},
        {Kind<CAmountInputElement>(13, false), "999999999999", nullptr},
        {Kind<CFactorInputElement>(13, true), "-9999999999999", "Ongeldig getal."},
        // A sign where the field takes none is refused, never dropped.
        {Kind<CAmountInputElement>(0, false), "-5000", kNoNegative},
        {Kind<CAmountInputElement>(0, true), "-5000", nullptr},
        {Kind<CFactorInputElement>(0, false), "-1,5", kNoNegative},
        {Kind<CPercentInputElement>(0), "-5", kNoNegative},
        // Too long for the field: refused without a message of its own.
        {Kind<CAmountInputElement>(0, false), "123456789012", ""},
        {Kind<CBalanceInputElement>(0, true), "1-2", "Ongeldig getal."},
        {Kind<CCountInputElement>(3), "3x", "Ongeldig getal."},
        {Kind<CPercentInputElement>(0), "5%", "Ongeldig getal."},
        {Kind<CValueDisplayElement>(0), "x", "Ongeldig getal."},
        // Text, date and day-month kinds have only the common check; a given
        // text is in its stored form.
        {Kind<CInputElement>(0), "vrije tekst", nullptr},
        {Kind<CDateInputElement>(0), "31122008", nullptr},
        {Kind<CDayMonthInputElement>(0), "3112", nullptr},
    };
    for (const Case& c : cases) {
        Screen s;
        CInputElement* element = s.Add(c.make());
        s.Show();
        const std::string text = c.text;
        EXPECT_EQ(element->ValidateText(&text), c.message == nullptr) << c.text;
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        if (!c.message || !*c.message) {
            EXPECT_TRUE(queued.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(queued.size(), 1u) << c.text;
        EXPECT_EQ(queued[0].text, c.message);
        EXPECT_EQ(queued[0].kind, MessageKindError);
        EXPECT_EQ(queued[0].subject, element);
    }
}

TEST(InputChecks, MoneyKindsAddTheirMessageOnlyWhenNoneIsQueued) {
    Screen s;
    auto* amount = s.Add(new CAmountInputElement(false));
    auto* balance = s.Add(new CBalanceInputElement(false));
    auto* display = s.Add(new CValueDisplayElement());
    auto* count = s.Add(new CCountInputElement());
    s.Show();
    const std::string letters = "abc";
    for (CInputElement* element : std::vector<CInputElement*>{amount, balance, display}) {
        QueueMessage(MessageKindWarning, "eerder");
        EXPECT_FALSE(element->ValidateText(&letters));
        EXPECT_EQ(QueuedTexts(), std::vector<std::string>({"eerder"}));
    }
    // The count is no money kind: its message always comes.
    QueueMessage(MessageKindWarning, "eerder");
    EXPECT_FALSE(count->ValidateText(&letters));
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>({"Ongeldig getal.", "eerder"}));
}

TEST(InputChecks, AValueDisplayThatOverflowsReportsBothTextsAsOneError) {
    Screen s;
    auto* display = s.Add(new CValueDisplayElement(), "Dubbel()");
    s.Show();
    EXPECT_TRUE(display->ValidateText(nullptr));
    EXPECT_TRUE(TakeQueuedMessages().empty());

    s.Control(display)->SetOverflow(true);
    EXPECT_TRUE(display->GetOwnView()->IsOverflow());
    EXPECT_FALSE(display->ValidateText(nullptr));
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].text, "Het bedrag past niet. Vergroot het venster.");
    EXPECT_EQ(queued[0].kind, MessageKindError);
}

TEST(InputNotices, AFilteredTextWaitsInTheControlWithItsNotice) {
    InputScreen<AccentFilteringGui> s;
    auto* name = s.Add(new CInputElement(), "sNaam");
    s.Show();
    EXPECT_FALSE(s.Commit(name, "Ren\xE9"));
    EXPECT_EQ(ReadText("aangever.sNaam"), "");
    EXPECT_EQ(s.Shown(name), "Rene");
    EXPECT_TRUE(s.Control(name)->IsModified());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].text.rfind("De waarde is aangepast, omdat deze een of meer karakters bevatte die niet", 0), 0u);
    EXPECT_EQ(queued[0].subject, name);
    EXPECT_EQ(queued[0].kind, MessageKindError);

    // The next commit stores what the control now holds.
    EXPECT_TRUE(name->GetOwnView()->CommitValue());
    EXPECT_EQ(ReadText("aangever.sNaam"), "Rene");
}

// Letters the control could not hold as typed (the control already gave
// their plain letters) and control characters the GUI system filters out
// are adjusted where the person sees them, with the notice, and stored only
// at the next commit: the document holds what the field shows.
TEST(InputNotices, LettersAndControlCharactersTheDocumentCannotHoldAreAdjustedAloud) {
    struct Case {
        const char* what;
        const char* label;  // what the control's label holds
        int adjusted;       // letters the label could not hold as typed
        bool multiLine;
        const char* shown;
    } const cases[] = {
        {"a Polish letter", "Lukasz", 1, false, "Lukasz"},
        {"a Czech letter", "Dvor\xE1k", 1, false, "Dvor\xE1k"},
        {"a pasted escape", "J.\x1BP.", 0, false, "J.P."},
        {"a letter and a bell", "Y\x07ilmaz", 1, false, "Yilmaz"},
        {"a tab in a multi-line text", "twee\nrij\t1", 0, true, "twee\nrij 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputScreen<FakeGuiSystem> s;
        CInputElement* name =
            c.multiLine ? s.Add(new CMultiLineInputElement(3), "sNaam") : s.Add(new CInputElement(), "sNaam");
        s.Show();
        s.Control(name)->Type(c.label, c.adjusted);
        EXPECT_FALSE(name->GetOwnView()->CommitValue());
        EXPECT_EQ(ReadText("aangever.sNaam"), "");
        EXPECT_EQ(s.Shown(name), c.shown);
        EXPECT_TRUE(s.Control(name)->IsModified());
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].text.rfind("De waarde is aangepast, omdat deze een of meer karakters bevatte die niet", 0),
                  0u);

        EXPECT_TRUE(name->GetOwnView()->CommitValue());
        EXPECT_EQ(ReadText("aangever.sNaam"), c.shown);
        EXPECT_EQ(PendingMessageCount(), 0);
    }
}

TEST(InputSizes, ThePasswordTakesItsLengthFromItsMember) {
    Screen s;
    auto* password = s.Add(new CPasswordInputElement(), "/sTitel");
    auto* unbound = s.Add(new CPasswordInputElement());
    s.Show();
    EXPECT_EQ(s.Control(password)->Creation().args, std::vector<int>({5, 20, 8}));
    EXPECT_EQ(s.Control(unbound)->Creation().args, std::vector<int>({5, 8, 8}));

    // Twelve characters are no longer cut to eight.
    EXPECT_TRUE(s.Commit(password, "twaalf-tekens"));
    EXPECT_EQ(ReadText("sTitel"), "twaalf-tekens");
}

TEST(InputSizes, ABalancePartWithAGivenLengthKeepsADigitLimitAndRegistersOnce) {
    Screen s;
    auto* group = s.Add(new CBalanceGroupElement(0, 0));
    auto* left = new CBalanceInputElement(true);
    auto* right = new CBalanceInputElement(false);
    right->SetMaxLength(7);
    group->AddChild(left, true);
    group->AddChild(right, true);
    s.Show();
    EXPECT_EQ(left->GetInputView()->GetIntegerDigits(), 9);
    EXPECT_EQ(right->GetInputView()->GetIntegerDigits(), 6);
    EXPECT_TRUE(right->GetInputView()->CheckDigitCounts("12.345", 6));
    EXPECT_FALSE(right->GetInputView()->CheckDigitCounts("123.456", 7));
    EXPECT_EQ(group->GetFirstPart(), left);
    EXPECT_EQ(group->GetSecondPart(), right);
    // Controls made again change nothing.
    left->CreateControls();
    EXPECT_EQ(group->GetFirstPart(), left);
    EXPECT_EQ(group->GetSecondPart(), right);
}

TEST(InputSizes, AValueDisplayTakesTheFocusOnlyWithTheInputDisplayFlag) {
    Screen s;
    auto* display = s.Add(new CValueDisplayElement(), "wBedrag");
    s.Show();
    s.Control(display)->SetFocusable(true);
    EXPECT_FALSE(display->GetOwnView()->CanFocus());
    SetInputDisplayFlag(true);
    EXPECT_TRUE(display->GetOwnView()->CanFocus());
}

TEST(TypedInputRoad, NumbersAreStoredInTheirStoredFormAndShownInTheirDisplayForm) {
    Screen s;
    auto* amount = s.Add(new CAmountInputElement(false), "wBedrag");
    amount->SetDecimals(2);
    auto* same = s.Add(new CAmountInputElement(false), "wBedrag");
    same->SetDecimals(2);
    auto* doubled = s.Add(new CValueDisplayElement(), "Dubbel()");
    doubled->SetDecimals(2);
    auto* count = s.Add(new CCountInputElement(), "iAantal");
    s.Show();
    // An empty number shows empty, not 0,00.
    EXPECT_EQ(s.Shown(amount), "");
    EXPECT_EQ(s.Shown(doubled), "");

    ASSERT_TRUE(s.Commit(amount, "1.234,50"));
    EXPECT_DOUBLE_EQ(ReadNumber("aangever.wBedrag"), 1234.5);
    EXPECT_EQ(s.Shown(same), "1.234,50");
    EXPECT_EQ(s.Shown(doubled), "2.469,00");
    // Committed unchanged, the shown text stores the same number again.
    ASSERT_TRUE(s.Commit(same, s.Shown(same)));
    EXPECT_DOUBLE_EQ(ReadNumber("aangever.wBedrag"), 1234.5);

    // No negatives here: the sign stays for the member's own rule to
    // refuse, and nothing is stored.
    EXPECT_FALSE(s.Commit(amount, "-12,349"));
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>({"melding 9001"}));
    EXPECT_DOUBLE_EQ(ReadNumber("aangever.wBedrag"), 1234.5);
    // Decimals are cut, not rounded.
    ASSERT_TRUE(s.Commit(amount, "12,349"));
    EXPECT_DOUBLE_EQ(ReadNumber("aangever.wBedrag"), 12.34);
    EXPECT_EQ(s.Shown(same), "12,34");

    ASSERT_TRUE(s.Commit(count, "12"));
    EXPECT_DOUBLE_EQ(ReadNumber("aangever.iAantal"), 12);
}

TEST(TypedInputRoad, CitizenNumbersAndDatesLoseTheirSeparatorsOnTheWayIn) {
    struct Case {
        std::function<CInputElement*()> make;
        const char* typed;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {[] { return new CSofiInputElement(); }, "1234.56.789", "123456789"},
        {[] { return new CDateInputElement(); }, "31-12-2008", "31122008"},
        {[] { return new CDayMonthInputElement(); }, "31-12", "3112"},
        {[] { return new CInputElement(); }, "31-12", "31-12"},
    };
    for (const Case& c : cases) {
        Screen s;
        CInputElement* typedInto = s.Add(c.make(), "sNaam");
        CInputElement* other = s.Add(c.make(), "sNaam");
        s.Show();
        ASSERT_TRUE(typedInto->GetOwnView()->TakeFocus());
        ASSERT_TRUE(s.Commit(typedInto, c.typed)) << c.typed;
        EXPECT_EQ(ReadText("aangever.sNaam"), c.stored);
        // Another field of the same member shows the display form.
        EXPECT_EQ(s.Shown(other), c.typed);
        // The view that has the focus shows the stored form when refreshed.
        typedInto->GetOwnView()->RefreshCaption();
        EXPECT_EQ(s.Shown(typedInto), c.stored);
    }
}

TEST(TypedInputRoad, APinReachesTheDocumentAndTheViewKeepsNoCopy) {
    Screen s;
    auto* pin = s.Add(new CPincodeInputElement(), "sPin");
    auto* again = s.Add(new CPincodeInputElement(), "sPin");
    s.Show();
    EXPECT_FALSE(s.Commit(pin, "12a45"));
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>({"Ongeldig getal."}));
    ASSERT_TRUE(s.Commit(pin, "73915"));
    EXPECT_EQ(ReadText("aangever.sPin"), "73915");
    EXPECT_EQ(s.Shown(again), "73915");
    EXPECT_EQ(pin->GetOwnView()->GetKeptCaption(), nullptr);
    EXPECT_EQ(again->GetOwnView()->GetKeptCaption(), nullptr);
    EXPECT_EQ(pin->GetViewCaption(), "73915");
}

TEST(TypedInputRoad, ATypedPasswordLeavesNoUnwipedCopyOnTheHeap) {
    constexpr char kPassword[] = "Geheim-Wachtwoord19";
    Screen s;
    auto* password = s.Add(new CPasswordInputElement(), "/sTitel");
    auto* again = s.Add(new CPasswordInputElement(), "/sTitel");
    s.Show();
    s.Control(password)->SetLabel(kPassword);
    s.Control(password)->SetModified(true);

    heapprobe::Arm({{kPassword, 12}});
    const bool stored = password->GetOwnView()->CommitValue();
    const heapprobe::Findings found = heapprobe::Disarm();
    ASSERT_TRUE(stored);
    EXPECT_EQ(ReadText("sTitel"), kPassword);
    EXPECT_EQ(s.Shown(again), kPassword);
    // Copies still held are the document's value and the controls' texts;
    // every copy given back was wiped first.
    EXPECT_EQ(found.freedBlocks, 0);
    EXPECT_FALSE(found.overflow);
}
