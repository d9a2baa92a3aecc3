// Text templates through the environment, as screens and prints use them:
// phrases, field placeholders with their format letters, the cut, nested
// expansion and values that must never be expanded themselves.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "core/doc/document_base.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/env/environment.h"
#include "core/env/template_link.h"
#include "core/node/calc_cache.h"
#include "core/node/node.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "core/node/node_tree.h"
#include "core/text/message_queue.h"
#include "gui/display_settings.h"
#include "screens/elements/field_reference.h"
#include "screens/templates/text_format.h"
#include "screens/templates/text_template.h"
#include "support/fake_gui_system.h"
#include "support/in_memory_text_services.h"
#include "support/test_product_environment.h"

namespace {

// The byte SetUp gives the fake GUI as its currency code; expectations that show the symbol
// contain this byte.
const char kEuro[] = "\x80";

// Values for the field placeholders, and two rules: one that expands a text
// of its own while the outer expansion runs, one whose answer holds a marker.
class CTplData : public CDataNode {
    QV_NODE_CLASS(CTplData, CDataNode)
public:
    // Saved fields that SetData reaches as gegevens.<name>: two numbers, a date and two texts,
    // filled per test.
    QV_FIELD(wBedrag, NumberField(2))
    QV_FIELD(aGetal, NumberField(4, false))
    QV_FIELD(dDatum, DateField(true, false))
    QV_FIELD(sTekst, StringField(60))
    QV_FIELD(sSofi, StringField(9))
    QV_RULE(TXTGenest);
    QV_RULE(TXTMarker);

protected:
    // Left empty: the record has no child nodes, only the fields and rules listed here.
    void CreateChildren() override {}
};

// Registers the five fields as saved and the two rules as rules, so template paths such as
// gegevens.TXTGenest() resolve to them.
QV_BEGIN_MEMBERS(CTplData)
    QV_MEMBER(wBedrag, SavedField)
    QV_MEMBER(aGetal, SavedField)
    QV_MEMBER(dDatum, SavedField)
    QV_MEMBER(sTekst, SavedField)
    QV_MEMBER(sSofi, SavedField)
    QV_MEMBER(TXTGenest, Rule)
    QV_MEMBER(TXTMarker, Rule)
QV_END_MEMBERS

CValue& CTplData::TXTGenest(CValue& result, const CValue&, bool, bool) {
    std::string text = "@@11";
    // Starts a second expansion while the caller's expansion is still under way;
    // AnExpansionInsideAnotherRunsInItsOwnContext expects "@@11" to come back as 2007 and the
    // outer text to go on unharmed.
    GetEnvironment()->ExpandText(text, 100, true);
    return result = CValue::FromText(text);
}

CValue& CTplData::TXTMarker(CValue& result, const CValue&, bool, bool) {
    // The answer is a marker on purpose: InsertedValuesAreNeverExpanded expects it in the output
    // as it stands, not replaced by its phrase.
    return result = CValue::FromText("@@10");
}

class CTplPerson : public CPersonBase {
    QV_NODE_CLASS(CTplPerson, CPersonBase)
};
QV_NO_MEMBERS(CTplPerson)

class CTplPartner : public CPersonBase {
    QV_NODE_CLASS(CTplPartner, CPersonBase)
public:
    bool IsApplicant() override { return false; }
};
QV_NO_MEMBERS(CTplPartner)

class CTplDocument : public CDocumentBase {
    QV_NODE_CLASS(CTplDocument, CDocumentBase)
public:
    // Both rules answer from plain members or constants, so a test changes what the document says
    // by setting fiscalPartner, while VDone always answers true.
    QV_RULE(HeeftFiscalePartner) override;
    QV_RULE(VDone) override;
    // These two read the public flags below, which PhrasesOfTheProgramYearAndThePersons and
    // PhraseFiveNamesTheSendKind switch in the middle of a test.
    bool IsPartnerTakingPart() override { return fiscalPartner; }
    bool UsesFirstSendKind() override { return firstSendKind; }
    void SetNonFiscalItem(int, const std::string&) override {}
    std::string GetNonFiscalItem(int) override { return std::string(); }

