// The progress dialog on a real window, opened by its container and driven
// by the progress task: messages with an empty line between them (a red
// one without its "!"), the percent label and bar, Cancel by its button,
// Escape and the close box ending the operation's polls while everything
// later is ignored, OK ending the wait after a page, and a window that
// goes quiet once the container closed the dialog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <atk/atk.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "gui/display_settings.h"
#include "gui/wx/controls/control_progress.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "screens/containers/progress_container.h"
#include "screens/containers/progress_task.h"
#include "screens/elements/element_container.h"
#include "support/in_memory_text_services.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

const char kTitle[] = "Voortgang van de print";

void Click(wxWindow* window) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    wxYield();
    mouse.MouseClick();
}

class ProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        m_variables.SetHome(MakeTestScratchFolder("progress-dialog") + "home");
        ResetContainerStackForTesting();
        ResetDisplaySettingsForTesting();
        CreateGuiSystem();
        texts.SetMessage(16151, kTitle);
        ASSERT_TRUE(OpenProgressContainer());
        dialog = GetProgressDialog();
        ASSERT_NE(dialog, nullptr);
        task = CreateProgressTask(815, 16151, {100});
        ASSERT_TRUE(task->HasWindow());
        ASSERT_TRUE(ShowProgressContainer());
        Pump(100);
    }

    void TearDown() override {
        if (HasFailure()) SaveScreenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        CloseProgressContainer();
        if (task) task->Close();
        task.reset();
        Pump(50);
        ResetContainerStackForTesting();
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
        ResetDisplaySettingsForTesting();
    }

    // Polls as a long operation does until the user cancels; false when
    // nothing cancelled within the time.
    bool PollUntilCancelled(int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (task->Poll()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string Messages() const { return FromWxString(dialog->GetMessageBox()->GetValue()); }
    // What a reader reads of the texts under the bar, in their order.
    std::vector<std::string> ScaleHeard() const {
        std::vector<std::string> heard;
        for (wxWindow* child : dialog->GetGauge()->GetParent()->GetChildren()) {
            if (!dynamic_cast<wxStaticText*>(child)) continue;
            const char* name = atk_object_get_name(gtk_widget_get_accessible(child->GetConnectWidget()));
            const std::string text = name ? name : "";
            if (text.find_first_not_of(' ') != std::string::npos) heard.push_back(text);
        }
        return heard;
    }
    std::string PercentLabel() const { return FromWxString(dialog->GetPercentLabel()->GetLabel()); }

    CTestVariables m_variables;
    CInMemoryTextServices texts;
    WxProgressDialog* dialog = nullptr;
    std::unique_ptr<CProgressTask> task;
};

TEST_F(ProgressDialogTest, ShowsMessagesAndPercentAndCancelsByItsButton) {
    EXPECT_EQ(dialog->WxTopLevelControl::GetTitle(), kTitle);
    EXPECT_TRUE(dialog->GetCancelButton()->IsEnabled());
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    EXPECT_FALSE(dialog->GetHelpButton()->IsEnabled());

    task->SetMessage("Pagina: 1");
    task->SetMessage("!Pagina: 1234567");
    EXPECT_EQ(Messages(), "Pagina: 1\n\nPagina: 1234567");
    wxTextAttr style;
    ASSERT_TRUE(dialog->GetMessageBox()->GetStyle(dialog->GetMessageBox()->GetLastPosition() - 1, style));
    EXPECT_EQ(style.GetTextColour(), *wxRED);

    task->SetPercent(42);
    EXPECT_EQ(PercentLabel(), "42%    ");
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 42);

    Click(dialog->GetCancelButton());
    ASSERT_TRUE(PollUntilCancelled(3000));
    EXPECT_EQ(GetProgressDialog(), dialog);

    // The print's end after a cancel changes nothing any more.
    task->SetMessage("Print is afgebroken");
    task->SetPercent(100);
    EXPECT_EQ(Messages(), "Pagina: 1\n\nPagina: 1234567");
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 42);
    EXPECT_TRUE(task->SetMessageAndPoll(nullptr));

    task->SetCancelled(true);
    task->HideButtons();
    ASSERT_TRUE(CloseProgressContainer());
    EXPECT_EQ(GetProgressDialog(), nullptr);
    Pump(50);
    // The window outlives its dialog quietly.
    EXPECT_TRUE(task->Poll());
    task->SetMessage("nog iets");
}

TEST_F(ProgressDialogTest, EscapeAndTheCloseBoxCancel) {
    const unsigned long window = WaitForWindow(kTitle, 3000, nullptr, getpid());
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(PressKeys(window, "Escape"));
    ASSERT_TRUE(PollUntilCancelled(3000)) << "Escape";

    // A second dialog, closed by the window manager's close.
    task->Close();
    ASSERT_TRUE(CloseProgressContainer());
    Pump(100);
    ASSERT_TRUE(OpenProgressContainer());
    dialog = GetProgressDialog();
    task = CreateProgressTask(0, 16151, {100});
    ASSERT_TRUE(ShowProgressContainer());
    Pump(100);
    const unsigned long second = WaitForWindow(kTitle, 3000, nullptr, getpid());
    ASSERT_NE(second, 0u);
    ASSERT_TRUE(RequestClose(second));
    ASSERT_TRUE(PollUntilCancelled(3000)) << "close box";
    EXPECT_EQ(GetProgressDialog(), dialog) << "the dialog stays until its container closes it";
}

