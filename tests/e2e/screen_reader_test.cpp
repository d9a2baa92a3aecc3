// What a screen reader hears of the program: the accessible objects of the
// desktop's accessibility layer, read in the program's own process as a
// screen reader is handed them. Each Tab stop must be heard with its
// question or caption, a task entry with its subject and state, and a
// message box as an alert whose text can be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <atk/atk.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/control.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "application_steps.h"
#include "gui/control_owner.h"
#include "gui/control_text.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/controls/control_task_label.h"
#include "gui/wx/controls/control_value.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/look/wx_text.h"
#include "gui_test_support.h"
#include "household.h"
#include "program_session.h"
#include "screen_tour.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_task.h"
#include "screens/elements/task_list.h"
#include "screens/elements/view.h"
#include "support/scratch_folder.h"

namespace {

// More Tab stops than a screen has: the round ends there at the latest.
constexpr int kMaxStops = 60;

// Runs of white space (a wrapped label's line breaks) as one space.
std::string Plain(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    std::string plain;
    while (words >> word) plain += (plain.empty() ? "" : " ") + word;
    return plain;
}

// A text of the program (Windows-1252) as the accessibility layer has it.
std::string Utf8(const std::string& text) {
    return Plain(std::string(ToWxString(text).utf8_str()));
}

std::string Text(const char* text) {
    return text ? Plain(text) : std::string();
}

// One accessible object as a screen reader reads it.
struct Heard {
    std::string role;
    std::string name;
    std::string description;
    std::vector<std::string> labels;  // the objects it is labelled by
    std::vector<std::string> group;   // the options it is one of

    // What is spoken: the labels, then the name.
    std::string Said() const {
        std::string said;
        for (const std::string& label : labels) said += label + " ";
        return Plain(said + name);
    }
};

// The names of the objects the relation of that name points to.
std::vector<std::string> NamesOfRelated(AtkObject* object, AtkRelationType type) {
    std::vector<std::string> names;
    AtkRelationSet* set = atk_object_ref_relation_set(object);
    if (!set) return names;
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(set, type)) {
        GPtrArray* targets = atk_relation_get_target(relation);
        for (guint i = 0; targets && i < targets->len; ++i)
            names.push_back(Text(atk_object_get_name(ATK_OBJECT(g_ptr_array_index(targets, i)))));
    }
    g_object_unref(set);
    return names;
}

Heard HeardOf(AtkObject* object) {
    Heard heard;
    if (!object) return heard;
    heard.role = Text(atk_role_get_name(atk_object_get_role(object)));
    heard.name = Text(atk_object_get_name(object));
    heard.description = Text(atk_object_get_description(object));
    heard.labels = NamesOfRelated(object, ATK_RELATION_LABELLED_BY);
    heard.group = NamesOfRelated(object, ATK_RELATION_MEMBER_OF);
    return heard;
}