    // The single data record, valid once CreateChildren has made it.
    CTplData* Data() const { return m_gegevens.At(0); }

    bool fiscalPartner = true;
    bool firstSendKind = false;

protected:
    // Makes one applicant, partner, CPrinterInst and data node each, the last under the name that
    // paths such as gegevens.sTekst use, before the base adds its own children.
    void CreateChildren() override {
        m_aangever.CreateAs<CTplPerson>(1, "aangever", this);
        m_partner.CreateAs<CTplPartner>(1, "partner", this);
        m_printerInst.CreateAs<CPrinterInst>(1, "printerInst", this);
        m_gegevens.Create(1, "gegevens", this);
        CDocumentBase::CreateChildren();
    }

private:
    CNodeArrayOf<CTplData> m_gegevens;
};
QV_NO_MEMBERS(CTplDocument)

CValue& CTplDocument::HeeftFiscalePartner(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(fiscalPartner);
}

CValue& CTplDocument::VDone(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(true);
}

class CTplEnvironment : public CTestProductEnvironment {
public:
    // Sending, screen reloads and document creation succeed without doing anything, so the
    // environment needs no real program around it.
    bool SendDocument() override { return true; }
    void ReloadScreens() override {}
    bool CreateDocument() override { return true; }
};

class TextTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Global node, message and value state and the shared CVerzend and CHandtekening state are
        // cleared first, so nothing from an earlier test leaks in.
        ResetNodeStateForTesting();
        ResetMessageQueue();
        ResetValueStateForTesting();
        CVerzend::ResetSharedForTesting();
        CHandtekening::ResetSharedForTesting();

        gui = std::make_unique<FakeGuiSystem>();
        // One character per grid column, so that widths read as lengths.
        gui->SetCharacterWidth(ScaleColumns(1));
        // The same byte as kEuro, so amounts shown with the symbol print it.
        gui->SetEuroCode(0x80);
        environment = std::make_unique<CTplEnvironment>();
        texts = std::make_unique<CInMemoryTextServices>();
        // The three send-kind texts that @@05 chooses between; PhraseFiveNamesTheSendKind expects
        // each one.
        texts->SetMessage(2530, "per diskette");
        texts->SetMessage(2531, "via internet");
        texts->SetMessage(2532, "op papier");

        // What the program does before it starts the environment, and what
        // the start does for the templates.
        m_previousLink = RegisterTextTemplates();
        // A context for the expansions; WithoutAContextAnExpansionGetsOneOfItsOwn deletes it to
        // show expansion also works without one.
        GetTemplateLink()->CreateContext();

