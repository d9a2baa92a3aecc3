/*
 * Provides fixtures that start the form, read the built screen data and serve it through
 * ScreenDataServices, plus a helper that parses one product screen and reports whether an element
 * in it shows. Shows builds a fresh page, swaps in its field registry for the parse and restores
 * the previous one. FilledProductScreensTest runs the same setup and then fills the whole
 * application.
 */
#include "product_screens_test.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "full_application.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/field_reference.h"
#include "screens/script/parser.h"

namespace {

// Searches depth-first, parent before children, and returns the first match; a null element ends
// that branch.
CScreenElement* FindElement(CScreenElement* element, const std::function<bool(CScreenElement*)>& matches) {
    if (!element) return nullptr;
    if (matches(element)) return element;
    if (ElementList* children = element->GetChildren())
        for (int i = 0; i < children->GetCount(); ++i)
            if (CScreenElement* found = FindElement(children->GetAt(i), matches)) return found;
    return nullptr;
}

}  // namespace

void ProductScreensTest::SetUp() {
    FormTest::SetUp();
    // A failed assert here only leaves SetUp, so nothing below runs.
    ASSERT_TRUE(Started());
    std::string error;
    m_data = ReadBuiltScreenData(error);
    ASSERT_TRUE(error.empty()) << error;
    m_services = std::make_unique<ScreenDataServices>(m_data);
}

void ProductScreensTest::TearDown() {
    // The services are released before the form is torn down.
    m_services.reset();
    FormTest::TearDown();
}

bool ProductScreensTest::Shows(const std::string& screen, const std::string& record,
                               const std::function<bool(CScreenElement*)>& matches) {
    CScreenPage page;
    page.SetName(screen);
    // The registry is restored at the end; EXPECT rather than ASSERT keeps that restore reachable.
    CFieldRegistry* previous = SetCurrentRegistry(&page.GetRegistry());
    page.SelectRecord(record);
    EXPECT_TRUE(ParseScript(m_data.screens[screen + ".SCR"].c_str(), &page, true));
    CScreenElement* found = FindElement(page.GetContent(), matches);
    EXPECT_NE(found, nullptr) << "no such element on " << screen;
    bool shows = found != nullptr;
    // A hidden ancestor makes the element count as not shown.
    for (CScreenElement* element = found; element; element = element->GetParent())
        if (!element->IsVisible()) shows = false;
    SetCurrentRegistry(previous);
    return shows;
}

void FilledProductScreensTest::SetUp() {
    ProductScreensTest::SetUp();
    // If the base setup failed, filling is skipped.
    if (HasFatalFailure()) return;
    const std::vector<std::string> failed = FillFullApplication();
    // The message is built only when the assert fails, and then names the first failure.
    ASSERT_TRUE(failed.empty()) << failed.front();
}