Heard HeardOf(wxWindow* window) {
    return HeardOf(window && window->GetHandle() ? gtk_widget_get_accessible(window->GetHandle()) : nullptr);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A Tab stop: the control that has the program's focus and what the
// widget with the window's keyboard focus says.
struct TabStop {
    WxControlBase* control;
    Heard heard;
};

// What a person who cannot see the screen must hear at a Tab stop: the
// question the program labels it with, and its caption where it has one.
std::string Unheard(const TabStop& stop) {
    const std::string said = stop.heard.Said();
    std::vector<std::string> due;
    if (CControlOwner* owner = stop.control->GetOwner())
        due.push_back(Utf8(ExpandControlText(owner->GetElementLabel())));
    wxWindow* window = stop.control->GetWindow();
    if (dynamic_cast<wxControl*>(window))
        due.push_back(Utf8(FromWxString(wxControl::RemoveMnemonics(window->GetLabel()))));
    std::string missing;
    if (said.empty()) missing = " (nothing)";
    for (const std::string& text : due)
        if (!text.empty() && !Contains(said, text)) missing += " \"" + text + "\"";
    if (missing.empty()) return std::string();
    return FromWxString(window->GetClassInfo()->GetClassName()) + " says \"" + said + "\" [" + stop.heard.role +
           "], lacks" + missing;
}

class ScreenReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scratch = MakeTestScratchFolder("screen-reader");
        ASSERT_FALSE(m_scratch.empty());
    }

    // Goes round the window's Tab stops once with the keyboard, from the
    // stop that has the focus.
    static std::vector<TabStop> TabRound(ProgramSession& session) {
        std::vector<TabStop> round;
        CControl* first = GetFocusControl();
        for (int i = 0; i < kMaxStops; ++i) {
            auto* control = dynamic_cast<WxControlBase*>(GetFocusControl());
            if (!control || !control->GetWindow()) break;
            if (i > 0 && control == first) break;
            GtkWindow* top = GTK_WINDOW(wxGetTopLevelParent(control->GetWindow())->GetHandle());
            GtkWidget* focus = gtk_window_get_focus(top);
            round.push_back({control, HeardOf(focus ? gtk_widget_get_accessible(focus) : nullptr)});
            session.Key(WXK_TAB);
            Pump(150);
        }
        return round;
    }

    std::string m_scratch;
};

// The shown windows of the class under the window.
template <class T>
void CollectShown(wxWindow* window, std::vector<T*>& found) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* hit = dynamic_cast<T*>(child)) found.push_back(hit);
        CollectShown(child, found);
    }
}

const TabStop* StopSaying(const std::vector<TabStop>& round, const std::string& text) {
    for (const TabStop& stop : round)
        if (Contains(stop.heard.Said(), text)) return &stop;
    return nullptr;
}

// The task entry of the screen (the first of that name).
WxControlTask* Task(const std::string& screen) {
    for (CTaskEntry* entry : GetTaskEntries()) {
        if (entry->GetScreenName() != screen) continue;
        CElementView* view = entry->GetOwnView();
        return view ? dynamic_cast<WxControlTask*>(view->GetControl()) : nullptr;
    }
    return nullptr;
}

// What the entry is heard as: the name of its caption, which takes the focus.
std::string NameOfTask(const std::string& screen) {
    WxControlTask* task = Task(screen);
    return task && task->GetCaption() ? HeardOf(task->GetCaption()->GetWindow()).name : std::string();
}