        CVerzend::RegisterSharedContainers();
        document = AllocateDocumentNode<CTplDocument>();
        CCalcCache::Create(625);
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(ResetCurrentDocument(true));
        SelectApplicant();
        // These names feed the person phrases such as @@01, @@02, @@13 and @@14, and the cut
        // tests.
        SetName(false, "A. Jansen");
        SetName(true, "B. de Vries");
    }

    void TearDown() override {
        // Runs roughly opposite to SetUp: the applicant is selected again before the document
        // closes, and the engine is unregistered and the saved link restored before the services
        // are freed.
        SelectApplicant();
        CloseDocument();
        ResetTextTemplatesForTesting();
        SetTemplateLink(m_previousLink);
        texts.reset();
        environment.reset();
        gui.reset();
        ResetMessageQueue();
        ResetNodeStateForTesting();
        CVerzend::ResetSharedForTesting();
        CHandtekening::ResetSharedForTesting();
        // NumbersDoNotFollowTheProcessLocale may switch the locale, so it goes back to "C" for
        // later tests.
        std::setlocale(LC_ALL, "C");
    }

    CPersonBase* Person(bool partner) const { return partner ? document->Partner() : document->Applicant(); }
    void SetName(bool partner, const std::string& name) {
        CValue ignored;
        // Writes through the field's rule with the new value as argument; the rule's result is
        // thrown away.
        Person(partner)->sNaam(ignored, CValue::FromText(name));
    }
    void SetData(const char* field, const CValue& value) {
        int node = -1;
        int member = -1;
        PathKind kind = PathKind::Nothing;
        // Resolves gegevens.<field> to a node and member index; an unknown field leaves kind at
        // Nothing, fails the assertion with the field name and returns before any write.
        LookUpPath(std::string("gegevens.") + field, node, member, -1, kind);
        ASSERT_NE(kind, PathKind::Nothing) << field;
        CValue ignored;
        AccessValue(ignored, node, member, value, true);
    }
    // Number texts use a decimal comma, as in "1234567,25".
    void SetNumber(const char* field, const char* text) { SetData(field, CValue::FromTextAs(ValueKind::Number, text)); }

    // The text expanded through the environment.
    std::string Expand(const std::string& text, size_t maxLength = 500, bool symbol = true, bool* fits = nullptr) {
        std::string expanded = text;
        // The copy is expanded in place; the answer, false for an unreadable marker or for a text
        // longer than the maximum on its own, reaches fits only when a pointer is given.
        const bool answer = environment->ExpandText(expanded, maxLength, symbol);
        if (fits) *fits = answer;
        return expanded;
    }

    std::unique_ptr<FakeGuiSystem> gui;
    std::unique_ptr<CTplEnvironment> environment;
    std::unique_ptr<CInMemoryTextServices> texts;
    CTplDocument* document = nullptr;

private:
    CTemplateLink* m_previousLink = nullptr;
};

struct ExpandCase {
    const char* text;
    const char* expected;
};

TEST_F(TextTemplateTest, PhrasesOfTheProgramYearAndThePersons) {
    CValue ignored;
    // Birth dates and send times per person, read back by @@32 and by @@03 and @@04.
    Person(false)->Geboorte()->dGeboorte(ignored, CValue::FromDate(7, 4, 1975));
    Person(true)->Geboorte()->dGeboorte(ignored, CValue::FromDate(30, 11, 1980));
    Person(false)->Verzend()->sEdiTijdstip(ignored, CValue::FromText("03-02-2009 10:11"));
    Person(true)->Verzend()->sEdiTijdstip(ignored, CValue::FromText("04-02-2009 12:13"));

    const ExpandCase applicantCurrent[] = {
        {"Jaar @@10", "Jaar 2008"},
        {"@@10.", "2008."},
        {"@@08 @@11 @@12 @@15 @@16 @@17 @@18 @@19", "1887 2007 2009 2006 1999 1991 1996 1981"},
        {"@@01/@@02", "A. Jansen/B. de Vries"},
        {"@@03|@@04", "03-02-2009 10:11|04-02-2009 12:13"},
        {"@@13/@@14", "A. Jansen/B. de Vries"},
        {"@@09 @@31 @@33", "U u kunt"},
        {"@@32", "07-04-1975"},
        {"h@@34, jij@@30 en@@35", "hebben, jij en/of B. de Vries en en B. de Vries"},
        // No phrase: the marker goes.
        {"a@@07b@@99c", "abc"},
        // Phrase 20 (none) in 10 columns, then a plain "<".
        {"@@1020<", "<"},
        // Phrase 2 in 10 columns.
        {"[@@1002]", "[B. de ...]"},
    };
    // Streaming the case text names the input on failure.
    for (const ExpandCase& c : applicantCurrent) EXPECT_EQ(Expand(c.text), c.expected) << c.text;

    // With the partner current, @@13 and @@14 swap, and @@09, @@31, @@33 and @@32 change with it.
    SelectPartner();
    const ExpandCase partnerCurrent[] = {
        {"@@13/@@14", "B. de Vries/A. Jansen"},
        {"@@09 @@31 @@33", "B. de Vries B. de Vries kan"},
        {"@@32", "30-11-1980"},
    };
    for (const ExpandCase& c : partnerCurrent) EXPECT_EQ(Expand(c.text), c.expected) << c.text;
    // Before the partner's name is typed a question still reads.
    SetName(true, "");
    EXPECT_EQ(Expand("Kreeg @@31 in @@10 een uitkering?"), "Kreeg uw toeslagpartner in 2008 een uitkering?");
    SetName(true, "B. de Vries");

    SelectApplicant();
    // Without a fiscal partner @@34 completes "h" to "heeft", and @@30 and @@35 give nothing, as
    // the expected text shows.
    document->fiscalPartner = false;
    EXPECT_EQ(Expand("h@@34, jij@@30 en@@35."), "heeft, jij en.");
}

