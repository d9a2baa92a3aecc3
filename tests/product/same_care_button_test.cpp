// The child's screen offers "Zelfde opvang als een ander kind" only while
// another child is filled in to take the childcare from. The product's KIND
// screen is parsed by the real engine against a filled application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "full_application.h"
#include "product_screens_test.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_event.h"
#include "screens/elements/field_reference.h"
#include "screens/script/parser.h"

namespace {

class SameCareButtonTest : public ProductScreensTest {
protected:
    void SetUp() override {
        ProductScreensTest::SetUp();
        if (HasFatalFailure()) return;
        const std::vector<std::string> failed = FillFullApplication();
        ASSERT_TRUE(failed.empty()) << failed.front();
    }

    // Whether the button shows on the first child's screen: it and every
    // element around it visible. Fails the test when there is no button.
    bool ButtonShows() {
        CScreenPage page;
        page.SetName("KIND");
        CFieldRegistry* previous = SetCurrentRegistry(&page.GetRegistry());
        page.SelectRecord("aangever.kinderen.regels(0)");
        bool shows = false;
        EXPECT_TRUE(ParseScript(m_data.screens["KIND.SCR"].c_str(), &page, true));
        CScreenElement* button = FindButton(page.GetContent());
        EXPECT_NE(button, nullptr) << "no button that takes another child's childcare over";
        if (button) {
            shows = true;
            for (CScreenElement* element = button; element; element = element->GetParent())
                if (!element->IsVisible()) shows = false;
        }
        SetCurrentRegistry(previous);
        return shows;
    }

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
    static CScreenElement* FindButton(CScreenElement* element) {
        if (!element) return nullptr;
        auto* button = dynamic_cast<CButtonElement*>(element);
        if (button && button->GetCode() == ButtonPopup && TakesOverTheCare(button)) return button;
        if (ElementList* children = element->GetChildren())
            for (int i = 0; i < children->GetCount(); ++i)
                if (CScreenElement* found = FindButton(children->GetAt(i))) return found;
        return nullptr;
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