TEST_F(ScreenReaderTest, EveryTabStopIsHeardWithItsQuestionOrCaption) {
    ScreenTour tour(m_scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    for (const TourStop& screen : {TourStop{TourState::Full, "GAATDOEN", 0, nullptr, nullptr},
                                   TourStop{TourState::Full, "PERSOON", 0, nullptr, nullptr},
                                   // The children's tasks are listed once their list was opened.
                                   TourStop{TourState::Full, "VKIND", 0, nullptr, nullptr},
                                   TourStop{TourState::Full, "KIND", 0, nullptr, nullptr},
                                   TourStop{TourState::Full, "OVERZCHT", 0, nullptr, nullptr}}) {
        SCOPED_TRACE(screen.screen);
        std::string problem;
        ASSERT_NE(nullptr, tour.Show(screen, problem)) << problem;
        const std::vector<TabStop> round = TabRound(tour.Session());
        EXPECT_GE(round.size(), 2u);
        for (const TabStop& stop : round) EXPECT_EQ("", Unheard(stop));

        if (std::string(screen.screen) == "KIND") {
            // Options on a row below their question are heard with it.
            for (const char* question : {"Welke soort opvang krijgt Anna?", "Waar wordt Anna opgevangen?"})
                EXPECT_NE(nullptr, StopSaying(round, question)) << question;
            // The second entry of a row by the label before it.
            EXPECT_NE(nullptr, StopSaying(round, "Toevoeging"));
            // The child's task follows the name, once accepted.
            tour.Session().Type("aangever.kinderen.regels(0).sVoornaam", "Annabel");
            tour.Session().PressCommit(kAkkoord);
            EXPECT_EQ("Subrubriek 'Annabel' is gevinkt", NameOfTask("KIND")) << Listed(tour.Session().Dialogs());
        }
        if (std::string(screen.screen) == "GAATDOEN") {
            // A Ja/Nee question is heard with each option.
            const TabStop* choice = StopSaying(round, "Hebt u voor 2008 al eerder kroostvergoeding aangevraagd?");
            ASSERT_NE(nullptr, choice);
            EXPECT_EQ("radio button", choice->heard.role);
            EXPECT_TRUE(choice->heard.name == "Ja" || choice->heard.name == "Nee") << choice->heard.name;
            // One of the two options a person sees, not of a hidden one.
            EXPECT_EQ((std::vector<std::string>{"Ja", "Nee"}), choice->heard.group);
            // The date by its question, with what it takes.
            const TabStop* date = StopSaying(round, "Vanaf welke datum wilt u kroostvergoeding?");
            ASSERT_NE(nullptr, date);
            EXPECT_EQ("Vanaf welke datum wilt u kroostvergoeding?", date->heard.name);
            EXPECT_TRUE(Contains(date->heard.description, "DDMM")) << date->heard.description;
            const TabStop* accept = StopSaying(round, "Akkoord knop");
            ASSERT_NE(nullptr, accept);
            EXPECT_EQ("push button", accept->heard.role);
            // Every button, the tool bar's too, by its caption; each
            // explanation button with the question it explains.
            std::vector<WxControlButton*> buttons;
            CollectShown(wxTheApp->GetTopWindow(), buttons);
            // Akkoord and the tool bar's six.
            EXPECT_GE(buttons.size(), 7u);
            for (WxControlButton* button : buttons)
                EXPECT_EQ(Utf8(button->WxControlBase::GetLabel()) + " knop", HeardOf(button).name);
            std::vector<WxControlInstruction*> toggles;
            CollectShown(wxTheApp->GetTopWindow(), toggles);
            EXPECT_FALSE(toggles.empty());
            for (WxControlInstruction* toggle : toggles) {
                const Heard heard = HeardOf(toggle);
                EXPECT_EQ("Toelichting weergeven", heard.description);
                EXPECT_EQ(1u, heard.labels.size()) << heard.Said();
            }
            const std::vector<std::string> explained = {"Hebt u voor 2008 al eerder kroostvergoeding aangevraagd?"};
            EXPECT_TRUE(std::any_of(toggles.begin(), toggles.end(),
                                    [&](WxControlInstruction* t) { return HeardOf(t).labels == explained; }));
        }
    }
}

TEST_F(ScreenReaderTest, AnEntryIsHeardWithItsQuestionAsTheQuestionChanges) {
    ProgramSession session(m_scratch + "home", "screen-reader");
    ASSERT_TRUE(session.Start());
    const std::string request = "aangever.gaatDoen.";
    const std::string date = request + "ingangsdatum.ddmm.dmDagMnd";
    session.Choose(request + "eerderAangevraagd.vraag.cAntwoord", 'N');
    session.Choose(request + "gebruikKinderopvang.vraag.cAntwoord", 'J');
    session.Choose(request + "aanvragen.vraag.cAntwoord", 'J');
    EXPECT_EQ("Vanaf welke datum wilt u kroostvergoeding?",
              HeardOf(ProgramSession::WindowOf(ProgramSession::Bound(date))).name);
    // Applied before, and not stopping: a change, from a date of its own.
    session.Choose(request + "eerderAangevraagd.vraag.cAntwoord", 'J');
    session.Choose(request + "stopzetten.vraag.cAntwoord", 'N');
    EXPECT_EQ("Vanaf welke datum geldt de wijziging?",
              HeardOf(ProgramSession::WindowOf(ProgramSession::Bound(date))).name);
}

TEST_F(ScreenReaderTest, TaskEntriesSayTheirSubjectAndWhetherTheyAreTickedAndCurrent) {
    ProgramSession session(m_scratch + "home", "screen-reader");
    ASSERT_TRUE(session.Start());
    ASSERT_EQ("GAATDOEN", session.Screen());

    int entries = 0;
    for (CTaskEntry* entry : GetTaskEntries()) {
        CElementView* view = entry->GetOwnView();
        auto* task = dynamic_cast<WxControlTask*>(view ? view->GetControl() : nullptr);
        if (!task || !task->GetCaption() || !task->GetWindow()->IsShown()) continue;
        ++entries;
        const Heard heard = HeardOf(task->GetCaption()->GetWindow());
        const std::string subject = "'" + Utf8(task->WxControlBase::GetLabel()) + "'";
        EXPECT_EQ("list item", heard.role) << subject;
        EXPECT_TRUE(heard.name.rfind("Rubriek " + subject, 0) == 0 ||
                    heard.name.rfind("Hoofdrubriek " + subject, 0) == 0 ||
                    heard.name.rfind("Subrubriek " + subject, 0) == 0)
            << heard.name;
    }
    EXPECT_GE(entries, 2);
    EXPECT_EQ("Rubriek 'Wat wilt u doen?' is niet gevinkt en is geselecteerd", NameOfTask("GAATDOEN"));
    EXPECT_EQ("Rubriek 'Uw persoonsgegevens' is niet gevinkt", NameOfTask("PERSOON"));

    // Accepted: ticked, and the next one is current.
    Household household;
    ApplicationSteps steps(session, household);
    steps.AnswerRequest('N', 'N', "0101");
    ASSERT_NO_FATAL_FAILURE(steps.Accept("GAATDOEN", 0, "PERSOON"));
    EXPECT_EQ("Rubriek 'Wat wilt u doen?' is gevinkt", NameOfTask("GAATDOEN"));
    EXPECT_EQ("Rubriek 'Uw persoonsgegevens' is niet gevinkt en is geselecteerd", NameOfTask("PERSOON"));

    // In the task list the current entry says how to go on.
    for (int i = 0; i < 4 && !dynamic_cast<WxControlTaskLabel*>(GetFocusControl()); ++i) {
        session.Key(WXK_F6);
        Pump(150);
    }
    auto* caption = dynamic_cast<WxControlTaskLabel*>(GetFocusControl());
    ASSERT_NE(nullptr, caption);
    const std::string name = HeardOf(caption->GetWindow()).name;
    const bool current = caption->GetOwner() && caption->GetOwner()->IsActiveTask();
    EXPECT_TRUE(Contains(name, current ? ", druk op F6 of Control-TAB om gegevens te bewerken"
                                       : ", druk op de spatiebalk om te selecteren"))
        << name;
}

// What the accessibility layer tells a screen reader as it happens: the
// objects that took the focus, and the objects whose name changed.
class AccessibleEvents {
public:
    AccessibleEvents() {
        g_type_class_unref(g_type_class_ref(ATK_TYPE_OBJECT));
        m_stateSignal = g_signal_lookup("state-change", ATK_TYPE_OBJECT);
        m_propertySignal = g_signal_lookup("property-change", ATK_TYPE_OBJECT);
        m_stateHook = g_signal_add_emission_hook(m_stateSignal, 0, &AccessibleEvents::OnStateChange, this, nullptr);
        m_propertyHook =
            g_signal_add_emission_hook(m_propertySignal, 0, &AccessibleEvents::OnPropertyChange, this, nullptr);
    }
    ~AccessibleEvents() {
        g_signal_remove_emission_hook(m_stateSignal, m_stateHook);
        g_signal_remove_emission_hook(m_propertySignal, m_propertyHook);
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // What each object that took the focus said as it took it.
    const std::vector<Heard>& Focused() const { return m_focused; }
    // A reader learns an object's name once, as it meets the object (a
    // walk of the window, say), and after that only through the changes it
    // is told of.
    void Meet(AtkObject* object) {
        if (object) m_met.emplace(object, Text(atk_object_get_name(object)));
    }
    // What such a reader hears of the n-th focused object: the name it
    // knows, or the one the object had as it took the focus.
    std::string NameHeard(size_t n) const {
        const auto known = m_met.find(m_focusedObjects[n]);
        return known != m_met.end() ? known->second : m_focused[n].name;
    }
    // The objects whose name changed, each with its new name.
    const std::vector<std::pair<AtkObject*, std::string>>& Renamed() const { return m_renamed; }
    void Clear() {
        m_focused.clear();
        m_focusedObjects.clear();
        m_renamed.clear();
    }

private:
    static gboolean OnStateChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
        if (count < 3) return TRUE;
        const char* state = g_value_get_string(&values[1]);
        if (!state || std::string(state) != "focused" || !g_value_get_boolean(&values[2])) return TRUE;
        auto* events = static_cast<AccessibleEvents*>(data);
        AtkObject* object = ATK_OBJECT(g_value_get_object(&values[0]));
        events->m_focused.push_back(HeardOf(object));
        events->m_focusedObjects.push_back(object);
        return TRUE;
    }
    static gboolean OnPropertyChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
        if (count < 2) return TRUE;
        auto* change = static_cast<AtkPropertyValues*>(g_value_get_pointer(&values[1]));
        if (change && change->property_name && std::string(change->property_name) == "accessible-name") {
            auto* events = static_cast<AccessibleEvents*>(data);
            AtkObject* object = ATK_OBJECT(g_value_get_object(&values[0]));
            const std::string name = Text(atk_object_get_name(object));
            events->m_renamed.emplace_back(object, name);
            events->m_met[object] = name;
        }
        return TRUE;
    }

    guint m_stateSignal = 0;
    guint m_propertySignal = 0;
    gulong m_stateHook = 0;
    gulong m_propertyHook = 0;
    std::vector<Heard> m_focused;
    std::vector<AtkObject*> m_focusedObjects;
    std::vector<std::pair<AtkObject*, std::string>> m_renamed;
    std::map<AtkObject*, std::string> m_met;
};