TEST_F(TextTemplateTest, TheVersionLineEndsTheLine) {
    // VersionLine(255) plus a newline: @@00 ends the line it stands in.
    const std::string line = environment->VersionLine(255) + "\n";
    EXPECT_EQ(Expand("@@00"), line);
}

TEST_F(TextTemplateTest, PhraseFiveNamesTheSendKind) {
    CValue ignored;
    CVerzend* send = Person(false)->Verzend();
    // Before any medium is set the text is message 2530; 'I' and 'M' both give 2531, and
    // firstSendKind gives 2532 with the medium still 'M'.
    EXPECT_EQ(Expand("@@05"), "per diskette");
    send->cMedium(ignored, CValue::FromChar('I'), true);
    EXPECT_EQ(Expand("@@05"), "via internet");
    send->cMedium(ignored, CValue::FromChar('M'), true);
    EXPECT_EQ(Expand("@@05"), "via internet");
    document->firstSendKind = true;
    EXPECT_EQ(Expand("@@05"), "op papier");
}

TEST_F(TextTemplateTest, UnreadableMarkersStopTheExpansionWithFalse) {
    struct Case {
        const char* text;
        size_t maxLength;
        const char* expected;
    };
    // Markers that the other tests read are two or four digits or a "<" path closed by ">"; these
    // cases break that, and a maximum of 0 leaves even a good marker as it is, yet every case
    // answers false.
    const Case cases[] = {
        {"geen markering", 100, "geen markering"},
        {"@@10 maar niets past", 0, "@@10 maar niets past"},
        {"a @@1 b", 100, "a @@1 b"},
        {"a @@123 b", 100, "a @@123 b"},
        {"a @@12345 b", 100, "a @@12345 b"},
        {"a @@x b", 100, "a @@x b"},
        {"a @@ b", 100, "a @@ b"},
        // What came before the unreadable marker is expanded; the rest stays.
        {"@@10 dan @@3 en @@11", 100, "2008 dan @@3 en @@11"},
        {"veld @@<gegevens.sTekst zonder einde", 100, "veld @@<gegevens.sTekst zonder einde"},
        {"veld @@12<gegevens.sTekst", 100, "veld @@12<gegevens.sTekst"},
    };
    for (const Case& c : cases) {
        // Starts true so EXPECT_FALSE proves Expand wrote the answer.
        bool fits = true;
        EXPECT_EQ(Expand(c.text, c.maxLength, true, &fits), c.expected) << c.text;
        EXPECT_FALSE(fits) << c.text;
    }
}

