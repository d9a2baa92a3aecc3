// The text entries' copies of a typed PIN or password, watched on the heap:
// a program of its own, because the probe replaces the allocator.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>

#include "core/value/wipe.h"
#include "failing_assertions.h"
#include "gui/creation_context.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "support/heap_probe.h"
#include "support/number_owner.h"

QV_HEAP_PROBE_HOOKS()

namespace {

bool g_toolkitStarted = false;

// Starts the toolkit once for the whole program; assertion handling is set first so that a failure
// during startup already fails a test.
class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        FailTestsOnToolkitAssertions();
        // argc and argv are static so that they outlive SetUp while the toolkit runs.
        static int argc = 1;
        static char name[] = "test_gui_secrets";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        g_toolkitStarted = wxEntryStart(argc, argv);
        if (g_toolkitStarted) wxTheApp->CallOnInit();
    }
    void TearDown() override {
        // Cleanup runs only after a successful start, and the flag is cleared so the test sees no
        // toolkit afterwards.
        if (g_toolkitStarted) wxEntryCleanup();
        g_toolkitStarted = false;
    }
};

// Registering from a static initializer puts the environment in place before the tests run; gtest
// takes ownership of the object.
const bool g_registered = [] {
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
    return true;
}();

// Runs at least one pass even for 0 ms; each pass handles pending events, yields and sleeps 10 ms,
// so 50 ms is about five passes.
void Pump(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
}

// Gives the created entries a parent that is both a toolkit panel and a WxControlBase.
class HolderPanel : public wxPanel, public WxControlBase {
public:
    explicit HolderPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY), WxControlBase(this, true) {}
};

// Puts a text into the native entry as typing would, leaving no copy of
// the test's own behind.
void Type(WxControlIText* entry, std::string_view text) {
    wxString typed = ToWxString(text);
    entry->ChangeValue(typed);
    // Marks the entry changed, as typing would, before the test's own copy is wiped.
    entry->MarkDirty();
    WipeWxString(typed);
}

struct EntryCase {
    const char* what;
    std::function<CControl*(CGuiSystem*, NumberOwner*)> create;
    std::string_view shown;  // the stored value the program shows
    std::string_view typed;  // what the user types over it
};

TEST(EntrySecrets, APasswordOrPinLeavesNoUnwipedCopyOnTheHeap) {
    ASSERT_TRUE(g_toolkitStarted);
    const EntryCase cases[] = {
        {"password", [](CGuiSystem* gui, NumberOwner* owner) { return gui->CreatePasswordEntry(owner, 5, 32, 16); },
         "Oud-Wachtwoord-2008", "Nieuw-Geheim-Wachtwoord19"},
        {"pin", [](CGuiSystem* gui, NumberOwner* owner) { return gui->CreatePincodeEntry(owner, 5, 16, 16); },
         "4815162342", "7391582640"},
    };
    for (const EntryCase& c : cases) {
        CreateGuiSystem();
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Invoer", wxPoint(0, 0), wxSize(400, 200));
        auto* panel = new HolderPanel(frame);
        GetGuiSystem()->GetCreationContext()->SetParent(panel);
        NumberOwner owner(0, 0);
        auto* entry = dynamic_cast<WxControlIText*>(c.create(GetGuiSystem(), &owner));
        ASSERT_NE(entry, nullptr) << c.what;
        owner.control = entry;
        frame->Show();
        Pump(50);

        // The probe is armed only after the entry is built and shown, so the copies it watches
        // start with the SetLabel below.
        heapprobe::Arm({{c.shown, 6}, {c.typed, 6}});
        std::string shown(c.shown);
        entry->SetLabel(shown);
        WipeText(shown);
        Type(entry, c.typed);
        std::string read = entry->GetLabel();
        // The comparison must come before WipeText, which destroys read's contents.
        const bool readTyped = read == c.typed;
        // The caller wipes its texts, as the screens' views do.
        WipeText(read);
        // Clearing, destroying and pumping let the entry's deferred work run before Disarm, so
        // every copy it made is freed or still held when counted.
        entry->SetLabel(std::string());
        static_cast<CControl*>(entry)->Destroy();
        Pump(50);
        const heapprobe::Findings found = heapprobe::Disarm();

        EXPECT_TRUE(readTyped) << c.what;
        EXPECT_EQ(found.freedBlocks, 0) << c.what;
        EXPECT_EQ(found.heldBlocks, 0) << c.what;
        EXPECT_FALSE(found.overflow) << c.what;

        // The context's parent is cleared before the frame, and with it the panel, is destroyed.
        GetGuiSystem()->GetCreationContext()->SetParent(nullptr);
        frame->Destroy();
        Pump(50);
        // ShutDown pairs with CreateGuiSystem, so each case starts with a fresh GUI system.
        GetGuiSystem()->ShutDown();
    }
}

}  // namespace
