// The template walk over the full application: markers, repetition, the
// two list forms, placeholders and the texts that give nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/doc/document_base.h"
#include "message_fixture.h"
#include "submission/message_value_source.h"

namespace {

// The document element of every walk template; kOpenOut shows that its container marker is dropped
// from the output while the namespace is kept.
const char kOpen[] = "<m:T xmlns:m=\"urn:Upload_RVW_Service\" container=\"1\">";
const char kOpenOut[] = "<m:T xmlns:m=\"urn:Upload_RVW_Service\">";

// One row of the table: a template fragment, an optional field to set before building, and the
// fragment expected in the message.
struct WalkCase {
    const char* name;
    const char* setPath;  // a field set to setText first, or null
    const char* setText;
    std::string inner;     // template elements inside the document element
    // A null expected makes Cases build expecting NothingToSend and compare against an empty text.
    const char* expected;  // message elements inside it; null: nothing to send
};

// 64 characters, the length from which the walk writes the version attribute empty, as its case
// shows.
const std::string kLongVersion(64, 'v');

// In the first case m:R repeats three times; A has no count of its own, so it appears only in the
// first copy, while B's "(0)" takes the index of each copy, 0 to 2, and gives the first three
// children's names.
const WalkCase kWalkCases[] = {
    {"a leaf without its own count is written in the first repetition only", nullptr, nullptr,
     "<m:R container=\"1\" maxOccurs=\"3\"><A>aangever.sAchternaam</A>"
     "<B maxOccurs=\"3\">aangever.kinderen.regels(0).sVoornaam</B></m:R>",
     "<m:R><A>Jansen</A><B>Anna</B></m:R><m:R><B>Bram</B></m:R><m:R><B>Carla</B></m:R>"},
    {"a count without a placeholder also writes once", nullptr, nullptr,
     "<m:R container=\"1\" maxOccurs=\"2\"><A maxOccurs=\"2\">aangever.sAchternaam</A></m:R>",
     "<m:R><A>Jansen</A></m:R>"},
    {"(0) takes the repetition index up to the eighth child", nullptr, nullptr,
     "<m:R container=\"1\" maxOccurs=\"8\"><B maxOccurs=\"8\">aangever.kinderen.regels(0).sVoornaam</B></m:R>",
     "<m:R><B>Anna</B></m:R><m:R><B>Bram</B></m:R><m:R><B>Carla</B></m:R><m:R><B>Daan</B></m:R>"
     "<m:R><B>Eva</B></m:R><m:R><B>Fleur</B></m:R><m:R><B>Gijs</B></m:R><m:R><B>Hanna</B></m:R>"},
    {"a leaf's count below the container's stops the leaf", nullptr, nullptr,
     "<m:R container=\"1\" maxOccurs=\"3\"><B maxOccurs=\"2\">aangever.kinderen.regels(0).sVoornaam</B></m:R>",
     "<m:R><B>Anna</B></m:R><m:R><B>Bram</B></m:R>"},
    {"a container whose children give nothing is left out with its attributes", nullptr, nullptr,
     "<V fixed=\"1\">x</V><m:Leeg container=\"1\" version=\"9\"><A>aangever.XMLNIAD()</A>"
     "<B>aangever.wijzig.werkGewijzigd.vraag.XMLAntwoordJN()</B></m:Leeg>",
     "<V>x</V>"},
    {"markers count by the beginning of the attribute name", nullptr, nullptr,
     "<A fixedTekst=\"ja\">Caf\xe9 M\xfcller #1</A>"
     "<m:R containerLijst=\"1\" maxOccursLijst=\"2\"><B "
     "maxOccursKind=\"2\">aangever.kinderen.regels(0).sVoornaam</B></m:R>",
     "<A>Cafe Muller  1</A><m:R><B>Anna</B></m:R><m:R><B>Bram</B></m:R>"},
    {"a count that is not digits counts as none", nullptr, nullptr,
     "<m:R container=\"1\" maxOccurs=\"x3\"><B maxOccurs=\"x3\">aangever.kinderen.regels(0).sVoornaam</B></m:R>",
     "<m:R><B>Anna</B></m:R>"},
    {"the version attribute is copied, and emptied from 64 characters on", nullptr, nullptr,
     "<m:V container=\"1\" version=\"2008.1\"><A fixed=\"1\">x</A></m:V><m:W container=\"1\" versionLang=\"" +
         kLongVersion + "\"><A fixed=\"1\">y</A></m:W>",
     "<m:V version=\"2008.1\"><A>x</A></m:V><m:W version=\"\"><A>y</A></m:W>"},
    {"texts that stand for nothing", nullptr, nullptr,
     "<A>niad</A><B>undefined.x</B><C>dnmref niet ingevuld</C><D fixed=\"1\">z</D>", "<D>z</D>"},
    {"a path that names nothing gives nothing", nullptr, nullptr,
     "<A>aangever.bestaatNiet</A><B>aangever.XMLBestaatNiet()</B><D fixed=\"1\">z</D>", "<D>z</D>"},
    {"\"NIL\" is an empty element in the small list form", nullptr, nullptr,
     "<m:S container=\"1\" maxOccurs=\"3\"><N maxOccurs=\"3\">aangever.verzend.XMLSofiNummer(i)</N></m:S>",
     "<m:S><N>123456782</N></m:S><m:S><N>111222333</N></m:S><m:S><N></N></m:S>"},
    {"a count above 1000 writes siblings and \"NIL\" as text", nullptr, nullptr,
     "<N maxOccurs=\"1003\">aangever.verzend.XMLSofiNummer(i)</N>", "<N>123456782</N><N>111222333</N><N>NIL</N>"},
    {"a count above 1000 without a placeholder writes nothing but counts", nullptr, nullptr,
     "<m:R container=\"1\"><A maxOccurs=\"1002\">aangever.sAchternaam</A></m:R><D fixed=\"1\">z</D>", "<D>z</D>"},
    {"a real value that begins with NIL is sent as it is", "aangever.sAchternaam", "NILSSON",
     "<A>aangever.sAchternaam</A>", "<A>NILSSON</A>"},
    {"a text of exactly NIL is sent empty", "aangever.sAchternaam", "NIL", "<A>aangever.sAchternaam</A>", "<A></A>"},
    {"(i) on a field gives nothing", nullptr, nullptr,
     "<A maxOccurs=\"2\">aangever.sAchternaam(i)</A><D fixed=\"1\">z</D>", "<D>z</D>"},
    {"values are formatted by kind and transliterated", "aangever.sAchternaam", "M\xfcller-\xc6r\xf8 [x]",
     "<D>aangever.geboorte.dGeboorte</D><N>aangever.kinderen.regels(0).opvang.kindercentrum.details.wUurtarief</N>"
     "<M>aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd</M>"
     "<C>aangever.kinderen.regels(0).opvang.soortKinderopvang.cAntwoord</C>"
     "<B>aangever.kinderen.bestaand(0).bGeselecteerd</B><S>aangever.sAchternaam</S>",
     "<D>1975-05-12</D><N>6,10</N><M>0101</M><C>B</C><B>J</B><S>Muller- r0  x </S>"},
    {"a walk that puts nothing out", nullptr, nullptr,
     "<A>niad</A><m:Leeg container=\"1\"><B>aangever.XMLNIAD()</B></m:Leeg>", nullptr},
};

class TemplateWalkTest : public MessageTest {};

TEST_F(TemplateWalkTest, Cases) {
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from a fresh application, so a field set by an earlier case, such
        // as sAchternaam, cannot leak into the next.
        Restart();
        // The clock is pinned to one moment, so any date the walk takes from "now" is the same in
        // every case.
        SetClockForTesting([](LocalDateTime& now) {
            now = {2008, 3, 15, 12, 0, 0};
            return true;
        });
        FillApplication();
        if (c.setPath) {
            ASSERT_TRUE(SetText(c.setPath, c.setText));
        }
        const std::string templateText = std::string(kOpen) + c.inner + "</m:T>";
        // A case with a null expected must report NothingToSend; any other case must build without
        // error.
        const CBuiltMessage message =
            Build(templateText, c.expected ? MessageBuildError::None : MessageBuildError::NothingToSend);
        const std::string expected = c.expected ? std::string(kOpenOut) + c.expected + "</m:T>" : std::string();
        EXPECT_EQ(std::string(message.text), expected);
    }
}

