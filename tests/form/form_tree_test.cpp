// The document tree of the application: every node by its dotted path, the
// shared screens under both persons, and the answer-path indices.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/node/node_path.h"
#include "core/node/node_tree.h"
#include "form/answer_path.h"
#include "form_fixture.h"

namespace {

using FormTreeTest = FormTest;

// Each path must resolve to a node and not to a field, with member left negative. NodePath must
// then print that node back as exactly the same text. This round trip checks both the lookup and
// the canonical spelling, including row indices such as regels(4) and (9) and the partner's
// subtree.
TEST_F(FormTreeTest, EveryNodeOfTheTreeIsReachableByItsPath) {
    // Without a started environment there is no document to resolve against; ASSERT stops the test
    // at once instead of failing on every path.
    ASSERT_TRUE(Started());
    const char* const paths[] = {
        "aangever",
        "partner",
        "printerInst",
        "txt",
        "overTeNemenGegevens",
        "settings",
        "beheer",
        "settings.schermVullendVergroten",
        "aangever.gaatDoen.eerderAangevraagd.vraag",
        "aangever.gaatDoen.aanvragen.vraag",
        "aangever.gaatDoen.ingangsdatum.ddmm",
        "aangever.persoon.isRekeningGewijzigd",
        "aangever.persoon.woontMetGezinInNederland",
        "aangever.persoon.land",
        "aangever.wijzig.helemaalBijwerken.vraag",
        "aangever.wijzig.intermediairWijzigen.vraag",
        "aangever.werkInkomen.uitkeringBetaald.vraag",
        "aangever.werkInkomen.situatie.bijstandEnOpleiding",
        "aangever.werkInkomen.situatie.nieuwkomer",
        "aangever.werkInkomen.eigenrisicoDrager.vraag",
        "aangever.inkomen.jaarlijksAangifte",
        "aangever.inkomen.inkomstenbelasting.blok",
        "aangever.inkomen.inkomstenbelasting.invoer",
        "aangever.inkomen.jaaropgave.blok.regels(4)",
        "aangever.inkomen.loonstrook.blok.regels(0)",
        "aangever.inkomen.loonstrook.invoer",
        "aangever.inkomen.buitenland",
        "aangever.inkomen.toetsingsinkomen",
        "aangever.inkomen.drempel",
        "aangever.huishouden.heeftEchtgenoot.vraag",
        "aangever.huishouden.alleenNaasteFamilieleden.vraag",
        "aangever.kinderen.regels(0).toeslagStopzetten",
        "aangever.kinderen.regels(9).soFi",
        "aangever.kinderen.regels(3).opvang.opvanginstelling.gevestigdInBuitenland",
        "aangever.kinderen.regels(3).opvang.soortKinderopvang",
        "aangever.kinderen.regels(3).opvang.gastouder.details",
        "aangever.kinderen.regels(3).opvang.kindercentrum.check",
        "aangever.kinderen.regels(3).opvang.bijdragePartnerGemeente.zesde",
        "aangever.kinderen.regels(3).opvang.bijdrageAangeverGemeente.anders",
        "aangever.kinderen.regels(3).basis",
        "aangever.kinderen.regels(3).basisOntbrekendePartner",
        "aangever.kinderen.regels(3).nietOntvangenBijdragen.bijdragenVanPartner",
        "aangever.kinderen.bestaand(9)",
        "aangever.kinderen.nieuw",
        "aangever.rekening",
        "aangever.tussenpersoon.maaktGebruikVan",
        "aangever.tussenpersoon.tussenpersoonGegevens.postbusnummerVraag",
        "aangever.tussenpersoon.tussenpersoonGegevens.postbusGegevens",
        "aangever.tussenpersoon.tussenpersoonGegevens.adresGegevens",
        "aangever.overzicht",
        "aangever.verzend.handtekening.pincodeBekendVraag",
        "aangever.verzend.medebewoners.handtekening(5)",
        "aangever.verzend.verzCentraleVraag",
        "aangever.verzend.buitenlijn",
        "aangever.scherm",
        "aangever.verzondenOpnieuwWijzigen",
        "aangever.soFi",
        "aangever.geboorte",
        "partner.werkInkomen.situatie.student",
        "partner.inkomen.loonstrook.blok.regels(4)",
        "partner.verzend.handtekening.pincodeBekendVraag",
        "partner.scherm",
        "partner.soFi",
        "partner.geboorte",
        "overTeNemenGegevens.adres",
        "overTeNemenGegevens.partner",
        "overTeNemenGegevens.kindGevonden(9)",
        "overTeNemenGegevens.kind(9).opvang",
        "overTeNemenGegevens.rekeningnummer",
        "overTeNemenGegevens.tussenpersoon.postbusnummerVraag",
    };
    // Each expectation streams the path, so a failure names the entry that broke.
    for (const char* path : paths) {
        int node = -1;
        int member = -1;
        // A path ending on a field would resolve with member set and fail this check.
        EXPECT_TRUE(Resolve(path, node, member) && member < 0) << path;
        // A member of -1 asks NodePath for the node's own path with no field appended.
        EXPECT_EQ(NodePath(node, -1), path) << path;
    }
}

// Each suffix is resolved under both "aangever." and "partner.". A shared screen gives one node
// index for both and a personal screen gives two. Sharing is decided per node, not per subtree:
// verzend, verzend.handtekening and verzend.medebewoners are personal, yet verzend.buitenlijn,
// verzend.verzCentraleVraag and the medebewoners signatures are shared.
TEST_F(FormTreeTest, BothPersonsShowTheSameSharedScreensButTheirOwnPersonalOnes) {
    ASSERT_TRUE(Started());
    struct Case {
        const char* below;
        bool shared;
    } const cases[] = {
        {"gaatDoen", true},
        {"persoon", true},
        {"wijzig", true},
        {"huishouden", true},
        {"kinderen", true},
        {"rekening", true},
        {"tussenpersoon", true},
        {"overzicht", true},
        {"verzondenOpnieuwWijzigen", true},
        {"verzend.buitenlijn", true},
        {"verzend.verzCentraleVraag", true},
        {"verzend.medebewoners.handtekening(0)", true},
        {"werkInkomen", false},
        {"inkomen", false},
        {"verzend", false},
        {"scherm", false},
        {"soFi", false},
        {"geboorte", false},
        {"verzend.handtekening", false},
        {"verzend.medebewoners", false},
    };
    // The member out-parameter is reused for both lookups; only the two node indices are compared.
    for (const Case& c : cases) {
        int applicant = -1;
        int partner = -1;
        int member = -1;
        // An unresolved path would leave its index at -1, and two -1 values would compare equal
        // and pass as shared, so the lookup is asserted first.
        ASSERT_TRUE(Resolve(std::string("aangever.") + c.below, applicant, member)) << c.below;
        ASSERT_TRUE(Resolve(std::string("partner.") + c.below, partner, member)) << c.below;
        // shared means one identical index; personal means two distinct indices.
        EXPECT_EQ(applicant == partner, c.shared) << c.below;
        // Shared containers are numbered before the root.
        EXPECT_EQ(IsStaticNodeIndex(applicant), c.shared) << c.below;
    }
}

// Documents of one build store node indices, so the order in which the
// nodes are numbered is fixed: the shared containers in their registration
// order, then the root, then every other node in creation order.
TEST_F(FormTreeTest, NodesAreNumberedInTheirFixedOrder) {
    ASSERT_TRUE(Started());
    // Entries must appear in strictly ascending index order. The empty string stands for the root
    // document, which has no path and sits between the last shared signature and "aangever". For
    // rows only the first is listed, for example kind(0).
    const char* const inOrder[] = {
        "aangever.persoon",
        "aangever.kinderen",
        "aangever.rekening",
        "aangever.tussenpersoon",
        "aangever.overzicht",
        "aangever.wijzig",
        "aangever.gaatDoen",
        "aangever.huishouden",
        "aangever.verzondenOpnieuwWijzigen",
        "aangever.verzend.verzCentraleVraag",
        "aangever.verzend.buitenlijn",
        "aangever.verzend.medebewoners.handtekening(0)",
        "aangever.verzend.medebewoners.handtekening(5)",
        "",
        "aangever",
        "aangever.werkInkomen",
        "aangever.inkomen",
        "aangever.verzend",
        "aangever.verzend.handtekening",
        "aangever.verzend.medebewoners",
        "aangever.scherm",
        "aangever.soFi",
        "aangever.geboorte",
        "partner",
        "partner.werkInkomen",
        "partner.inkomen",
        "partner.verzend",
        "partner.scherm",
        "partner.soFi",
        "partner.geboorte",
        "printerInst",
        "txt",
        "overTeNemenGegevens",
        "overTeNemenGegevens.adres",
        "overTeNemenGegevens.partner",
        "overTeNemenGegevens.kindGevonden(0)",
        "overTeNemenGegevens.kind(0)",
        "overTeNemenGegevens.rekeningnummer",
        "overTeNemenGegevens.tussenpersoon",
        "settings",
        "beheer",
        "overnemenGeg",
    };
    // Starting at -1 lets the first entry pass with any non-negative index.
    int previous = -1;
    for (const char* path : inOrder) {
        int node = -1;
        int member = -1;
        // An empty path selects the root, whose index comes from the document instead of Resolve.
        if (*path) {
            ASSERT_TRUE(Resolve(path, node, member)) << path;
        } else {
            node = Document().Index();
        }
        // The comparison is strict, so two entries that resolve to the same index, as a shared
        // node reached twice would, also fail.
        EXPECT_GT(node, previous) << path;
        previous = node;
    }
    // The co-residents' signatures close the shared range just below the root.
    int last = -1;
    // The order check alone would allow a gap. Requiring handtekening(5) to sit at root index
    // minus one leaves no node numbered between the shared range and the root.
    int member = -1;
    ASSERT_TRUE(Resolve("aangever.verzend.medebewoners.handtekening(5)", last, member));
    EXPECT_EQ(last + 1, Document().Index());
}

// Every slot of the answer path must hold a node, asserted because the pointer is dereferenced
// next. That node's path must match the table entry at the same position, and its PathIndex must
// report that position back. Its IsQuestion must be true exactly when the position is in the
// questions set, so the table fixes both the order of the path and which entries are questions.
TEST_F(FormTreeTest, TheFiftyAnswerPathIndicesAreTheNodesOfTheTable) {
    ASSERT_TRUE(Started());
    // The array size is kAnswerPathIndices, so a list with more entries than the constant does not
    // compile.
    const char* const expected[kAnswerPathIndices] = {
        "aangever.gaatDoen.eerderAangevraagd",
        "aangever.gaatDoen.stopzetten",
        "aangever.gaatDoen.gebruikKinderopvang",
        "aangever.gaatDoen.aanvragen",
        "aangever.gaatDoen.ingangsdatum",
        "aangever.wijzig",
        "aangever.wijzig.helemaalBijwerken",
        "aangever.wijzig.werkGewijzigd",
        "aangever.wijzig.inkomenWijzigen",
        "aangever.wijzig.heeftToeslagpartner",
        "aangever.wijzig.hadToeslagpartner",
        "aangever.wijzig.toeslagpartnerOpgegeven",
        "aangever.wijzig.werkPartnerGewijzigd",
        "aangever.wijzig.inkomenPartnerWijzigen",
        "aangever.wijzig.kinderenWijzigen",
        "aangever.wijzig.kinderenStopzetten",
        "aangever.wijzig.kinderenAanvragen",
        "aangever.wijzig.rekeningWijzigen",
        "aangever.wijzig.intermediairWijzigen",
        "aangever.scherm",
        "aangever.werkInkomen",
        "aangever.inkomen",
        "aangever.huishouden",
        "aangever.huishouden.heeftEchtgenoot",
        "aangever.huishouden.andereBewoners",
        "aangever.huishouden.fiscalePartner",
        "aangever.huishouden.samenlevingscontract",
        "aangever.huishouden.samenEenKind",
        "aangever.huishouden.partnerGeweest",
        "aangever.huishouden.partnerPensioenregeling",
        "aangever.huishouden.medeEigenaarWoning",
        "aangever.huishouden.meerderjarigeMedebewoners",
        "aangever.huishouden.naasteFamilieleden",
        "aangever.huishouden.meerdereMedebewoners",
        "aangever.huishouden.alleenNaasteFamilieleden",
        "partner.scherm",
        "partner.werkInkomen",
        "partner.inkomen",
        "aangever.werkInkomen.uitkeringBetaald",
        "aangever.werkInkomen.situatie",
        "aangever.werkInkomen.dienstbetrekking",
        "aangever.werkInkomen.winst",
        "aangever.werkInkomen.ondernemingPartner",
        "aangever.werkInkomen.eigenrisicoDrager",
        "partner.werkInkomen.uitkeringBetaald",
        "partner.werkInkomen.situatie",
        "partner.werkInkomen.dienstbetrekking",
        "partner.werkInkomen.winst",
        "partner.werkInkomen.ondernemingPartner",
        "partner.werkInkomen.eigenrisicoDrager",
    };
    // These are the positions whose node must report IsQuestion; every other position, such as 4
    // (aangever.gaatDoen.ingangsdatum) or 5 (aangever.wijzig), must report false.
    const std::set<int> questions = {0,  1,  2,  3,  6,  7,  8,  9,  11, 12, 13, 20, 23, 24, 25, 26, 27,
                                     28, 29, 30, 31, 32, 33, 34, 36, 38, 40, 41, 42, 44, 46, 47, 48};
    for (int i = 0; i < kAnswerPathIndices; ++i) {
        CPathNode* node = GetAnswerPath().NodeAt(i);
        ASSERT_NE(node, nullptr) << i;
        EXPECT_EQ(NodePath(node->Index(), -1), expected[i]) << i;
        // The node's own PathIndex must agree with the slot it was found in, in both directions.
        EXPECT_EQ(node->PathIndex(), i);
        EXPECT_EQ(node->IsQuestion(), questions.count(i) == 1) << i;
    }
}

TEST_F(FormTreeTest, ANewDocumentHasItsDefaultsAndAnEmptySituation) {
    // These defaults are read from a document on which nothing has been written since the start.
    ASSERT_TRUE(Started());
    // Written even where the screen does not take part yet.
    EXPECT_EQ(Get("aangever.persoon.woontMetGezinInNederland.cAntwoord", true).ToText(), "J");
    EXPECT_EQ(Get("aangever.tussenpersoon.maaktGebruikVan.cAntwoord", true).ToText(), "N");
    EXPECT_EQ(Get("aangever.tussenpersoon.tussenpersoonGegevens.postbusnummerVraag.cAntwoord", true).ToText(), "N");
    // The display flag starts false.
    EXPECT_TRUE(ValueIsFalse(Get("bToonOverTeNemenGegevens")));

    // The code has one letter per index in three tables joined by '-': 38 letters, a dash, 6
    // letters, a dash, and 6 letters, 52 characters in all. The dashes therefore sit at 38 and at
    // 38 + 1 + 6 = 45.
    const std::string code = GetAnswerPath().SituationCode();
    ASSERT_EQ(code.size(), 38u + 1 + 6 + 1 + 6);
    EXPECT_EQ(code[38], '-');
    EXPECT_EQ(code[45], '-');
    // Only the first question is asked.
    EXPECT_EQ(code.substr(0, 2), " X");
}

}  // namespace
