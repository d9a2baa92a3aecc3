// The child's screen offers "Zelfde opvang als een ander kind" only while
// another child is filled in to take the childcare from. The product's KIND
// screen is parsed by the real engine against a filled application.
#include <gtest/gtest.h>

#include <string>

#include "product_screens_test.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_event.h"
#include "screens/elements/field_reference.h"

namespace {

class SameCareButtonTest : public FilledProductScreensTest {
protected:
    // Whether the button shows on the first child's screen.
    bool ButtonShows() { return Shows("KIND", "aangever.kinderen.regels(0)", IsSameCareButton); }

    // Leaves only the first child filled in.
    void OnlyTheFirstChild() {
        for (int row = 1; row < 10; ++row)
            ASSERT_TRUE(SetText("aangever.kinderen.regels(" + std::to_string(row) + ").sVoornaam", ""));
    }

private:
    // The button's click runs the take-over of another child's childcare.
    static bool TakesOverTheCare(CScreenElement* button) {
        ElementList* events = button->GetEventList()->GetChildren();
        for (int i = 0; events && i < events->GetCount(); ++i) {
            CFieldReference* rule = events->GetAt(i)->GetValueReference();
            if (rule && rule->GetPath().find("ACTOvernemenOpvanginstelling") != std::string::npos) return true;
        }
        return false;
    }
    static bool IsSameCareButton(CScreenElement* element) {
        auto* button = dynamic_cast<CButtonElement*>(element);
        return button && button->GetCode() == ButtonPopup && TakesOverTheCare(button);
    }
};

TEST_F(SameCareButtonTest, ShowsOnlyWhileAnotherChildIsFilledIn) {
    EXPECT_TRUE(ButtonShows()) << "ten children";
    OnlyTheFirstChild();
    EXPECT_FALSE(ButtonShows()) << "one child";
    ASSERT_TRUE(SetText("aangever.kinderen.regels(1).sVoornaam", "Daan"));
    EXPECT_TRUE(ButtonShows()) << "a second child again";
}

}  // namespace
