/*
 * Tests the stand-alone checks and formatters for account numbers, postcodes and country codes
 * against case tables. It then drives the persons fixture through applications and change requests
 * to see which account, address and intermediary nodes take part and what their EDI texts return.
 * Typed input goes through CheckNodeMemberText or ValidateMember: a refused value queues one error
 * message, which the tests count and pop, and the stored value stays as it was. Postcode problems
 * are never refused on input but are reported by the ERR rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/node/field_access.h"
#include "core/text/message_queue.h"
#include "core/text/text_message.h"
#include "form/bank_address.h"
#include "form/person_containers.h"
#include "persons_fixture.h"

namespace {

TEST(AccountNumber, Check) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Numbers of seven digits or fewer pass without the digit test unless they are all zeros or
    // hold a non-digit; nine-digit numbers must pass it, and ten digits are refused.
    const Case cases[] = {
        {"", true},
        {"123456789", true},  // weighted sum 165
        {"123456788", false},
        {"1234567", true},  // short numbers are not checked
        {"1", true},
        {"0000000", false},
        {"0", false},
        {"abc", false},
        {"1234567890", false},
        {"12345678A", false},
        // A letter is no digit, even where its code would complete the test.
        {"12345678D", false},
        {"000000000", false},
        {"012345679", true},  // leading zero, sum 121
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidAccountNumber(c.text), c.valid) << c.text;
}

TEST(Postcode, Check) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Four digits not starting with 0, then two letters of either case, with at most one space
    // between; a hyphen, a second space, a third letter or any other character in a letter
    // position makes the text invalid.
    const Case cases[] = {
        {"1234AB", true},
        {"1234 AB", true},
        {"1000ab", true},
        {"9999zZ", true},
        {"1234A1", false},
        {"0123AB", false},
        {"12345A", false},
        {"", false},
        {"1234  A", false},
        {"1234-AB", false},
        {"1234ABC", false},
        {"123AB", false},
        {"0999AB", false},
        {"1234\xC9"
         "A",
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidPostcode(c.text), c.valid) << c.text;
}

TEST(Postcode, ForMessage) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Spaces are dropped, and texts shorter than six characters get leading zeros (123 becomes
    // 000123), while texts of six or more characters, hyphens included, pass unchanged.
    const Case cases[] = {
        {"1234 ab", "1234ab"}, {"1234AB", "1234AB"}, {"1234-AB", "1234-AB"},
        {"123", "000123"},     {"12345", "012345"},  {"B-1000", "B-1000"},
    };
    for (const Case& c : cases) EXPECT_EQ(PostcodeForMessage(c.text), c.expected) << c.text;
}

TEST(Country, Names) {
    // The codes run from '(' to 'D'; the loop below checks all 29 of them.
    EXPECT_STREQ(CountryName('('), "Belgi\xEB");
    EXPECT_STREQ(CountryName('0'), "Groot Brittanni\xEB en Noord-Ierland");
    EXPECT_STREQ(CountryName('A'), "Tsjechi\xEB");
    EXPECT_STREQ(CountryName('C'), "Ander land");
    EXPECT_STREQ(CountryName('D'), "Zwitserland");
    // Codes just outside that range, a blank, NUL and a high byte all map to the empty string.
    for (char code : {'\'', 'E', ' ', '\0', '\xEB'}) EXPECT_STREQ(CountryName(code), "") << int(code);
    // Every name fits the message's 35 characters.
    for (int code = '('; code <= 'D'; ++code) {
        EXPECT_GT(std::string(CountryName(static_cast<char>(code))).size(), 0u);
        EXPECT_LE(std::string(CountryName(static_cast<char>(code))).size(), 35u);
    }
}

// ---------------------------------------------------------------- the nodes

using personsfixture::PersonsTest;

class BankAddressTest : public PersonsTest {
protected:
    // An application of an employed applicant living alone: entitled.
    void EntitledApplication() {
        ApplicationUpToHousehold();
        HouseholdAlone();
    }

    // The typed text checked as an input element checks it.
    bool Check(const std::string& path, const std::string& text) {
        // Returns false both when the path does not resolve and when the member refuses the text,
        // so a false result can mean either.
        int node = -1;
        int member = -1;
        if (!Resolve(path, node, member)) return false;
        return CheckNodeMemberText(node, member, text, nullptr);
    }

    // The newest queued message's kind and text; empty when none is queued.
    std::string PopMessageText(MessageKind* kind = nullptr) {
        // A popped message that is not a CTextMessage also yields the empty string.
        auto* message = dynamic_cast<CTextMessage*>(PopMessage());
        if (message == nullptr) return std::string();
        if (kind) *kind = message->GetKind();
        return message->GetRequest().text;
    }
};

TEST_F(BankAddressTest, RefusedAccountNumberQueuesMessageAndKeepsOldValue) {
    EntitledApplication();
    ASSERT_TRUE(IsActive("aangever.rekening"));
    EXPECT_TRUE(Check("aangever.rekening.sNr", "123456789"));
    SetText("aangever.rekening.sNr", "123456789");
    EXPECT_EQ(PendingMessageCount(), 0);

    // The refusal queues exactly one error message naming the typed number, and the stored number
    // stays 123456789.
    EXPECT_FALSE(Check("aangever.rekening.sNr", "123456788"));
    ASSERT_EQ(PendingMessageCount(), 1);
    MessageKind kind = MessageKindNone;
    EXPECT_EQ(PopMessageText(&kind),
              "Het rekeningnummer 123456788 is niet juist. Controleer het nummer en vul het opnieuw in.");
    EXPECT_EQ(kind, MessageKindError);
    EXPECT_EQ(Text("aangever.rekening.sNr"), "123456789");

    // A seven-digit number and an empty text pass without a message; 0000000 is refused, which
    // raises the count from zero back to one.
    EXPECT_TRUE(Check("aangever.rekening.sNr", "1234567"));
    EXPECT_TRUE(Check("aangever.rekening.sNr", ""));
    EXPECT_FALSE(Check("aangever.rekening.sNr", "0000000"));
    EXPECT_EQ(PendingMessageCount(), 1);
    DiscardMessages();

    // A text longer than the field never reaches the node from a screen
    // uncut; the node refuses it all the same.
    CRekening* rekening = SharedRekening();
    // ValidateMember is called on the shared node directly, with the member named through
    // MemberThunk, and it still queues the same message.
    EXPECT_FALSE(
        rekening->ValidateMember(&MemberThunk<CRekening, &CRekening::sNr>, CValue::FromText("1234567890"), nullptr));
    EXPECT_EQ(PopMessageText(),
              "Het rekeningnummer 1234567890 is niet juist. Controleer het nummer en vul het opnieuw in.");
    // Other members are not checked here.
    EXPECT_TRUE(rekening->ValidateMember(&MemberThunk<CRekening, &CRekening::bDone>, CValue::FromBool(true), nullptr));
}

TEST_F(BankAddressTest, AccountNumberForTheMessage) {
    EntitledApplication();
    SetText("aangever.rekening.sNr", "1234567");
    // The number for the message is left-padded with zeros to ten digits: 1234567 becomes
    // 0001234567 and 123456789 becomes 0123456789.
    EXPECT_EQ(Text("aangever.rekening.EDIRekNr()"), "0001234567");
    SetText("aangever.rekening.sNr", "123456789");
    EXPECT_EQ(Text("aangever.rekening.EDIRekNr()"), "0123456789");
    SetText("aangever.rekening.sNr", "");
    EXPECT_EQ(Text("aangever.rekening.EDIRekNr()"), "");

    // Off the route the number is not sent.
    SetText("aangever.rekening.sNr", "1234567");
    // Answering N to employment takes the account screen off the route, and with it the number
    // that would be sent.
    Given("aangever.werkInkomen.dienstbetrekking", 'N');
    ASSERT_FALSE(IsActive("aangever.rekening"));
    EXPECT_EQ(Text("aangever.rekening.EDIRekNr()"), "");
}

TEST_F(BankAddressTest, WhichRequestsAskForAccountAndIntermediary) {
    struct Case {
        const char* label;
        personsfixture::Answers changes;
        bool application;
        bool rekening;
        bool tussenpersoon;
        bool isRekeningGewijzigd;
    };
    // isRekeningGewijzigd is asked in every case except the change that touches only the account,
    // and the person screen takes part in all of them.
    const Case cases[] = {
        {"application", {}, true, true, true, true},
        {"change without changes", {}, false, false, false, true},
        {"account only", {{"rekeningWijzigen", 'J'}}, false, true, false, false},
        {"intermediary only", {{"intermediairWijzigen", 'J'}}, false, false, true, true},
        {"account and children", {{"rekeningWijzigen", 'J'}, {"kinderenWijzigen", 'J'}}, false, true, false, true},
    };
    for (const Case& c : cases) {
        Restart();
        if (c.application)
            EntitledApplication();
        else
            ChangeRequest(c.changes);
        EXPECT_EQ(IsActive("aangever.rekening"), c.rekening) << c.label;
        EXPECT_EQ(IsActive("aangever.tussenpersoon"), c.tussenpersoon) << c.label;
        EXPECT_EQ(IsActive("aangever.persoon.isRekeningGewijzigd"), c.isRekeningGewijzigd) << c.label;
        EXPECT_TRUE(IsActive("aangever.persoon")) << c.label;
    }

    // Without a right to the allowance neither screen takes part.
    Restart();
    NewApplication();
    NotWorking("aangever");
    EXPECT_FALSE(IsActive("aangever.rekening"));
    EXPECT_FALSE(IsActive("aangever.tussenpersoon"));
}

TEST_F(BankAddressTest, HouseholdPostcodeAndCountry) {
    struct Case {
        char woontInNederland;
        const char* postcode;
        bool invalid;
        bool tooLongAbroad;
        const char* forMessage;
    };
    // At home an empty or malformed postcode is flagged; abroad any text is accepted except one
    // longer than six characters, and short foreign texts are padded as in the message form above.
    const Case cases[] = {
        {'J', "1234AB", false, false, "1234AB"},
        {'J', "1234 ab", false, false, "1234ab"},
        {'J', "1234A1", true, false, "1234A1"},
        {'J', "0123AB", true, false, "0123AB"},
        {'J', "", true, false, ""},
        {'N', "123", false, false, "000123"},
        {'N', "B-1000", false, false, "B-1000"},
        {'N', "B-10001", false, true, "B-10001"},
        {'N', "", false, false, ""},
    };
    EntitledApplication();
    for (const Case& c : cases) {
        // The same household node is reused for every case, so the residence answer and the
        // postcode are both set again each time.
        Given("aangever.persoon.woontMetGezinInNederland", c.woontInNederland);
        // Never refused on input: the rules below report it.
        EXPECT_TRUE(Check("aangever.persoon.sPostcode", c.postcode)) << c.postcode;
        SetText("aangever.persoon.sPostcode", c.postcode);
        EXPECT_EQ(Truth("aangever.persoon.ERROngeldigePostcode()"), c.invalid) << c.postcode;
        EXPECT_EQ(Truth("aangever.persoon.ERRBuitenlandsePostcodeMaxZes()"), c.tooLongAbroad) << c.postcode;
        EXPECT_EQ(Text("aangever.persoon.EDIPostcode()"), c.forMessage) << c.postcode;
    }
    // Even the flagged cases queued nothing, since the input check accepted every text.
    EXPECT_EQ(PendingMessageCount(), 0);

    // The country is asked only of a household abroad.
    SetChar("aangever.persoon.land.cAntwoord", '(', true);
    // The loop left the household abroad when the country was set to '('; answering J hides the
    // land node and empties its message text, and N brings both back.
    Given("aangever.persoon.woontMetGezinInNederland", 'J');
    EXPECT_FALSE(IsActive("aangever.persoon.land"));
    EXPECT_EQ(Text("aangever.persoon.land.EDIland()"), "");
    Given("aangever.persoon.woontMetGezinInNederland", 'N');
    EXPECT_TRUE(IsActive("aangever.persoon.land"));
    EXPECT_EQ(Text("aangever.persoon.land.EDIland()"), "Belgi\xEB");
    // 'Z' lies outside the country codes, so the message text is empty.
    SetChar("aangever.persoon.land.cAntwoord", 'Z');
    EXPECT_EQ(Text("aangever.persoon.land.EDIland()"), "");

    // Telephone numbers are padded to ten digits in the same way as account numbers; a ten-digit
    // number and an empty text pass unchanged.
    SetText("aangever.persoon.sTelefoon", "123456");
    EXPECT_EQ(Text("aangever.persoon.EDITelefoon()"), "0000123456");
    SetText("aangever.persoon.sTelefoon", "0612345678");
    EXPECT_EQ(Text("aangever.persoon.EDITelefoon()"), "0612345678");
    SetText("aangever.persoon.sTelefoon", "");
    EXPECT_EQ(Text("aangever.persoon.EDITelefoon()"), "");
}

TEST_F(BankAddressTest, IntermediaryWithStreetAddressOrPostbus) {
    const std::string gegevens = "aangever.tussenpersoon.tussenpersoonGegevens";
    EntitledApplication();
    // All intermediary details are typed before an intermediary is said to be used, so the steps
    // below show only what a change in activity does.
    SetText(gegevens + ".adresGegevens.sStraat", "Dorpsstraat", true);
    SetText(gegevens + ".adresGegevens.sHuisnummer", "12", true);
    SetText(gegevens + ".postbusGegevens.sPostbusnummer", "345", true);
    SetText(gegevens + ".sPostcode", "1234 AB", true);
    SetText(gegevens + ".sTel", "123456", true);

    // No intermediary by default: nothing of it is checked or sent.
    ASSERT_TRUE(IsActive("aangever.tussenpersoon"));
    EXPECT_FALSE(IsActive(gegevens));
    EXPECT_EQ(Text(gegevens + ".EDIStraat()"), "");
    EXPECT_EQ(Text(gegevens + ".EDIpostbusOfHuisNummer()"), "");
    EXPECT_EQ(Text(gegevens + ".EDIPostcode()"), "");
    EXPECT_EQ(Text(gegevens + ".EDITel()"), "");
    EXPECT_FALSE(Truth(gegevens + ".ERROngeldigePostcode()"));

    // Using an intermediary activates the street address by default; the postcode loses its space,
    // and the telephone number is padded to ten digits.
    Given("aangever.tussenpersoon.maaktGebruikVan", 'J');
    EXPECT_TRUE(IsActive(gegevens + ".adresGegevens"));
    EXPECT_FALSE(IsActive(gegevens + ".postbusGegevens"));
    EXPECT_EQ(Text(gegevens + ".EDIStraat()"), "Dorpsstraat");
    EXPECT_EQ(Text(gegevens + ".EDIpostbusOfHuisNummer()"), "12");
    EXPECT_EQ(Text(gegevens + ".EDIPostcode()"), "1234AB");
    EXPECT_EQ(Text(gegevens + ".EDITel()"), "0000123456");
    EXPECT_FALSE(Truth(gegevens + ".ERROngeldigePostcode()"));

    // Answering J to the post-box question swaps the address part for the post-box part, and the
    // street text then becomes Postbusnummer with the post-box number beside it.
    Given(gegevens + ".postbusnummerVraag", 'J');
    EXPECT_FALSE(IsActive(gegevens + ".adresGegevens"));
    EXPECT_TRUE(IsActive(gegevens + ".postbusGegevens"));
    EXPECT_EQ(Text(gegevens + ".EDIStraat()"), "Postbusnummer");
    EXPECT_EQ(Text(gegevens + ".EDIpostbusOfHuisNummer()"), "345");

    // A two-digit postcode is flagged as invalid but is still padded to six characters for the
    // message.
    SetText(gegevens + ".sPostcode", "12");
    EXPECT_TRUE(Truth(gegevens + ".ERROngeldigePostcode()"));
    EXPECT_EQ(Text(gegevens + ".EDIPostcode()"), "000012");
}

}  // namespace