// What the widget with the keyboard focus of the window says.
Heard HeardAtFocus(wxWindow* window) {
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    GtkWidget* focus = top && top->GetHandle() ? gtk_window_get_focus(GTK_WINDOW(top->GetHandle())) : nullptr;
    return HeardOf(focus ? gtk_widget_get_accessible(focus) : nullptr);
}

bool IsTaskName(const std::string& name) {
    for (const char* kind : {"Rubriek '", "Hoofdrubriek '", "Subrubriek '"})
        if (name.rfind(kind, 0) == 0) return true;
    return false;
}

std::string Lines(const std::vector<std::string>& texts) {
    std::string lines;
    for (const std::string& text : texts) lines += text + "\n";
    return lines;
}

// Moves the focus into the task list with F6, as a person does.
void FocusTaskList(ProgramSession& session) {
    for (int i = 0; i < 4 && !dynamic_cast<WxControlTaskLabel*>(GetFocusControl()); ++i) {
        session.Key(WXK_F6);
        Pump(150);
    }
}

TEST_F(ScreenReaderTest, InTheTaskListEachSubjectTakesTheFocusAsAListItemSayingItsState) {
    ScreenTour tour(m_scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    std::string problem;
    ASSERT_NE(nullptr, tour.Show({TourState::Full, "GAATDOEN", 0, nullptr, nullptr}, problem)) << problem;
    ProgramSession& session = tour.Session();
    FocusTaskList(session);
    ASSERT_NE(nullptr, dynamic_cast<WxControlTaskLabel*>(GetFocusControl()));

    // Down through the whole list, back to where it began.
    AccessibleEvents events;
    CControl* first = GetFocusControl();
    std::vector<std::string> heard;
    for (int i = 0; i < 30; ++i) {
        auto* control = dynamic_cast<WxControlBase*>(GetFocusControl());
        ASSERT_NE(nullptr, control);
        if (i > 0 && control == first) break;
        const Heard focus = HeardAtFocus(control->GetWindow());
        SCOPED_TRACE(focus.name);
        EXPECT_EQ("list item", focus.role);
        EXPECT_TRUE(IsTaskName(focus.name)) << focus.name;
        if (i > 0) {
            // Told once that the focus moved, and to the subject itself.
            std::vector<std::string> told;
            for (const Heard& object : events.Focused()) told.push_back(object.role + ": " + object.name);
            EXPECT_EQ(std::vector<std::string>{"list item: " + focus.name}, told);
        }
        heard.push_back(focus.name);
        events.Clear();
        session.Key(WXK_DOWN);
        Pump(150);
    }
    EXPECT_EQ(first, GetFocusControl()) << "the list does not come round";
    for (const char* subject : {"'Uw kinderen'", "'Overzicht'"})
        EXPECT_TRUE(
            std::any_of(heard.begin(), heard.end(), [&](const std::string& name) { return Contains(name, subject); }))
            << subject << " not in:\n"
            << Lines(heard);

    // Space on a subject opens it.
    for (int i = 0; i < 30; ++i) {
        auto* control = dynamic_cast<WxControlBase*>(GetFocusControl());
        ASSERT_NE(nullptr, control);
        if (Contains(HeardAtFocus(control->GetWindow()).name, "'Uw persoonsgegevens'")) break;
        session.Key(WXK_DOWN);
        Pump(150);
    }
    session.Key(WXK_SPACE);
    PumpUntilQuiet(2000);
    EXPECT_EQ("PERSOON", session.Screen());
}

// Meets the accessible object of every window under the window, as a
// reader that walks the window does.
void MeetAll(AccessibleEvents& events, wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (GtkWidget* widget = child->GetConnectWidget()) events.Meet(gtk_widget_get_accessible(widget));
        MeetAll(events, child);
    }
}