TEST_F(TextTemplateTest, AReplacementThatDoesNotFitIsCut) {
    SetName(false, "ABCDEFGHIJKLMNO");  // 15 characters
    struct Case {
        const char* text;
        size_t maxLength;
        const char* expected;
        bool fits;
    };
    // Room is the maximum minus the rest of the text; a name that does not fit with a character to
    // spare gets room - 2 characters, the last three dots when there are three: max 25 leaves room
    // 15 and "ABCDEFGHIJ..." of 13, and in the last case the second name has room 5 and gets just
    // "...".
    const Case cases[] = {
        // Ten other characters: the name is cut to 8 with its dots, the text
        // then has maximum - 2 characters.
        {"0123456789@@01", 20, "0123456789ABCDE...", true},
        // Text, name and one more fit: nothing is cut.
        {"0123456789@@01", 26, "0123456789ABCDEFGHIJKLMNO", true},
        {"0123456789@@01", 25, "0123456789ABCDEFGHIJ...", true},
        // Room for fewer than three characters: that room, without dots.
        {"0123456789@@01", 14, "0123456789AB", true},
        {"0123456789@@01", 13, "0123456789A", true},
        {"0123456789@@01", 11, "0123456789", true},
        // The text alone is longer than the maximum.
        {"0123456789@@01", 5, "0123456789", false},
        // The second name meets a text the first one filled.
        {"@@01@@01", 20, "ABCDEFGHIJKLMNO...", true},
    };
    for (const Case& c : cases) {
        // Set opposite to the expected answer, so the check proves Expand wrote it.
        bool fits = !c.fits;
        EXPECT_EQ(Expand(c.text, c.maxLength, true, &fits), c.expected) << c.text << " max " << c.maxLength;
        EXPECT_EQ(fits, c.fits) << c.text << " max " << c.maxLength;
    }
}

