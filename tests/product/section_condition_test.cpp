// A bracket right after an item is that item's visibility, so a section's
// condition written straight after an item without one is swallowed by it:
// the item shows only under the section's condition and the section always.
// The product's screens where that hid a check box or an amount are parsed
// here by the real engine, and the elements must carry their own condition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "product_screens_test.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/field_reference.h"
#include "screens/script/parser.h"

namespace {

class SectionConditionTest : public ProductScreensTest {
protected:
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

    // Where a section's condition went, on the screen parsed for the record:
    // the condition of the nearest section around the element bound to the
    // field that mentions the text, and every condition held by the item in
    // front of that section or by its help toggle.
    struct Placement {
        bool parsed = false;
        bool bound = false;
        std::string sectionCondition = "-";
        std::vector<std::string> itemConditions;
    };
    Placement PlacementOf(const std::string& screen, const std::string& record, const std::string& field,
                          const std::string& condition) {
        CScreenPage page;
        page.SetName(screen);
        CFieldRegistry* previous = SetCurrentRegistry(&page.GetRegistry());
        page.SelectRecord(record);
        Placement placement;
        placement.parsed = ParseScript(m_data.screens[screen + ".SCR"].c_str(), &page, true);
        CScreenElement* section = FindBound(page.GetContent(), field);
        placement.bound = section != nullptr;
        while (section && !(dynamic_cast<CSectionElement*>(section) && Mentions(section, condition)))
            section = section->GetParent();
        if (section) {
            placement.sectionCondition = section->GetVisibilityReference()->GetPath();
            CScreenElement* parent = section->GetParent();
            ElementList* siblings = parent ? parent->GetChildren() : nullptr;
            for (int i = 1; siblings && i < siblings->GetCount(); ++i)
                if (siblings->GetAt(i) == section) CollectConditions(siblings->GetAt(i - 1), placement.itemConditions);
        }
        SetCurrentRegistry(previous);
        return placement;
    }

private:
    static bool Mentions(CScreenElement* element, const std::string& text) {
        CFieldReference* visibility = element->GetVisibilityReference();
        return visibility && visibility->GetPath().find(text) != std::string::npos;
    }
    static CScreenElement* FindBound(CScreenElement* element, const std::string& field) {
        if (!element) return nullptr;
        CFieldReference* value = element->GetValueReference();
        if (value && value->GetPath() == field) return element;
        if (ElementList* children = element->GetChildren()) {
            for (int i = 0; i < children->GetCount(); ++i)
                if (CScreenElement* found = FindBound(children->GetAt(i), field)) return found;
        }
        return nullptr;
    }
    static void CollectConditions(CScreenElement* element, std::vector<std::string>& conditions) {
        if (!element) return;
        if (CFieldReference* visibility = element->GetVisibilityReference())
            conditions.push_back(visibility->GetPath());
        if (CInstructionToggleElement* toggle = element->GetInstructionToggle())
            if (CFieldReference* visibility = toggle->GetVisibilityReference())
                conditions.push_back(visibility->GetPath());
        if (ElementList* children = element->GetChildren())
            for (int i = 0; i < children->GetCount(); ++i) CollectConditions(children->GetAt(i), conditions);
    }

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

// A section's condition written after an item, or after an item's help
// clause, that ends without one: the item (or its help toggle) must take a
// condition of its own so that the section keeps the one meant for it.
TEST_F(SectionConditionTest, SectionsAfterAnItemKeepTheirCondition) {
    struct Case {
        const char* screen;
        const char* record;
        const char* field;      // bound inside the section
        const char* condition;  // part of the section's condition
    };
    const Case cases[] = {
        // The choice of how to sign only while DigiD can be used.
        {"VERZEND", "aangever.verzend", "aangever.verzend.handtekening.cHandtekeningType", "VISDigiD"},
        // The DigiD name and password only when signing with DigiD.
        {"VERZEND", "aangever.verzend", "aangever.verzend.handtekening.sDigiDUID", "handtekening.ViaDigiD"},
        {"VERZEND", "aangever.verzend", "partner.verzend.handtekening.sDigiDUID", "handtekening.ViaDigiD"},
        // The braille option only where a braille display can be used.
        {"SETTINGS", "", "settings.bBraille", "VISBraille"},
        // Last year's address only when one was found.
        {"GEVONDEN", "overTeNemenGegevens", "overTeNemenGegevens.adres.bOvernemen", "adres"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.field);
        const Placement placement = PlacementOf(c.screen, c.record, c.field, c.condition);
        EXPECT_TRUE(placement.parsed);
        EXPECT_TRUE(placement.bound);
        EXPECT_NE(placement.sectionCondition.find(c.condition), std::string::npos) << placement.sectionCondition;
        // The item's own condition names a record of the form, so the item
        // is not hidden for good by a name that resolves to nothing.
        for (const std::string& held : placement.itemConditions) {
            EXPECT_FALSE(held.empty());
            EXPECT_EQ(held.find(c.condition), std::string::npos) << held;
        }
    }
}

}  // namespace