TEST_F(ScreenReaderTest, AQuestionThatAppearsIsHeardWhenItFirstTakesTheFocus) {
    ProgramSession session(m_scratch + "home", "screen-reader");
    ASSERT_TRUE(session.Start());
    ASSERT_EQ("GAATDOEN", session.Screen());
    AccessibleEvents events;
    MeetAll(events, wxTheApp->GetTopWindow());
    // What the reader hears as the key moves the focus.
    auto heardAfter = [&](int key) {
        events.Clear();
        session.Key(key);
        Pump(200);
        if (events.Focused().empty()) return Heard{};
        const size_t last = events.Focused().size() - 1;
        Heard heard = events.Focused()[last];
        heard.name = events.NameHeard(last);
        return heard;
    };
    auto expectOption = [&](const Heard& heard, const std::string& question) {
        EXPECT_EQ(std::vector<std::string>{question}, heard.labels) << heard.Said();
        EXPECT_TRUE(heard.name == "Ja" || heard.name == "Nee") << heard.Said();
    };
    // No to the first question brings the next one up.
    heardAfter(WXK_RIGHT);
    expectOption(heardAfter(WXK_TAB), "Maakt u in 2008 gebruik van kinderopvang?");
    // Yes to it (the arrows choose), the question after it.
    heardAfter(WXK_LEFT);
    EXPECT_EQ("Ja", heardAfter(WXK_RIGHT).name);
    expectOption(heardAfter(WXK_TAB), "Wilt u kroostvergoeding aanvragen?");
    // Yes to that, the date.
    heardAfter(WXK_RIGHT);
    EXPECT_EQ("Ja", heardAfter(WXK_LEFT).name);
    EXPECT_EQ("Vanaf welke datum wilt u kroostvergoeding?", heardAfter(WXK_TAB).name);
}

