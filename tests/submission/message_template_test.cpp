// The shipped template: every path names what the form has, every XML and
// EDI rule of the form is sent, and the full application in its three kinds
// of request gives a message the receiving side accepts.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/node/data_node.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"
#include "message_check.h"
#include "message_fixture.h"
#include "submission/cp1252_utf8.h"
#include "submission/dom_interface.h"
#include "submission/message_value_source.h"
#include "submission/template_markers.h"

namespace {

// One leaf of the template. `path` holds the element's own text, which is a document path unless
// `fixed` is set; fixed leaves carry literal text and are skipped by the path checks.
struct TemplateLeaf {
    std::string name;
    std::string path;
    bool fixed = false;
};

// Every leaf of the shipped template with its own text.
std::vector<TemplateLeaf> TemplateLeaves(const std::string& templateText) {
    std::vector<TemplateLeaf> leaves;
    CDomInterface dom;
    std::istringstream in(templateText);
    // A negative index means the text did not parse. `top` then stays null and the EXPECT records
    // the failure. An empty list comes back, so the size assertion of the caller fails as well.
    const int index = dom.CreateDocumentFromStream(in);
    const soap_dom_element* top = index >= 0 ? dom.GetDocument(index)->GetRoot()->elts : nullptr;
    EXPECT_NE(top, nullptr) << "the shipped template does not parse";
    // The lambda is held in a std::function so it can call itself through the captured reference.
    // An element marked as a container only groups others: its children are walked in document
    // order and it adds no leaf. Any other element is a leaf, whatever it contains.
    std::function<void(const soap_dom_element*)> visit = [&](const soap_dom_element* element) {
        const CTemplateMarkers markers = ReadTemplateAttributes(element);
        if (markers.container) {
            for (const soap_dom_element* child = element->elts; child; child = child->next) visit(child);
            return;
        }
        leaves.push_back({element->name, DomElementText(element), markers.fixed});
    };
    if (top) visit(top);
    return leaves;
}

class ShippedTemplateTest : public MessageTest {};

// Every non-fixed leaf must resolve to a node and a member of the form. A path containing "(i)"
// must end in a rule.
TEST_F(ShippedTemplateTest, EveryPathNamesAMemberAndEveryIndexPathARule) {
    const std::vector<TemplateLeaf> leaves = TemplateLeaves(ShippedTemplate());
    ASSERT_GT(leaves.size(), 100u);
    int rulesWithIndex = 0;
    for (const TemplateLeaf& leaf : leaves) {
        if (leaf.fixed) continue;
        SCOPED_TRACE(leaf.name + ": " + leaf.path);
        std::string path = leaf.path;
        // SubstituteIndex puts index 0 in place of "(i)" and reports whether there was one. An
        // indexed path then resolves like the first row.
        const bool argument = CMessageValueSource::SubstituteIndex(path, 0);
        int node = -1;
        int member = -1;
        PathKind kind = PathKind::Nothing;
        // LookUpPath leaves node and member at -1 when nothing matches and sets `kind` to what the
        // member is.
        LookUpPath(path, node, member, -1, kind);
        EXPECT_GE(node, 0);
        EXPECT_GE(member, 0);
        if (argument) {
            EXPECT_EQ(kind, PathKind::Rule) << "\"(i)\" hands its index to a rule only";
            ++rulesWithIndex;
        }
    }
    // At least one indexed rule must have been seen, so the "(i)" branch was exercised at all.
    EXPECT_GT(rulesWithIndex, 0);
}

TEST_F(ShippedTemplateTest, EveryXmlAndEdiRuleOfTheFormIsSent) {
    std::set<std::string> sent;
    for (const TemplateLeaf& leaf : TemplateLeaves(ShippedTemplate())) {
        // The rule name lies between the last dot and the bracket after it. For example,
        // "aangever.overzicht.Toeslag()" gives "Toeslag". Leaf paths with no bracket after the
        // last dot are fields and add no name.
        const size_t dot = leaf.path.rfind('.');
        const size_t bracket = leaf.path.find('(', dot);
        if (dot != std::string::npos && bracket != std::string::npos)
            sent.insert(leaf.path.substr(dot + 1, bracket - dot - 1));
    }
    // A yes/no question offers its answer in several forms; the template
    // sends one form per question.
    const std::set<std::string> alternativeForms = {"XMLAntwoordJ", "XMLAntwoordN", "XMLAntwoordNotJN", "EDIAntwoordN"};
    std::set<std::string> missing;
    // Walks every member of every existing node. Only members of kind Rule whose names start with
    // "XML" or "EDI" must be sent; `rfind(prefix, 0) == 0` is a starts-with test. The answer forms
    // listed above are exempt.
    for (int node = 0; node < GetNodeCount(); ++node) {
        const CDataNode* data = GetNode(node);
        if (!data) continue;
        const CClassDescriptor& descriptor = data->GetDescriptor();
        for (int member = 0; member < descriptor.MemberCount(); ++member) {
            const CMemberEntry* entry = descriptor.Member(member);
            const std::string name = entry->name;
            if (entry->kind != MemberKind::Rule || (name.rfind("XML", 0) != 0 && name.rfind("EDI", 0) != 0)) continue;
            if (!alternativeForms.count(name) && !sent.count(name)) missing.insert(NodePath(node, member));
        }
    }
    // Each missing rule becomes its own failure, named by its node path.
    for (const std::string& path : missing) ADD_FAILURE() << "not in the template: " << path;
}

// The kinds of request, from the full application.
struct RequestCase {
    // `request` is null for the plain new application. Otherwise it is the fixture method applied
    // after filling. `model` is the expected Berichtmodel. `account` is the expected
    // Rekeningnummer, or null when the message must have none.
    const char* name;
    void (MessageTest::*request)();
    const char* model;
    const char* account;
};

class FullApplicationMessageTest : public MessageTest {};

TEST_F(FullApplicationMessageTest, NewChangeAndStopRequestsGiveAcceptedMessages) {
    const RequestCase cases[] = {
        {"new application", nullptr, "Aanvraag", "0123456789"},
        {"change of bank account", &MessageTest::ChangeBankAccount, "Rekeningnr", "0987654306"},
        {"stop", &MessageTest::StopAllowance, "Wijziging", nullptr},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh empty document, so a change or stop from the previous case
        // cannot carry over.
        StartAgain();
        FillApplication();
        if (c.request) (this->*c.request)();
        const CBuiltMessage message = Build(ShippedTemplate());
        const std::string text(message.text);
        // An empty answer from CheckElectronicMessage means the message passed. The full text is
        // printed when it did not.
        EXPECT_EQ(CheckElectronicMessage(text), "") << text;

        EXPECT_EQ(MessageElementTexts(text, "Berichtmodel"), std::vector<std::string>{c.model});
        EXPECT_EQ(MessageElementTexts(text, "m:Aanvrager", "SofiNummer"), std::vector<std::string>{"123456782"});
        EXPECT_EQ(MessageElementTexts(text, "m:Aanvrager", "Achternaam"), std::vector<std::string>{"Jansen"});
        EXPECT_EQ(MessageElementTexts(text, "m:Ondertekenaar", "SofiNummer").front(), "123456782");
        // The partner's number is expected only when the partner section is active; otherwise no
        // such element may appear.
        const std::vector<std::string> partner =
            IsActive("partner") ? std::vector<std::string>{"111222333"} : std::vector<std::string>{};
        EXPECT_EQ(MessageElementTexts(text, "m:Toeslagpartner", "SofiNummer"), partner);

        // Each child that takes part, with the allowance the form computes.
        std::vector<std::string> names;
        std::vector<std::string> allowances;
        // Rows 0 to 9 are read in order and inactive rows are skipped. The lists therefore follow
        // the order in which the message must give the children.
        for (int row = 0; row < 10; ++row) {
            const std::string kind = "aangever.kinderen.regels(" + std::to_string(row) + ")";
            if (!IsActive(kind)) continue;
            names.push_back(Text(kind + ".sVoornaam"));
            allowances.push_back(MessageValue(kind + ".Toeslag()"));
        }
        // The full application has ten active children for a new request. After a change or stop
        // request, none are active.
        EXPECT_EQ(names.size(), c.request ? 0u : 10u);
        // The two-argument form must find a single Voornaam under m:Kind, while the one-argument
        // form finds every child's first name in row order.
        EXPECT_EQ(MessageElementTexts(text, "m:Kind", "Voornaam").size(), names.size() ? 1u : 0u);
        EXPECT_EQ(MessageElementTexts(text, "Voornaam"), names);
        EXPECT_EQ(MessageElementTexts(text, "m:Kinderen", "Toeslag"), allowances);
        for (const std::string& allowance : allowances) EXPECT_NE(allowance, "0");

        // The total the form computes must appear once under m:Berekening. It must be non-zero
        // only for the new application.
        const std::string total = MessageValue("aangever.overzicht.Toeslag()");
        EXPECT_EQ(MessageElementTexts(text, "m:Berekening", "Toeslag"), std::vector<std::string>{total});
        if (!c.request) {
            EXPECT_NE(total, "0");
        }
        const std::vector<std::string> account =
            c.account ? std::vector<std::string>{c.account} : std::vector<std::string>{};
        EXPECT_EQ(MessageElementTexts(text, "Rekeningnummer"), account);
    }
}

}  // namespace

