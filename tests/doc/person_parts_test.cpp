/*
 * Tests the person parts of a full document from the DocumentTest fixture: the send state shared
 * by applicant and partner, the modem questions below it, the birth date, the signature checks,
 * the reset of send marks when a sent document changes, and the shared texts. Fields are written
 * with the fixture's Set and read with Get, so rules recalculate as they would in the document.
 * Several tests first set document->done, because the send node takes part only in a done
 * document.
 */
#include <gtest/gtest.h>

#include "core/doc/person_base.h"
#include "core/doc/signature.h"
#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "doc_test_support.h"

TEST_F(DocumentTest, SendStateSharedByBothSendNodes) {
    document->done = true;
    CVerzend* applicant = document->Applicant()->Verzend();
    CVerzend* partner = document->Partner()->Verzend();

    // Fields written through the applicant's send node show up under the partner's, except
    // bEdiDone, which reads false there.
    Set(applicant, "bDone", CValue::FromBool(true));
    Set(applicant, "bMsgModem", CValue::FromBool(true));
    Set(applicant, "cMedium", CValue::FromChar('M'));
    Set(applicant, "bEdiDone", CValue::FromBool(true));
    EXPECT_TRUE(ValueIsTrue(Get(partner, "bDone")));
    EXPECT_TRUE(ValueIsTrue(Get(partner, "bMsgModem")));
    // PerModem follows from cMedium M.
    EXPECT_TRUE(ValueIsTrue(Get(partner, "PerModem")));
    EXPECT_FALSE(ValueIsTrue(Get(partner, "bEdiDone")));

    Set(applicant->Handtekening(), "cHandtekeningType", CValue::FromChar('D'));
    // The base signature takes no part, so it is read even if inactive.
    CValue type;
    EXPECT_EQ(partner->Handtekening()->cHandtekeningType(type, g_undefinedValue, true).character, 'D');

    // One central-line question and outside line, found below both persons.
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    // LookUpPath fills node with the index the path leads to, and kind with what the last part is.
    LookUpPath("aangever.verzend.buitenlijn.sNummer", node, member, -1, kind);
    const int applicantLine = node;
    LookUpPath("partner.verzend.buitenlijn.sNummer", node, member, -1, kind);
    EXPECT_EQ(kind, PathKind::SavedField);
    // Both paths lead to the same node, so one outside line serves both persons.
    EXPECT_EQ(node, applicantLine);
    EXPECT_EQ(node, applicant->OutsideLine()->Index());
}

TEST_F(DocumentTest, SendNodeTakesPartOnlyInADoneDocument) {
    CVerzend* send = document->Applicant()->Verzend();
    Set(send, "cMedium", CValue::FromChar('I'));
    // With the document not done, ViaInternet reads false even though cMedium is I.
    EXPECT_FALSE(ValueIsTrue(Get(send, "ViaInternet")));
    document->done = true;
    // The reset leaves aEdiPoging at five.
    EXPECT_TRUE(ValueIsTrue(Get(send, "ViaInternet")));
    // Five attempts from the reset's defaults.
    EXPECT_EQ(ValueToInteger(Get(send, "aEdiPoging")), 5);
}

TEST_F(DocumentTest, OutsideLineAskedOnlyForAModemWithACentralLine) {
    document->done = true;
    CVerzend* send = document->Applicant()->Verzend();
    Set(send, "cMedium", CValue::FromChar('I'));
    // The central-line question takes part only for medium M.
    EXPECT_FALSE(send->CentralQuestion()->IsActive());
    Set(send, "cMedium", CValue::FromChar('M'));
    EXPECT_TRUE(send->CentralQuestion()->IsActive());
    // The outside line waits until the central question is answered J.
    EXPECT_FALSE(send->OutsideLine()->IsActive());
    Set(send->CentralQuestion(), "cAntwoord", CValue::FromChar('J'));
    EXPECT_TRUE(send->OutsideLine()->IsActive());
}

TEST_F(DocumentTest, BirthDateOfOnlyAYearCountsFromTheFirstOfJuly) {
    CGeboorte* birth = document->Applicant()->Geboorte();
    // Day and month 0000 read back as the first of July of the given year and raise the warning; a
    // full date with dashes reads back without them.
    Set(birth, "dGeboorte", CValue::FromText("00001990"));
    EXPECT_EQ(Get(birth, "Geboorte").ToText(), "01071990");
    EXPECT_TRUE(ValueIsTrue(Get(birth, "WRNGeboortedatum0000")));
    EXPECT_TRUE(birth->IsFilled());

    Set(birth, "dGeboorte", CValue::FromText("15-03-1990"));
    EXPECT_EQ(Get(birth, "Geboorte").ToText(), "15031990");
    EXPECT_FALSE(ValueIsTrue(Get(birth, "WRNGeboortedatum0000")));
}

// A signature that takes part whenever its send node does, as the form's do.
class CActiveSignature : public CHandtekening {
    QV_NODE_CLASS(CActiveSignature, CHandtekening)
public:
    // Forcing activity lets the rules be read on a signature built on its own, outside any send
    // node.
    bool IsActive() override { return true; }
};
QV_NO_MEMBERS(CActiveSignature)