TEST_F(ScreenReaderTest, AnAmountAnAidFillsInIsNamedByItsRow) {
    ScreenTour tour(m_scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    std::string problem;
    ASSERT_NE(nullptr, tour.Show({TourState::Full, "AANGEVER", 0, nullptr, nullptr}, problem)) << problem;
    std::vector<WxControlButton*> buttons;
    CollectShown(wxTheApp->GetTopWindow(), buttons);
    std::vector<std::string> aids;
    for (WxControlButton* button : buttons) {
        const std::string caption = Utf8(button->WxControlBase::GetLabel());
        if (caption.rfind("Rekenhulp", 0) != 0) continue;
        aids.push_back(caption);
        // The amount beside the aid's button, on its row.
        std::vector<WxControlValue*> amounts;
        CollectShown(button->GetParent(), amounts);
        ASSERT_EQ(1u, amounts.size()) << caption;
        EXPECT_EQ(caption, HeardOf(amounts.front()).name);
    }
    EXPECT_EQ((std::vector<std::string>{"Rekenhulp jaaropgaven", "Rekenhulp loonstroken"}), aids);
}

TEST_F(ScreenReaderTest, TheSendButtonIsDescribedByTheDeclarationItMakes) {
    ScreenTour tour(m_scratch);
    ASSERT_TRUE(tour.Begin(TourState::Full));
    std::string problem;
    ASSERT_NE(nullptr, tour.Show({TourState::Full, "VERZEND", 0, nullptr, nullptr}, problem)) << problem;
    wxWindow* send = ProgramSession::WindowOf(ProgramSession::CommitButton(ButtonSend));
    ASSERT_NE(nullptr, send);
    const Heard heard = HeardOf(send);
    EXPECT_EQ(Utf8(dynamic_cast<WxControlButton*>(send)->WxControlBase::GetLabel()) + " knop", heard.name);
    // The full household signs with the partner.
    EXPECT_EQ(0u, heard.description.rfind("Met het verzenden verklaren u en uw toeslagpartner dat alle gegevens "
                                          "volledig en naar waarheid zijn ingevuld.",
                                          0))
        << heard.description;
}

// Reads each message box that comes up and closes it.
class BoxReader {
public:
    BoxReader() {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        m_timer.Start(50);
    }
    struct Box {
        Heard heard;
        std::string title;
        std::string text;
    };
    const std::vector<Box>& Boxes() const { return m_boxes; }

private:
    void Look() {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<WxMessageDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            m_boxes.push_back(
                {HeardOf(dialog), Plain(std::string(dialog->GetTitle().utf8_str())), Utf8(LabelsOf(dialog))});
            dialog->EndModal(wxID_OK);
            return;
        }
    }

    wxTimer m_timer;
    std::vector<Box> m_boxes;
};

