// A person's name (the person base's sNaam, shown by the context pane, the
// saved file's person block and the document manager) follows the initials
// and surname written through the change protocol, as a screen writes them,
// in the form of the document's own name rules (initials, one blank when
// they are given, surname).
#include <gtest/gtest.h>

#include <string>

#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "persons_fixture.h"

namespace {

class PersonNameTest : public personsfixture::PersonsTest {
protected:
    // A screen's store: the member change around the write.
    void Type(const std::string& path, const std::string& text) {
        int node = -1;
        int member = -1;
        ASSERT_TRUE(Resolve(path, node, member)) << path;
        CValue value = CValue::OfKind(ValueKind::String);
        value.text = text;
        BeginMemberChange(node, member);
        CValue ignored;
        AccessValue(ignored, node, member, value, false);
        EndMemberChange(node, member);
    }
    std::string PersonName(bool partner) {
        CValue name;
        return Document().GetPersonName(partner, name).ToText();
    }
};

TEST_F(PersonNameTest, NameFollowsInitialsAndSurnameOfEachPerson) {
    ASSERT_TRUE(Started());
    struct Case {
        const char* initials;
        const char* surname;
        const char* name;
    };
    const Case cases[] = {
        {"J.P.", "Jansen", "J.P. Jansen"},
        {" A ", "  de Vries ", "A de Vries"},
        {"", "Jansen", "Jansen"},
        {"K", "", "K"},
        {"", "", ""},
        // 4 + 1 + 35 characters: cut to the name's 35.
        {"ABCD", "Abcdefghijklmnopqrstuvwxyzabcdefghi", "ABCD Abcdefghijklmnopqrstuvwxyzabcd"},
    };
    for (const Case& c : cases) {
        Type("aangever.sVoorletters", c.initials);
        Type("aangever.sAchternaam", c.surname);
        EXPECT_EQ(Text("aangever.sNaam"), c.name) << c.initials << "|" << c.surname;
        EXPECT_EQ(PersonName(false), c.name);
    }

    ApplicationUpToHousehold();
    HouseholdWithPartner();
    ASSERT_TRUE(IsActive("partner"));
    Type("aangever.sVoorletters", "J");
    Type("aangever.sAchternaam", "Jansen");
    Type("partner.sAchternaam", "Pietersen");
    Type("partner.sVoorletters", "M");
    EXPECT_EQ(PersonName(true), "M Pietersen");
    EXPECT_EQ(PersonName(false), "J Jansen");
}

TEST_F(PersonNameTest, CancelledScreenTakesTheNameBackWithTheFields) {
    ASSERT_TRUE(Started());
    Type("aangever.sVoorletters", "J");
    Type("aangever.sAchternaam", "Jansen");
    CChangeJournal::BeginTransaction();
    Type("aangever.sAchternaam", "Bakker");
    EXPECT_EQ(PersonName(false), "J Bakker");
    CChangeJournal::EndTransaction(false);
    EXPECT_EQ(Text("aangever.sAchternaam"), "Jansen");
    EXPECT_EQ(PersonName(false), "J Jansen");
}

// A refused store (the partner takes no part) leaves the name alone, and a
// plain write without the change protocol, as a load makes, does too: the
// stored name stays as the file had it.
TEST_F(PersonNameTest, WritesOutsideTheChangeProtocolLeaveTheNameAsStored) {
    ASSERT_TRUE(Started());
    ASSERT_FALSE(IsActive("partner"));
    SetText("partner.sNaam", "Opgeslagen Naam", true);
    Type("partner.sAchternaam", "Pietersen");
    EXPECT_EQ(Text("partner.sAchternaam"), "");
    EXPECT_EQ(Get("partner.sNaam", true).ToText(), "Opgeslagen Naam");

    SetText("aangever.sNaam", "J.P. Jansen");
    SetText("aangever.sVoorletters", "JP");
    EXPECT_EQ(PersonName(false), "J.P. Jansen");
}

}  // namespace