TEST_F(ProgressDialogTest, FullBarBlanksTheLabelAndOkEndsTheWaitAfterAPage) {
    task->SetPercent(100);
    EXPECT_EQ(PercentLabel(), "   ");
    EXPECT_EQ(dialog->GetGauge()->GetValue(), 100);

    wxTimer press;
    press.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
        EXPECT_FALSE(dialog->GetCancelButton()->IsEnabled());
        Click(dialog->GetOkButton());
    });
    press.StartOnce(300);
    // A wait nothing ended fails the test instead of hanging it.
    wxTimer watchdog;
    bool timedOut = false;
    watchdog.Bind(wxEVT_TIMER, [this, &timedOut](wxTimerEvent&) {
        timedOut = true;
        if (dialog->IsModal()) dialog->EndModal(0);
    });
    watchdog.StartOnce(5000);
    EXPECT_TRUE(task->SetMessageAndWait("Druk op OK voor de volgende pagina"));
    watchdog.Stop();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(dialog->IsOkPressed());
    EXPECT_FALSE(dialog->IsCancelled());
    EXPECT_TRUE(dialog->IsShown());
}

// What a screen reader is told of the object with the focus as it
// changes: its new description, which the reader speaks at once.
class DescriptionsAtFocus {
public:
    DescriptionsAtFocus() {
        g_type_class_unref(g_type_class_ref(ATK_TYPE_OBJECT));
        m_signal = g_signal_lookup("property-change", ATK_TYPE_OBJECT);
        m_hook = g_signal_add_emission_hook(m_signal, 0, &DescriptionsAtFocus::OnChange, this, nullptr);
    }
    ~DescriptionsAtFocus() { g_signal_remove_emission_hook(m_signal, m_hook); }
    DescriptionsAtFocus(const DescriptionsAtFocus&) = delete;
    DescriptionsAtFocus& operator=(const DescriptionsAtFocus&) = delete;
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    static gboolean OnChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
        if (count < 2) return TRUE;
        auto* change = static_cast<AtkPropertyValues*>(g_value_get_pointer(&values[1]));
        if (!change || !change->property_name || std::string(change->property_name) != "accessible-description")
            return TRUE;
        AtkObject* object = ATK_OBJECT(g_value_get_object(&values[0]));
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus || gtk_widget_get_accessible(focus->GetConnectWidget()) != object) return TRUE;
        const char* description = atk_object_get_description(object);
        static_cast<DescriptionsAtFocus*>(data)->m_texts.push_back(description ? description : "");
        return TRUE;
    }

    guint m_signal = 0;
    gulong m_hook = 0;
    std::vector<std::string> m_texts;
};

AtkObject* AccessibleOf(wxWindow* window) {
    GtkWidget* widget = window->IsTopLevel() ? window->GetHandle() : window->GetConnectWidget();
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

std::string NameOf(AtkObject* object) {
    const char* name = object ? atk_object_get_name(object) : nullptr;
    return name ? name : "";
}

std::string DescriptionOf(AtkObject* object) {
    const char* description = object ? atk_object_get_description(object) : nullptr;
    return description ? description : "";
}

std::vector<std::string> LabelsOf(AtkObject* object) {
    std::vector<std::string> names;
    AtkRelationSet* set = atk_object_ref_relation_set(object);
    if (!set) return names;
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(set, ATK_RELATION_LABELLED_BY)) {
        GPtrArray* targets = atk_relation_get_target(relation);
        for (guint i = 0; targets && i < targets->len; ++i)
            names.push_back(NameOf(ATK_OBJECT(g_ptr_array_index(targets, i))));
    }
    g_object_unref(set);
    return names;
}

// A person who cannot see the screen hears a send through: the window as a
// dialog, each step as it comes, and the end where the focus lands.
TEST_F(ProgressDialogTest, AScreenReaderHearsTheDialogEachStepAndTheEnd) {
    DescriptionsAtFocus told;
    AtkObject* window = AccessibleOf(dialog);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(ATK_ROLE_DIALOG, atk_object_get_role(window));
    EXPECT_EQ(kTitle, NameOf(window));
    EXPECT_EQ("Voortgang", NameOf(AccessibleOf(dialog->GetGauge())));

    const std::string failure = "Er is geen verbinding met het kantoor (foutcode 3). Uw aanvraag is niet verzonden.";
    task->SetMessage("Verbinding maken met het kantoor");
    task->SetPercent(10);
    task->SetMessage(("!" + failure).c_str());
    EXPECT_EQ((std::vector<std::string>{"Verbinding maken met het kantoor", failure}), told.Texts());

    // The scale under the bar reads as one, its ends and where the bar stands.
    EXPECT_EQ((std::vector<std::string>{"Begin: 0%", "Nu: 10%", "Eind: 100%"}), ScaleHeard());

    task->Done();
    Pump(100);
    // The bar shows the end, whatever the end was.
    EXPECT_EQ(100, dialog->GetGauge()->GetValue());
    EXPECT_EQ("   ", PercentLabel());
    EXPECT_EQ((std::vector<std::string>{"Begin: 0%", "Nu: 100%", "Eind: 100%"}), ScaleHeard());
    // The end is read with the button the focus moved to.
    ASSERT_EQ(dialog->GetOkButton(), wxWindow::FindFocus());
    AtkObject* ok = AccessibleOf(dialog->GetOkButton());
    EXPECT_EQ(failure, DescriptionOf(ok));
    EXPECT_TRUE(LabelsOf(ok).empty()) << LabelsOf(ok).front();
}

}  // namespace