TEST_F(TextTemplateTest, FieldPlaceholdersWithEveryFormatLetter) {
    SetNumber("wBedrag", "1234567,25");
    SetNumber("aGetal", "0,125");
    SetData("dDatum", CValue::FromDate(5, 3, 2008));
    SetData("sTekst", CValue::FromText("een tekst van een zekere lengte"));
    SetData("sSofi", CValue::FromText("123456789"));

    const std::string euro = kEuro;
    // Numbers group thousands with dots and use a decimal comma; without a letter wBedrag takes
    // the amount form with the whole amount, and "f" without a format keeps all four decimals the
    // field gives. A path to no member gives an empty value, which "w" still shows as symbol and
    // blank.
    const ExpandCase cases[] = {
        // The field's own letter: an amount shows currency and whole amount.
        {"@@<gegevens.wBedrag>", "\x80 1.234.567"},
        {"@@<~w%.2f~gegevens.wBedrag>", "\x80 1.234.567,25"},
        {"@@<~f%.2f~gegevens.wBedrag>", "1.234.567,25"},
        {"@@<~f%.3f~gegevens.wBedrag>", "1.234.567,250"},
        {"@@<~f%d~gegevens.wBedrag>", "1.234.567"},
        {"@@<~f%.1e~gegevens.wBedrag>", "1,2e+06"},
        // Without a format text "f" only groups the text as it stands.
        {"@@<~f~gegevens.wBedrag>", "1.234.567,2500"},
        {"@@<~a~gegevens.wBedrag>", "1.234.567,25"},
        {"@@<~p~gegevens.aGetal>", "12,5%"},
        {"@@<~p%.2f~gegevens.aGetal>", "12,50"},
        {"@@<~S~gegevens.sSofi>", "1234.56.789"},
        {"@@<gegevens.dDatum>", "05-03-2008"},
        {"@@<~m~gegevens.dDatum>", "03"},
        {"@@<~d~gegevens.dDatum>", "05-03-2008"},
        {"@@<gegevens.sTekst>", "een tekst van een zekere lengte"},
        {"@@<~x~gegevens.sTekst>", "een tekst van een zekere lengte"},
        // A width in front: the value is shortened to it.
        {"@@12<gegevens.sTekst>", "een teks..."},
        {"@@<~w~gegevens.bestaatNiet>", "\x80 "},
        {"[@@<gegevens.bestaatNiet>]", "[]"},
        // A rule by its path.
        {"@@<gegevens.TXTGenest()>", "2007"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(Expand(c.text), c.expected) << c.text;

    // Without the symbol the currency shows as its code.
    EXPECT_EQ(Expand("@@<gegevens.wBedrag>", 500, false), "EUR 1.234.567");
}

TEST_F(TextTemplateTest, IntegerFormatsRoundHalvesAwayFromZero) {
    // Halves go away from zero (2,5 to 3, -2,5 to -3), -0,4 loses its sign as 0, and the result is
    // grouped: 1234,5 gives 1.235.
    const ExpandCase cases[] = {{"2,5", "3"}, {"-2,5", "-3"}, {"2,4999", "2"}, {"-0,4", "0"}, {"1234,5", "1.235"}};
    for (const ExpandCase& c : cases) {
        SetNumber("aGetal", c.text);
        EXPECT_EQ(Expand("@@<~f%d~gegevens.aGetal>"), c.expected) << c.text;
    }
}

TEST_F(TextTemplateTest, FormatTextsOfAnyOtherFormCountAsAbsent) {
    SetNumber("wBedrag", "1234,4");
    // Every one of these is rejected, so the letters fall back as if no format were given: "f"
    // shows the grouped value with four decimals and "w" the whole amount after the symbol.
    for (const char* format : {"%s", "%n", "%x", "%100f", "%.100f", "%*d", "%5.2lf", "%%", "%.2f%s", "%.2f ", "f",
                               "%-+ #0-5f", "%p", "%.2F"}) {
        const std::string text = std::string("@@<~f") + format + "~gegevens.wBedrag>";
        EXPECT_EQ(Expand(text), "1.234,4000") << format;
        const std::string amount = std::string("@@<~w") + format + "~gegevens.wBedrag>";
        EXPECT_EQ(Expand(amount), "\x80 1.234") << format;
    }
}

TEST_F(TextTemplateTest, PathsWithoutASlashStartAtTheCurrentRecord) {
    SetData("sTekst", CValue::FromText("dichtbij"));
    // A local registry made current so SelectCurrentRecord can set gegevens as the starting
    // record.
    CFieldRegistry registry;
    SetCurrentRegistry(&registry);
    SelectCurrentRecord("gegevens");
    // Bare, dot-led and slash-led paths all find the field; gegevens.sTekst is looked up under
    // gegevens and gives nothing.
    EXPECT_EQ(Expand("@@<sTekst>|@@<.sTekst>|@@</gegevens.sTekst>|@@<gegevens.sTekst>"), "dichtbij|dichtbij|dichtbij|");
    // Cleared before the local registry goes out of scope.
    SetCurrentRegistry(nullptr);
}

TEST_F(TextTemplateTest, InsertedValuesAreNeverExpanded) {
    // Values that look like markers, even one that would be unreadable as a marker, pass through
    // untouched and do not make the answer false.
    SetName(false, "@@10");
    SetData("sTekst", CValue::FromText("@@1 en @@<gegevens.sSofi"));
    bool fits = false;
    EXPECT_EQ(Expand("@@01|@@<gegevens.sTekst>|@@<gegevens.TXTMarker()>|@@10", 500, true, &fits),
              "@@10|@@1 en @@<gegevens.sSofi|@@10|2008");
    EXPECT_TRUE(fits);
}

TEST_F(TextTemplateTest, AnExpansionInsideAnotherRunsInItsOwnContext) {
    SetNumber("wBedrag", "12");
    // The rule expands "@@11" while the outer text, shown with the currency
    // code, is half done; the outer text then goes on where it was.
    bool fits = false;
    EXPECT_EQ(Expand("@@10 @@<gegevens.TXTGenest()> @@<gegevens.wBedrag> @@12", 500, false, &fits),
              "2008 2007 EUR 12 2009");
    EXPECT_TRUE(fits);
    // After the run that showed the code, the link's currency mode is 0 again.
    EXPECT_EQ(GetTemplateLink()->GetCurrencyMode(), 0);
}

TEST_F(TextTemplateTest, WithoutAContextAnExpansionGetsOneOfItsOwn) {
    // Without a context the expansion still gives 2008, and again once a new context exists.
    GetTemplateLink()->DeleteContext();
    EXPECT_EQ(Expand("@@10"), "2008");
    GetTemplateLink()->CreateContext();
    EXPECT_EQ(Expand("@@10"), "2008");
}

TEST_F(TextTemplateTest, AmountTextsByCurrencyMode) {
    struct Case {
        int mode;
        const char* code;
        char sign;
        const char* expected;
    };
    // Per the cases: mode 3 shows the code; EUR shows the symbol byte under modes 0 and 1 and the
    // given sign under 2; USD shows its code under 0 and its sign under 1 and 7.
    const Case cases[] = {
        {0, "EUR", 'e', "\x80 1.234,50"}, {1, "EUR", 'e', "\x80 1.234,50"}, {3, "EUR", 'e', "EUR 1.234,50"},
        {2, "EUR", 'e', "e 1.234,50"},    {0, "USD", '$', "USD 1.234,50"},  {1, "USD", '$', "$ 1.234,50"},
        {3, "USD", '$', "USD 1.234,50"},  {7, "USD", '$', "$ 1.234,50"},
    };
    for (const Case& c : cases) {
        SetCurrencyMode(c.mode);
        std::string text = "1234,5";
        EXPECT_TRUE(FormatFieldValue(text, 255, 'w', "%.2f", c.code, c.sign));
        EXPECT_EQ(text, c.expected) << c.mode << " " << c.code;
    }
    // Back to 0 so this mode does not carry into later tests.
    SetCurrencyMode(0);
}

TEST_F(TextTemplateTest, FormatAmountTextUsesTheFormatter) {
    // An empty amount still gets the symbol and its blank.
    EXPECT_EQ(environment->FormatAmountText("", 'w', ""), std::string(kEuro) + " ");
    EXPECT_EQ(environment->FormatAmountText("1234,5", 'w', "%.2f"), "\x80 1.234,50");
    EXPECT_EQ(environment->FormatAmountText("123456789", 'S', ""), "1234.56.789");
    EXPECT_EQ(environment->FormatAmountText("01022008", 'd', ""), "01-02-2008");
    // "a" drops leading zeros and the trailing decimal zero, then groups.
    EXPECT_EQ(environment->FormatAmountText("0012345,60", 'a', ""), "12.345,6");
    // The code instead of the symbol while an expansion asks for it.
    GetTemplateLink()->SetCurrencyMode(3);
    EXPECT_EQ(environment->FormatAmountText("-1234567", 'w', ""), "EUR -1.234.567");
}

TEST_F(TextTemplateTest, PrintedTextsStayWithinTheirRoom) {
    // A 1 with 300 zeros, far too long for any room below.
    const std::string huge = "1" + std::string(300, '0');
    std::string text = huge;
    // The accepted format would print more than 300 characters; the result is cut to the room of
    // 40.
    EXPECT_TRUE(FormatFieldValue(text, 40, 'f', "%99.99f", "EUR", 'e'));
    EXPECT_EQ(text.size(), 40u);
    text = huge;
    EXPECT_TRUE(FormatFieldValue(text, 255, 'w', "%99.99f", "EUR", 'e'));
    EXPECT_EQ(text.size(), 2 + 30u);  // symbol, blank and at most 30 of the amount
    text = "12";
    // No room: the call answers false and leaves the text as it was.
    EXPECT_FALSE(FormatFieldValue(text, 0, 'w', "", "EUR", 'e'));
    EXPECT_EQ(text, "12");
}

TEST_F(TextTemplateTest, NumbersDoNotFollowTheProcessLocale) {
    // Skipped where the locale is missing; grouping and decimal comma must come out as under "C",
    // and TearDown sets "C" again.
    if (!std::setlocale(LC_ALL, "nl_NL.utf8")) GTEST_SKIP() << "no Dutch locale installed";
    SetNumber("wBedrag", "1234,5");
    EXPECT_EQ(Expand("@@<~w%.2f~gegevens.wBedrag> @@<~f%.1e~gegevens.wBedrag>"), "\x80 1.234,50 1,2e+03");
    EXPECT_EQ(environment->FormatAmountText("0,125", 'p', ""), "12,5%");
}

TEST_F(TextTemplateTest, TheEnvironmentExpandsNothingWithoutTheEngine) {
    // With the engine unregistered the environment answers false and leaves the marker;
    // registering it again restores expansion.
    ResetTextTemplatesForTesting();
    std::string text = "@@10";
    EXPECT_FALSE(environment->ExpandText(text, 100, true));
    EXPECT_EQ(text, "@@10");
    RegisterTextTemplates();
    EXPECT_TRUE(environment->ExpandText(text, 100, true));
    EXPECT_EQ(text, "2008");
}

// ---- The display forms on their own.

TEST(TextFormat, NumberTexts) {
    // Blanks and dots in the input are dropped before regrouping, a plus sign and negative zero
    // lose their sign, leading zeros and trailing decimal zeros go, and reading stops at the first
    // other character ("12abc" gives 12) unless nothing was read ("abc" stays).
    const ExpandCase cases[] = {
        {"1234567,50", "1.234.567,5"},
        {"-001234,00", "-1.234"},
        {"-0,00", "0"},
        {"-0,5", "-0,5"},
        {"  12 345", "12.345"},
        {"1.234,5", "1.234,5"},
        {",5", "0,5"},
        {"999", "999"},
        {"1000", "1.000"},
        {"+7", "7"},
        {"12abc", "12"},
        {"", ""},
        {"abc", "abc"},
        {"-", "-"},
        {"0000", "0"},
        {"100000,010", "100.000,01"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(FormatNumberText(c.text), c.expected) << c.text;
}

TEST(TextFormat, CitizenNumbersAndDates) {
    // Only nine digits get the citizen-number form and only eight the date form; other lengths
    // come back unchanged.
    EXPECT_EQ(FormatSofiNumber("123456789"), "1234.56.789");
    EXPECT_EQ(FormatSofiNumber("12345678"), "12345678");
    EXPECT_EQ(FormatSofiNumber(""), "");
    EXPECT_EQ(FormatDateText("05032008"), "05-03-2008");
    EXPECT_EQ(FormatDateText("5032008"), "5032008");
    EXPECT_EQ(FormatDateText(""), "");
}

TEST(TextFormat, OnlyTheNumberFormatsOfOneArgumentAreAccepted) {
    // The cases accept one conversion of f, e, g or d with flags and at most two-digit width and
    // precision, with nothing before or after it; three-digit widths, length modifiers, star, %i
    // and added text fail.
    for (const char* format : {"%f", "%e", "%g", "%d", "%.2f", "%.f", "%5.1e", "%99.99f", "%-+ #010.3g", "%05d"})
        EXPECT_TRUE(IsTemplateNumberFormat(format)) << format;
    for (const char* format : {"", "%", "f", "%100f", "%.100f", "%s", "%n", "%ld", "%*d", "%.*f", "%%", "%.2f%s", "%i",
                               "%-+ #0-5f", "%.2f\n", "x%f"})
        EXPECT_FALSE(IsTemplateNumberFormat(format)) << format;
}

TEST(TextFormat, PrintedNumbers) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5, "%.2f", "1234,50"},    {2.5, "%d", "3"},          {-2.5, "%d", "-3"}, {0.49, "%d", "0"},
        {1234.5, "%08.1f", "001234,5"}, {-0.0001, "%.2f", "0,00"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(PrintTemplateNumber(c.value, c.format, out)) << c.format;
        EXPECT_EQ(out, c.expected) << c.value << " " << c.format;
    }
    std::string untouched = "x";
    // A rejected format answers false and leaves the output text untouched.
    EXPECT_FALSE(PrintTemplateNumber(1.0, "%s", untouched));
    EXPECT_EQ(untouched, "x");
}

}  // namespace
