// The product's task list as built, parsed by the real engine against a
// document of the form: which tasks a person sees for the answers given,
// whose screen each task shows, and the companion lists that take a done
// screen's tick away when another screen changes what it depends on.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/node/node_path.h"
#include "core/text/text_services.h"
#include "form_fixture.h"
#include "product_data.h"
#include "screens/containers/page_menu.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/task_list.h"
#include "screens/script/parser.h"

namespace {

// Serves the built screens archive's items; everything else goes to the
// environment's services.
class BuiltScreens : public CTextServices {
public:
    explicit BuiltScreens(const ScreenData& data) : m_data(data), m_previous(SetTextServices(this)) {}
    ~BuiltScreens() override { SetTextServices(m_previous); }
    BuiltScreens(const BuiltScreens&) = delete;
    BuiltScreens& operator=(const BuiltScreens&) = delete;

    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override {
        if (std::string(sectionId ? sectionId : "") != "SCR")
            return m_previous && m_previous->LoadItemText(itemName, sectionId, text);
        std::string name = itemName ? itemName : "";
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto found = m_data.screens.find(name);
        if (found == m_data.screens.end()) return false;
        text = found->second;
        return true;
    }
    const char* MessageText(int number, bool* found) override {
        return m_previous ? m_previous->MessageText(number, found) : "";
    }

private:
    const ScreenData& m_data;
    CTextServices* m_previous;
};

class TaskListDataTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ResetTaskListForTesting();
        std::string error;
        m_data = ReadBuiltScreenData(error);
        ASSERT_EQ(m_data.screens.count("MENU.SCR"), 1u) << error;
        m_services = std::make_unique<BuiltScreens>(m_data);
        Load();
    }
    void TearDown() override {
        m_page.reset();
        m_services.reset();
        ResetTaskListForTesting();
        FormTest::TearDown();
    }

    // A fresh document: the environment starts again, so the built screens
    // are served in front of the new one.
    void Fresh() {
        m_page.reset();
        m_services.reset();
        Restart();
        m_services = std::make_unique<BuiltScreens>(m_data);
        Load();
    }

    // Parses the task list into a fresh menu page, as the main container
    // does, and reads the companion lists.
    void Load() {
        m_page.reset();
        ResetTaskListForTesting();
        m_page = std::make_unique<CMenuPage>();
        CFieldRegistry* previous = SetCurrentRegistry(&m_page->GetRegistry());
        SelectScreenPerson(true);
        EXPECT_TRUE(ParseScript(m_data.screens["MENU.SCR"].c_str(), m_page.get(), false));
        SetCurrentRegistry(previous);
        ReadAllCompanionLists();
    }

    // The task states after a recalculation.
    void Validate() {
        for (CTaskEntry* task : GetTaskEntries())
            if (!task->IsSubTask()) task->Validate(nullptr, nullptr);
    }

    // The screens of the visible main tasks, in list order.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (CTaskEntry* task : GetTaskEntries())
            if (!task->IsSubTask() && !dynamic_cast<CSeparatorEntry*>(task) && task->IsVisible())
                names.push_back(task->GetScreenName());
        return names;
    }

    CTaskEntry* Task(const std::string& name, const std::string& record = "") {
        for (CTaskEntry* task : GetTaskEntries())
            if (task->GetScreenName() == name && (record.empty() || task->GetRecordPath() == record)) return task;
        ADD_FAILURE() << "no task " << name << " " << record;
        return nullptr;
    }

    // The fields of the screen, opened as its task opens it, that take part
    // and would show on their own, yet stand in a section that hides them.
    std::vector<std::string> HiddenAnswers(const std::string& screen) {
        CTaskEntry* task = Task(screen);
        if (!task) return {};
        CScreenPage page;
        page.SetName(screen);
        CFieldRegistry* previous = SetCurrentRegistry(&page.GetRegistry());
        SelectScreenPerson(task->IsApplicant());
        page.SelectRecord(task->GetRecordPath());
        EXPECT_TRUE(ParseScript(m_data.screens[screen + ".SCR"].c_str(), &page, true)) << screen;
        std::vector<std::string> hidden;
        CollectHidden(page.GetContent(), hidden);
        SetCurrentRegistry(previous);
        SelectScreenPerson(true);
        return hidden;
    }
    static void CollectHidden(CScreenElement* element, std::vector<std::string>& hidden) {
        CFieldReference* value = element->GetValueReference();
        if (value && value->GetNode() >= 0 && !element->GetVisibilityReference() && element->IsVisible()) {
            for (CScreenElement* above = element->GetParent(); above; above = above->GetParent())
                if (!above->IsVisible()) {
                    hidden.push_back(NodePath(value->GetNode(), value->GetMember()));
                    break;
                }
        }
        if (ElementList* children = element->GetChildren()) {
            CPointerListIterator<CScreenElement> it(*children);
            while (CScreenElement* child = it.Next()) CollectHidden(child, hidden);
        }
    }

    void ChangeRequest() {
        Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
        Answer("aangever.gaatDoen.stopzetten", 'N');
        SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 6);
    }
    void Application() {
        Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
        Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
        Answer("aangever.gaatDoen.aanvragen", 'J');
        SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 1);
    }

    ScreenData m_data;
    std::unique_ptr<BuiltScreens> m_services;
    std::unique_ptr<CMenuPage> m_page;
};