namespace {

// Two builds of the same application differ in their creation time only:
// their fingerprints match, so a resend keeps its identity. Any change of
// what is sent, a PIN among it, makes a new fingerprint.
TEST_F(FullApplicationMessageTest, OnlyAChangedApplicationGetsANewFingerprint) {
    // Pins the test clock to a fixed day at 12:minute:00. Two builds a minute apart then differ
    // only in their creation time.
    const auto at = [](int minute) {
        SetClockForTesting([minute](LocalDateTime& now) {
            now = {2008, 3, 15, 12, minute, 0};
            return true;
        });
    };
    at(0);
    FillApplication();
    // The PIN is set before the first build, so it is part of every fingerprint compared below.
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", "73915"));
    const CBuiltMessage first = Build(ShippedTemplate());
    at(1);
    const CBuiltMessage again = Build(ShippedTemplate());
    // The texts differ through the creation time, yet the fingerprint, 16 characters long, stays
    // the same.
    EXPECT_NE(std::string(first.text), std::string(again.text));
    EXPECT_EQ(first.fingerprint.size(), 16u);
    EXPECT_EQ(again.fingerprint, first.fingerprint);

    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", "73916"));
    const CBuiltMessage otherPin = Build(ShippedTemplate());
    EXPECT_NE(otherPin.fingerprint, first.fingerprint);
    // The PIN is restored first, so the last build differs from the first only in the surname.
    ASSERT_TRUE(SetText("aangever.verzend.handtekening.sPin1", "73915"));
    ASSERT_TRUE(SetText("aangever.sAchternaam", "Jansen-de Vries"));
    const CBuiltMessage changed = Build(ShippedTemplate());
    EXPECT_NE(changed.fingerprint, first.fingerprint);
    // A null callback hands the clock back for later tests.
    SetClockForTesting(nullptr);
}

}  // namespace