TEST(Signature, DigiDAccountAndPinChecks) {
    // Node state and the signature's shared state are cleared before and after, since this
    // signature is built outside any document.
    ResetNodeStateForTesting();
    CHandtekening::ResetSharedForTesting();
    CActiveSignature signature;
    struct Case {
        const char* user;
        const char* password;
        bool userWrong;
        bool passwordWrong;
    };
    // Three characters are too short for a user name and six are enough; a blank is refused. A
    // password needs a digit and more than two characters.
    const Case cases[] = {
        {"abc", "geheim12", true, false},                                           // user name too short
        {"ab c", "geheim12", true, false},                                          // blank
        {"jan-de_vries1", "geheimen", false, true},                                 // no digit in the password
        {"jan", "geheime1", true, false},           {"jansen", "g1", false, true},  // password too short
        {"jansen", "geheime1", false, false},
    };
    for (const Case& c : cases) {
        CValue ignored;
        // A member called with a value writes it; called with only a result it reads.
        signature.sDigiDUID(ignored, CValue::FromText(c.user));
        signature.sDigiDPWD(ignored, CValue::FromText(c.password));
        CValue user;
        CValue password;
        EXPECT_EQ(ValueIsTrue(signature.WRNDigiDUidNietOK(user)), c.userWrong) << c.user;
        EXPECT_EQ(ValueIsTrue(signature.WRNDigiDPwdNietOK(password)), c.passwordWrong) << c.password;
    }

    CValue result;
    signature.sPin1(result, CValue::FromText("12345"));
    signature.sPin2(result, CValue::FromText("12346"));
    // Differing PINs raise ERRPinOngelijk but not the length error.
    EXPECT_TRUE(ValueIsTrue(signature.ERRPinOngelijk(result)));
    EXPECT_FALSE(ValueIsTrue(signature.ERRPinTeKort(result)));
    // ResetPin empties the PIN, after which only the length error shows.
    signature.ResetPin(result);
    EXPECT_TRUE(signature.sPin1(result).IsEmpty());
    EXPECT_TRUE(ValueIsTrue(signature.ERRPinTeKort(result)));
    EXPECT_FALSE(ValueIsTrue(signature.ERRPinOngelijk(result)));

    // An unset type still signs by PIN; DigiD only when chosen.
    EXPECT_TRUE(ValueIsTrue(signature.ViaPin(result)));
    signature.cHandtekeningType(result, CValue::FromChar('D'));
    EXPECT_FALSE(ValueIsTrue(signature.ViaPin(result)));
    EXPECT_TRUE(ValueIsTrue(signature.ViaDigiD(result)));
    CHandtekening::ResetSharedForTesting();
    ResetNodeStateForTesting();
}

TEST_F(DocumentTest, FirstChangeOfASentDocumentResetsTheSendMarksOnceAllowed) {
    document->done = true;
    CVerzend* send = document->Applicant()->Verzend();
    CHandtekening* signature = send->Handtekening();
    Set(send, "bDone", CValue::FromBool(true));
    Set(signature, "sPin1", CValue::FromText("12345"));
    CValue ignored;
    send->ACTAangifteVerzonden(ignored);  // the flag follows the done mark

    // The change runs inside a journal transaction, ended with false afterwards.
    CChangeJournal::BeginTransaction();
    // Confirming the first change of a sent document clears bDone and the signature's PIN.
    EXPECT_TRUE(document->ConfirmSentDocumentChange());
    EXPECT_FALSE(ValueIsTrue(Get(send, "bDone")));
    CValue pin;
    // Read with true so the PIN is checked even if the signature is inactive.
    EXPECT_TRUE(signature->sPin1(pin, g_undefinedValue, true).IsEmpty());
    // Allowed once: the flag is off now.
    EXPECT_FALSE(CheckChangeAllowed(false, false));
    CChangeJournal::EndTransaction(false);
}

TEST_F(DocumentTest, SharedTextsFollowTheDocument) {
    CTxt* txt = document->Txt();
    Set(document->Applicant(), "sNaam", CValue::FromText("Jansen"));
    Set(document->Partner()->Geboorte(), "dGeboorte", CValue::FromText("02-01-1980"));
    Set(document->PrinterInst(), "filename", CValue::FromText("afdruk.txt"));

    // NaamAangIndienFiPa stays empty until the document has a partner, then is ": " followed by
    // the applicant's name.
    EXPECT_TRUE(Get(txt, "NaamAangIndienFiPa").IsEmpty());
    document->hasPartner = true;
    EXPECT_EQ(Get(txt, "NaamAangIndienFiPa").ToText(), ": Jansen");
    EXPECT_EQ(Get(txt, "KorteProduktNaam").ToText(), "QV2008");
    EXPECT_EQ(Get(txt, "BelJaarMin121").ToText(), "1887");
    EXPECT_EQ(Get(txt, "UitersteVerzendJaar").ToText(), "2009");
    EXPECT_EQ(Get(txt, "DatumJonger27Jonger18").ToText(), "1989");
    // PrintBestand gives the printer's file name.
    EXPECT_EQ(Get(txt, "PrintBestand").ToText(), "afdruk.txt");
    // Geboortedatum follows the selected person: empty before SelectPartner, the partner's date
    // after it.
    EXPECT_TRUE(Get(txt, "Geboortedatum").IsEmpty());
    SelectPartner();
    EXPECT_EQ(Get(txt, "Geboortedatum").ToText(), "02-01-1980");
}
