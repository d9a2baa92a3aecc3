// The heading over the work questions, on the applicant's and on the
// partner's screen, shows only while those questions do: a change with the
// work unchanged skips every one of them. The product's screens are parsed
// by the real engine against a filled application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "full_application.h"
#include "product_screens_test.h"
#include "screens/elements/element_simple.h"

namespace {

class WorkHeadingTest : public FilledProductScreensTest {
protected:
    // Whether the work heading shows on the screen parsed for the record.
    bool WorkHeadingShows(const std::string& screen, const std::string& record) {
        return Shows(screen, record, [](CScreenElement* element) {
            auto* label = dynamic_cast<CLabelElement*>(element);
            return label && label->GetLabelStyle() == LabelStyleHeading &&
                   label->GetViewCaption().rfind("Werk", 0) == 0;
        });
    }
};

TEST_F(WorkHeadingTest, ShowsOnlyWithTheWorkQuestions) {
    const struct {
        const char* screen;
        const char* record;
        const char* work;
    } screens[] = {{"AANGEVER", "aangever", "aangever.werkInkomen"}, {"PARTNER", "partner", "partner.werkInkomen"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        ASSERT_TRUE(IsActive(s.work));
        EXPECT_TRUE(WorkHeadingShows(s.screen, s.record));
    }
    const std::vector<std::string> failed = ChangeOnlyTheIncome();
    ASSERT_TRUE(failed.empty()) << failed.front();
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        ASSERT_FALSE(IsActive(s.work));
        EXPECT_FALSE(WorkHeadingShows(s.screen, s.record));
    }
}

}  // namespace
