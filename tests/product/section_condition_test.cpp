// A bracket right after an item is that item's visibility, so a section's
// condition written straight after an item without one is swallowed by it:
// the item shows only under the section's condition and the section always.
// The product's screens where that hid a check box or an amount are parsed
// here by the real engine, and the elements must carry their own condition.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "form_fixture.h"
#include "product_data.h"
#include "screens/field_reference.h"
#include "screens/page_screen.h"
#include "screens/parser.h"

namespace {

class SectionConditionTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(Started());
        std::string error;
        m_data = ReadBuiltScreenData(error);
        ASSERT_TRUE(error.empty()) << error;
        m_services = std::make_unique<ScreenDataServices>(m_data);
    }
    void TearDown() override {
        m_services.reset();
        FormTest::TearDown();
    }

    // The visibility path of the element bound to the field, on the screen
    // parsed for the record; "-" when no element binds it, "" without one.
    std::string VisibilityOf(const std::string& screen, const std::string& record, const std::string& field) {
        CScreenPage page;
        page.SetName(screen);
        CFieldRegistry* previous = SetCurrentRegistry(&page.GetRegistry());
        page.SelectRecord(record);
        std::string found = "-";
        if (ParseScript(m_data.screens[screen + ".SCR"].c_str(), &page, true)) found = Find(page.GetContent(), field);
        SetCurrentRegistry(previous);
        return found;
    }

    ScreenData m_data;
    std::unique_ptr<ScreenDataServices> m_services;

private:
    static std::string Find(CScreenElement* element, const std::string& field) {
        if (!element) return "-";
        CFieldReference* value = element->GetValueReference();
        if (value && value->GetPath() == field) {
            CFieldReference* visibility = element->GetVisibilityReference();
            return visibility ? visibility->GetPath() : std::string();
        }
        if (ElementList* children = element->GetChildren()) {
            for (int i = 0; i < children->GetCount(); ++i) {
                const std::string found = Find(children->GetAt(i), field);
                if (found != "-") return found;
            }
        }
        return "-";
    }
};

TEST_F(SectionConditionTest, ElementsBeforeASectionKeepTheirOwnCondition) {
    const std::string child = "aangever.kinderen.regels(0)";
    // The childminder's box can be ticked before its details take part.
    const std::string box = VisibilityOf("KIND", child, child + ".opvang.gastouder.check.bGeselecteerd");
    ASSERT_NE(box, "-");
    EXPECT_EQ(box.find("details"), std::string::npos) << box;
    // The overview's base amount does not hang on the no-partner extra.
    const std::string base = VisibilityOf("OVERZCHT", "aangever.overzicht", child + ".basis.Toeslag()");
    ASSERT_NE(base, "-");
    EXPECT_EQ(base.find("basisOntbrekendePartner"), std::string::npos) << base;
}

}  // namespace