TEST_F(TaskListDataTest, TasksShownFollowTheChoiceOfRequest) {
    ASSERT_TRUE(Started());
    using Names = std::vector<std::string>;
    EXPECT_EQ(Shown(), (Names{"GAATDOEN", "PERSOON"})) << "nothing answered yet";

    Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
    Answer("aangever.gaatDoen.stopzetten", 'J');
    SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 6);
    EXPECT_EQ(Shown(), (Names{"GAATDOEN", "PERSOON", "OVERZCHT"})) << "a stop: identity, address and overview";

    Answer("aangever.gaatDoen.stopzetten", 'N');
    EXPECT_EQ(Shown(), (Names{"GAATDOEN", "PERSOON", "WIJZIG", "OVERZCHT"})) << "a change first asks what changed";
    Answer("aangever.wijzig.helemaalBijwerken", 'J');
    const Names full = Shown();
    EXPECT_EQ(Names(full.begin(), full.begin() + 4), (Names{"GAATDOEN", "PERSOON", "WIJZIG", "AANGEVER"}));
}

TEST_F(TaskListDataTest, ApplicationShowsThePersonsAndPartnerTasksWithTheirPerson) {
    ASSERT_TRUE(Started());
    Application();
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).count("AANGEVER"), 1u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).count("WIJZIG"), 0u);

    CTaskEntry* applicant = Task("AANGEVER");
    CTaskEntry* partner = Task("PARTNER");
    ASSERT_TRUE(applicant && partner);
    EXPECT_TRUE(applicant->IsApplicant());
    EXPECT_FALSE(partner->IsApplicant());
    EXPECT_EQ(partner->GetRecordPath(), "partner");
    EXPECT_EQ(partner->IsVisible(), IsActive("partner.scherm"));
}

TEST_F(TaskListDataTest, EachChildRowIsASubTaskOfTheChildrenTask) {
    ASSERT_TRUE(Started());
    CTaskEntry* children = Task("VKIND");
    ASSERT_TRUE(children);
    int rows = 0;
    for (CTaskEntry* task : GetTaskEntries()) {
        if (task->GetScreenName() != "KIND") continue;
        EXPECT_TRUE(task->IsSubTask());
        EXPECT_EQ(task->GetParent(), children);
        EXPECT_EQ(task->GetRecordPath(), "aangever.kinderen.regels(" + std::to_string(rows) + ")");
        ++rows;
    }
    EXPECT_EQ(rows, 10);
}

TEST_F(TaskListDataTest, SendingOpensOnlyOnceEveryScreenIsDone) {
    ASSERT_TRUE(Started());
    CTaskEntry* send = Task("VERZEND");
    ASSERT_TRUE(send && send->GetEnabledReference());
    EXPECT_FALSE(Truth("VDone()"));
    EXPECT_FALSE(send->GetEnabledReference()->IsTrue());
}

// A done screen loses its tick when another screen changes a field its
// companion list watches, and keeps it for any other change.
TEST_F(TaskListDataTest, CompanionListsTakeTheTickOfAScreenThatMustBeSeenAgain) {
    ASSERT_TRUE(Started());
    struct Case {
        const char* screen;
        const char* doneMark;
        const char* watched;
        std::function<void()> request;
        std::function<void()> change;
    };
    const std::vector<Case> cases =
        {
            {"PERSOON", "aangever.persoon.bDone", "what changed", [this] { ChangeRequest(); },
             [this] {
        Answer("aangever.wijzig.helemaalBijwerken", 'J');
             }},
            {"AANGEVER", "aangever.scherm.bDone", "the applicant's birth date", [this] { Application(); },
             [this] {
        SetDate("aangever.geboorte.dGeboorte", 1, 1, 1980);
             }},
                            };
    for (const Case& c : cases) {
        Fresh();
        c.request();
        SetBool(c.doneMark, true);
        Load();
        Validate();
        CTaskEntry* task = Task(c.screen);
        ASSERT_TRUE(task && task->IsDone()) << c.screen;
        EXPECT_GT(task->GetCompanionCount(), 0) << c.screen;

        SetText("aangever.persoon.sTelefoon", "0201234567");
        UpdateTaskStates(true);
        EXPECT_TRUE(task->IsDone()) << c.screen << ": a field it does not watch";

        c.change();
        UpdateTaskStates(true);
        EXPECT_FALSE(task->IsDone()) << c.screen << " after a change of " << c.watched;
        EXPECT_FALSE(Truth(c.doneMark)) << c.screen << " after a change of " << c.watched;
    }
}

// A question the answers ask for must not disappear in a section placed
// before it: items after a section stay in it unless a new row leaves it.
TEST_F(TaskListDataTest, QuestionsThatTakePartAreNotHiddenBySections) {
    ASSERT_TRUE(Started());
    const std::vector<std::pair<const char*, std::function<void()>>> requests =
        {
            {"nothing answered",
             [] {
             }},
            {"an application",
             [this] {
        Application();
             }},
            {"a full change",
             [this] {
        ChangeRequest();
        Answer("aangever.wijzig.helemaalBijwerken", 'J');
             }},
                                                                     };
    for (const auto& request : requests) {
        Fresh();
        request.second();
        for (const char* screen : {"GAATDOEN", "PERSOON", "WIJZIG", "HUISHDN"}) {
            // Starting a new change is offered only once something was sent.
            const std::vector<std::string> gated =
                std::string(screen) == "GAATDOEN"
                    ? std::vector<std::string>{"aangever.verzondenOpnieuwWijzigen.cWijzigen"}
                    : std::vector<std::string>{};
            EXPECT_EQ(HiddenAnswers(screen), gated) << screen << " in " << request.first;
        }
    }
}

}  // namespace