TEST_F(ScreenReaderTest, AnErrorBoxIsAnAlertWhoseTextIsRead) {
    ProgramSession session(m_scratch + "home", "screen-reader");
    ASSERT_TRUE(session.Start());
    // Akkoord with nothing answered.
    wxWindow* accept = ProgramSession::WindowOf(ProgramSession::CommitButton(kAkkoord));
    ASSERT_NE(nullptr, accept);
    BoxReader reader;
    wxUIActionSimulator sim;
    sim.MouseMove(accept->GetScreenRect().GetPosition() + accept->GetSize() / 2);
    sim.MouseClick();
    for (int waited = 0; reader.Boxes().empty() && waited < 5000; waited += 100) Pump(100);
    Pump(300);
    ASSERT_FALSE(reader.Boxes().empty());
    for (const BoxReader::Box& box : reader.Boxes()) {
        EXPECT_EQ("alert", box.heard.role);
        EXPECT_EQ(box.title, box.heard.name);
        EXPECT_FALSE(box.text.empty());
        EXPECT_EQ(box.text, box.heard.description);
    }
    EXPECT_TRUE(reader.Boxes().front().heard.name == "Fout!" || reader.Boxes().front().heard.name == "Let op!")
        << reader.Boxes().front().heard.name;
}

}  // namespace
