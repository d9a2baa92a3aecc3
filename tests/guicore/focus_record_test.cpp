/*
 * Checks the focus record, which keeps the current control, whether that control also has native
 * focus, and up to ten remembered places. FocusProbe is a fake control that counts the focus
 * changes it is told about. The last test uses the process-wide record through a fake GUI system
 * and shows that destroying a control removes it from that record.
 */
#include <gtest/gtest.h>

#include "gui/focus_record.h"
#include "support/fake_gui_system.h"

namespace {

// Counts what the focus record tells a control.
class FocusProbe : public FakeControl {
public:
    // FakeControl needs a creation record, so the probe builds one with only its kind set.
    FocusProbe() : FakeControl(ProbeCreation()) {}
    static FakeCreation ProbeCreation() {
        FakeCreation creation;
        creation.kind = "Probe";
        return creation;
    }
    // Each notification adds one to gained or lost, depending on the flag.
    void OnFocusChanged(bool current) override { (current ? gained : lost)++; }
    int gained = 0;
    int lost = 0;
};

TEST(FocusRecord, MakingCurrentReportsTheControlThatLostTheStatus) {
    CFocusRecord record;
    FocusProbe a, b;
    // MakeCurrent returns the control that lost current status, and nullptr when there was none.
    EXPECT_EQ(nullptr, record.MakeCurrent(&a, true));
    EXPECT_TRUE(record.IsSettled(&a, false));
    EXPECT_FALSE(record.IsSettled(&a, true));
    EXPECT_FALSE(record.IsSettled(&b, false));
    EXPECT_EQ(nullptr, record.MakeCurrent(&a, false));  // a re-focus tells nobody
    EXPECT_FALSE(record.IsSettled(&a, false));          // the native focus went elsewhere
    // Moving from a to b reports a as the control that lost.
    EXPECT_EQ(&a, record.MakeCurrent(&b, true));

    // Setting the current control quietly leaves the native focus flag as it was.
    record.SetCurrentQuietly(&a);
    EXPECT_EQ(1, b.lost);
    EXPECT_EQ(&a, record.GetCurrent());
    EXPECT_TRUE(record.HasNativeFocus());  // untouched
}

TEST(FocusRecord, ForgettingClearsTheCurrentControlAndTheRememberedPlaces) {
    CFocusRecord record;
    FocusProbe a, b;
    record.MakeCurrent(&a, true);
    ASSERT_TRUE(record.Remember(&a, true));
    ASSERT_TRUE(record.Remember(&b, true));
    // Forgetting the current control also clears native focus, but only the forgotten control
    // leaves the remembered places.
    record.Forget(&a);
    EXPECT_EQ(nullptr, record.GetCurrent());
    EXPECT_FALSE(record.HasNativeFocus());
    EXPECT_FALSE(record.IsRemembered(&a));
    EXPECT_TRUE(record.IsRemembered(&b));
}

TEST(FocusRecord, TenPlacesToRemember) {
    CFocusRecord record;
    FocusProbe probes[11];
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(record.Remember(&probes[i], true)) << i;
    // The eleventh place is refused and not stored.
    EXPECT_FALSE(record.Remember(&probes[10], true));
    EXPECT_FALSE(record.IsRemembered(&probes[10]));
    // Remembering with false releases a's slot, so room is made for the eleventh probe.
    record.Remember(&probes[3], false);
    EXPECT_TRUE(record.Remember(&probes[10], true));
    EXPECT_TRUE(record.IsRemembered(&probes[10]));
}

TEST(FocusRecord, ADestroyedControlLeavesTheProcessWideRecord) {
    FakeGuiSystem gui;
    CControl* field = gui.CreateTextEntry(nullptr, 5, 5, 0);
    ASSERT_TRUE(field->SetFocus());
    RememberFocus(field, true);
    EXPECT_EQ(field, GetFocusControl());
    EXPECT_TRUE(HasNativeFocus());
    // Destroy alone takes the field out of the process-wide record, with no call to forget it.
    field->Destroy();
    EXPECT_EQ(nullptr, GetFocusControl());
    EXPECT_FALSE(IsRememberedFocus(field));
}

}  // namespace
