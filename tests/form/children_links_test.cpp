// The names through which the children's rules read the rest of the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/children_links.h"
#include "form_fixture.h"

namespace {

using ChildrenLinksTest = FormTest;

TEST_F(ChildrenLinksTest, EveryNameTheChildrenReadExistsInTheBuiltForm) {
    ASSERT_TRUE(Started());
    EXPECT_EQ(MissingChildrenLinks(), std::vector<std::string>());
}

TEST_F(ChildrenLinksTest, ANewDocumentIsReadThroughItsOwnNodes) {
    ASSERT_TRUE(Started());
    ASSERT_TRUE(Answer("aangever.gaatDoen.eerderAangevraagd", 'J'));
    ASSERT_TRUE(SetText("aangever.soFi.sNr", "123456782"));
    EXPECT_TRUE(WasRequestedBefore());
    EXPECT_EQ(PersonSofiNumber(false).ToText(), "123456782");

    // The old tree is gone: what was found in it must not be read again.
    Restart();
    ASSERT_TRUE(Started());
    EXPECT_FALSE(WasRequestedBefore());
    EXPECT_TRUE(PersonSofiNumber(false).IsEmpty());
    ASSERT_TRUE(Answer("aangever.gaatDoen.eerderAangevraagd", 'N'));
    EXPECT_FALSE(WasRequestedBefore());
}

}  // namespace