TEST_F(TemplateWalkTest, ManyRepetitionsBuildInLinearTime) {
    // 100,000 copies of a container (the largest count) take about a second
    // when each is linked in constant time, most of a minute when every link
    // walks the copies before it. The siblings of a counted leaf join the
    // same list.
    FillApplication();
    // The trailing leaf asks for 4000 siblings. As with the 1003 case, which gives three N
    // elements, the part of the count above 1000 is the number of siblings, so 4000 gives the 3000
    // counted below.
    const std::string templateText = std::string(kOpen) +
                                     "<m:R container=\"1\" maxOccurs=\"100000\"><A fixed=\"1\">x</A></m:R>"
                                     "<N maxOccurs=\"4000\">aangever.verzend.XMLSofiNummer(i)</N></m:T>";
    const auto start = std::chrono::steady_clock::now();
    const CBuiltMessage message = Build(templateText);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Ten seconds leaves a wide margin for linear linking, but a walk that goes over the earlier
    // copies at each link takes far longer and fails.
    EXPECT_LT(took.count(), 10.0);

    const std::string text(message.text);
    const auto count = [&text](const std::string& element) {
        size_t n = 0;
        // The search restarts one character past each hit; the elements counted here cannot
        // overlap themselves, so this is a plain count of occurrences.
        for (size_t at = text.find(element); at != std::string::npos; at = text.find(element, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<m:R><A>x</A></m:R>"), 100000u);
    // Slots 0 and 1 give the two numbers and the rest give "NIL" as text, 3000 N elements in all.
    EXPECT_EQ(count("<N>"), 3000u);
    // The copies come first, then the siblings in index order.
    EXPECT_NE(text.find("<A>x</A></m:R><N>123456782</N><N>111222333</N><N>NIL</N>"), std::string::npos);
}

TEST_F(TemplateWalkTest, NestedCountsThatAskForTooManyElementsAreRefusedQuickly) {
    // Each count is within its own cap; together they would make 2,000,000
    // or 10^10 elements, more than any message may hold.
    FillApplication();
    // Each text closes the outer maxOccurs value and opens the nested m:S, so the outer and inner
    // counts are equal: 1000 by 1000, and 100000 by 100000.
    for (const char* counts :
         {"1000\" container=\"1\"><m:S maxOccurs=\"1000", "100000\" container=\"1\"><m:S maxOccurs=\"100000"}) {
        SCOPED_TRACE(counts);
        const std::string templateText = std::string(kOpen) + "<m:R maxOccurs=\"" + counts +
                                         "\" container=\"1\"><A fixed=\"1\">x</A></m:S></m:R></m:T>";
        const auto start = std::chrono::steady_clock::now();
        // The build must end in TooLarge with an empty text, within the time bound, so the refusal
        // cannot wait until the copies have been made.
        const CBuiltMessage message = Build(templateText, MessageBuildError::TooLarge);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), 10.0);
        EXPECT_TRUE(message.text.empty());
    }
}

TEST(SubstituteIndex, RewritesTheFirstPlaceholder) {
    struct Case {
        const char* path;
        int index;
        const char* rewritten;
        bool rule;
    };
    // A "(0)" is replaced by the index and the call returns false. An "(i)" becomes "()" without
    // the index and the call returns true, even when a "(0)" comes before it in the path. A path
    // with neither is left as it is and returns false.
    const Case cases[] = {
        {"a.regels(0).x", 7, "a.regels(7).x", false},
        {"a.regels(0).b(0).x", 12, "a.regels(12).b(0).x", false},
        {"a.verzend.XMLPinCode(i)", 1, "a.verzend.XMLPinCode()", true},
        {"a.regels(0).XMLPinCode(i)", 3, "a.regels(0).XMLPinCode()", true},
        {"a.sNaam", 4, "a.sNaam", false},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(CMessageValueSource::SubstituteIndex(path, c.index), c.rule) << c.path;
        EXPECT_EQ(path, c.rewritten);
    }
}

TEST_F(TemplateWalkTest, TemplatesThatCannotBeBuilt) {
    // The build starts with non-empty text and dump, so the checks below show that a failing build
    // empties both.
    CBuiltMessage message;
    message.text = "old";
    message.dump = "old";
    EXPECT_EQ(BuildMessageFromTemplate(nullptr, message), MessageBuildError::NoTemplate);
    EXPECT_TRUE(message.text.empty());
    EXPECT_TRUE(message.dump.empty());
    // An empty text, text that is not XML, a root that is never closed and crossed tags all give
    // UnreadableTemplate.
    for (const char* text : {"", "no xml", "<m:T container=\"1\"><A fixed=\"1\">x</A>", "<a><b>x</a></b>"}) {
        EXPECT_EQ(BuildMessageFromTemplate(text, message), MessageBuildError::UnreadableTemplate) << text;
        EXPECT_TRUE(message.text.empty());
    }
}

TEST_F(TemplateWalkTest, TheEnvironmentWithoutDocumentOrTemplate) {
    CBuiltMessage message;
    // The fixture's program folder holds no template archive.
    EXPECT_EQ(BuildElectronicMessage(Environment(), message), MessageBuildError::NoTemplate);
    // With the document closed the answer becomes NoDocument, although the template archive is
    // still missing, so the document is checked before the template.
    CloseDocument();
    EXPECT_EQ(BuildElectronicMessage(Environment(), message), MessageBuildError::NoDocument);
}

}  // namespace
