/*
 * Tests the layer that reads Windows-1252 XML templates into soap_dom_element trees and writes
 * documents out as UTF-8. CreateDocument makes an empty document and CreateDocumentFromStream a
 * parsed one. Each returns the slot it filled, 0 and then 1, or -1 once both slots are taken, and
 * GetDocument looks a slot up. Elements come from NewElement and are linked with DomAppendChild
 * under a document's nameless root. CDom::Write then writes the one child of that root with no XML
 * declaration in front. Some tests use the shared layer from GetDomInterface and others build
 * their own CDomInterface.
 */
#include "submission/dom_interface.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "submission/cp1252_utf8.h"

namespace {

// Prefix table with m bound to the message URN; the all-null entry ends it. SetNamespaces hands it
// to the layer so that Write declares xmlns:m on the document element.
Namespace kMessageNamespaces[] = {
    {"m", "urn:Upload_RVW_Service", nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

class DomInterfaceTest : public ::testing::Test {
protected:
    // Replaces the shared layer after every test. Without this, documents made by one test would
    // occupy the slots the next test expects to be free, as AtMostTwoDocuments checks at its
    // start.
    void TearDown() override { DeleteDomInterface(); }
};

// Template text is Windows-1252, like every archive item.
const char kTemplate[] =
    "<?xml version=\"1.0\"?>"
    "<m:Bericht xmlns:m=\"urn:Upload_RVW_Service\" container=\"1\" version=\"2008.1\">"
    "<Omschrijving fixed=\"1\">Caf\xe9 \x80 &amp; &lt;x&gt;</Omschrijving>"
    "<Kind maxOccurs=\"1003\">aangever.kind(i).naam</Kind>"
    "</m:Bericht>";

// CreateDocument takes slot 0 first, so the parsed template lands in slot 1. Entities in the text
// are resolved, and bytes above 0x7f come back unchanged, so text stays Windows-1252 in memory.
TEST_F(DomInterfaceTest, ParsesATemplateFromAStream) {
    CDomInterface* dom = GetDomInterface();
    ASSERT_EQ(0, dom->CreateDocument());
    std::istringstream in(kTemplate);
    ASSERT_EQ(1, dom->CreateDocumentFromStream(in));

    // The document element sits under the nameless root, as in a written
    // document.
    soap_dom_element* top = dom->GetDocument(1)->GetRoot();
    // The root from GetRoot has no name, and the parsed document element is its only child.
    EXPECT_EQ(nullptr, top->name);
    soap_dom_element* root = top->elts;
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(nullptr, root->next);
    ASSERT_NE(nullptr, root->name);
    EXPECT_STREQ("m:Bericht", root->name);
    // nstr holds the URI resolved through the xmlns:m declaration. An unprefixed element with no
    // default namespace gets null, as checked for Omschrijving below.
    EXPECT_STREQ("urn:Upload_RVW_Service", root->nstr);
    EXPECT_EQ("2008.1", DomAttributeText(soap_att_get(root, nullptr, "version")));

    soap_dom_element* fixed = root->elts;
    ASSERT_NE(nullptr, fixed);
    EXPECT_STREQ("Omschrijving", fixed->name);
    EXPECT_EQ(nullptr, fixed->nstr);
    EXPECT_EQ("Caf\xe9 \x80 & <x>", DomElementText(fixed));

    soap_dom_element* path = fixed->next;
    ASSERT_NE(nullptr, path);
    EXPECT_EQ("aangever.kind(i).naam", DomElementText(path));
    EXPECT_EQ("1003", DomAttributeText(soap_att_get(path, nullptr, "maxOccurs")));
    EXPECT_EQ(nullptr, path->next);
}

// Each of these inputs (empty, no markup, a mismatched end tag, an unclosed element) still fills
// slot 0 instead of returning -1. The caller always gets an index and must look at the root's
// children to tell success from failure. A stream already in a failed state is handled the same
// way.
TEST_F(DomInterfaceTest, TemplateThatCannotBeReadLeavesAnEmptyRoot) {
    const char* unreadable[] = {"", "no xml at all", "<a><b>text</a>", "<a>unclosed"};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        CDomInterface dom;
        std::istringstream in(text);
        ASSERT_EQ(0, dom.CreateDocumentFromStream(in));
        soap_dom_element* root = dom.GetDocument(0)->GetRoot();
        EXPECT_EQ(nullptr, root->name);
        EXPECT_EQ(nullptr, root->elts);
        EXPECT_EQ(nullptr, root->text);
    }

    CDomInterface dom;
    std::istringstream failed(kTemplate);
    failed.setstate(std::ios::failbit);
    ASSERT_EQ(0, dom.CreateDocumentFromStream(failed));
    EXPECT_EQ(nullptr, dom.GetDocument(0)->GetRoot()->name);
}

// Only slots 0 and 1 exist: an index outside them, or a slot not yet filled, gives null. Once both
// are filled, both creation calls return -1 and leave the existing documents in place.
TEST_F(DomInterfaceTest, AtMostTwoDocuments) {
    CDomInterface* dom = GetDomInterface();
    EXPECT_EQ(nullptr, dom->GetDocument(0));
    EXPECT_EQ(0, dom->CreateDocument());
    EXPECT_EQ(nullptr, dom->GetDocument(1));
    std::istringstream in(kTemplate);
    EXPECT_EQ(1, dom->CreateDocumentFromStream(in));
    EXPECT_EQ(-1, dom->CreateDocument());
    std::istringstream again(kTemplate);
    EXPECT_EQ(-1, dom->CreateDocumentFromStream(again));

    ASSERT_NE(nullptr, dom->GetDocument(0));
    EXPECT_EQ(0, dom->GetDocument(0)->GetIndex());
    EXPECT_EQ(1, dom->GetDocument(1)->GetIndex());
    EXPECT_EQ(nullptr, dom->GetDocument(2));
    EXPECT_EQ(nullptr, dom->GetDocument(-1));

    // A new layer starts over.
    DeleteDomInterface();
    // After DeleteDomInterface, GetDomInterface hands out a new layer with both slots free again.
    EXPECT_EQ(nullptr, GetDomInterface()->GetDocument(0));
    EXPECT_EQ(0, GetDomInterface()->CreateDocument());
}

// Builds <m:Bericht version="1.0"><Naam>text</Naam></m:Bericht> under the
// output root and answers what Write produced.
std::string WriteMessage(CDomInterface& dom, const char* text) {
    // On a fresh layer this is slot 0; the text given to NewElement is Windows-1252 and is
    // converted only when written.
    int index = dom.CreateDocument();
    CDom* out = dom.GetDocument(index);
    dom.SetNamespaces(kMessageNamespaces);
    soap_dom_element* message = dom.NewElement("urn:Upload_RVW_Service", "m:Bericht", nullptr);
    soap_dom_element* name = dom.NewElement(nullptr, "Naam", text);
    EXPECT_TRUE(DomSetAttribute(message, "version", "1.0"));
    DomAppendChild(message, name);
    // Appending to the root makes the message the document element; Write refuses a document
    // without one (see WriteNeedsAGoodStreamAndADocumentElement).
    DomAppendChild(out->GetRoot(), message);
    std::ostringstream written;
    EXPECT_TRUE(out->Write(written));
    return written.str();
}

// The single high bytes of the input become multi-byte UTF-8 sequences in the output, two bytes
// for the first and three for the second. '<', '&' and '>' are written as entities.
TEST_F(DomInterfaceTest, WritesTheDocumentElementInUtf8WithTheNamespaceTable) {
    CDomInterface dom;
    std::string written = WriteMessage(dom, "Caf\xe9 \x80 <&>");
    EXPECT_EQ(
        "<m:Bericht xmlns:m=\"urn:Upload_RVW_Service\" version=\"1.0\">"
        "<Naam>Caf\xc3\xa9 \xe2\x82\xac &lt;&amp;&gt;</Naam></m:Bericht>",
        written);
}

// Round trip: the writer emits UTF-8 but the reader takes Windows-1252, so the output goes through
// Utf8ToCp1252 before it is read. The Naam text must then match the input bytes exactly.
TEST_F(DomInterfaceTest, AccentsAndEuroSurviveWriteAndRead) {
    const std::string text = "\xe9\xe8 \x80 \x93quote\x94";
    std::string written;
    {
        CDomInterface dom;
        written = WriteMessage(dom, text.c_str());
    }
    // The written message is UTF-8; the layer reads Windows-1252 templates.
    CDomInterface dom;
    std::istringstream in(Utf8ToCp1252(written));
    ASSERT_EQ(0, dom.CreateDocumentFromStream(in));
    soap_dom_element* message = dom.GetDocument(0)->GetRoot()->elts;
    ASSERT_NE(nullptr, message);
    ASSERT_NE(nullptr, message->elts);
    EXPECT_EQ(text, DomElementText(message->elts));
}

// Reading the written output and writing it again must give the same bytes, so Write's output is
// stable under the reader. The substring checks confirm that nested prefixed elements, attributes
// and path texts survive, without pinning the order of the attributes on m:Bericht.
TEST_F(DomInterfaceTest, ADocumentReadAndWrittenBackComesOutWhole) {
    const char kDocument[] =
        "<m:Bericht xmlns:m=\"urn:Upload_RVW_Service\" container=\"1\" version=\"2008.1\">"
        "<m:Kop container=\"1\"><Model fixed=\"1\">Aanvraag</Model></m:Kop>"
        "<Kind maxOccurs=\"10\">aangever.kinderen.regels(0).sVoornaam</Kind>"
        "<Leeg></Leeg></m:Bericht>";
    CDomInterface dom;
    dom.SetNamespaces(kMessageNamespaces);
    std::istringstream in(kDocument);
    ASSERT_EQ(0, dom.CreateDocumentFromStream(in));
    std::ostringstream written;
    ASSERT_TRUE(dom.GetDocument(0)->Write(written));
    std::istringstream again(written.str());
    ASSERT_EQ(1, dom.CreateDocumentFromStream(again));
    std::ostringstream rewritten;
    ASSERT_TRUE(dom.GetDocument(1)->Write(rewritten));
    EXPECT_EQ(written.str(), rewritten.str());
    for (const char* part : {"<m:Bericht", "<m:Kop container=\"1\"><Model fixed=\"1\">Aanvraag</Model></m:Kop>",
                             "<Kind maxOccurs=\"10\">aangever.kinderen.regels(0).sVoornaam</Kind>",
                             "version=\"2008.1\"", "</m:Bericht>"}) {
        EXPECT_NE(std::string::npos, written.str().find(part)) << part << " in " << written.str();
    }
}

// What the layer reads, it can write back: a document that reads is written
// whole, and one the writer could not write is refused when it is read.
TEST_F(DomInterfaceTest, WhatIsReadCanBeWrittenBack) {
    // A null expected text means that reading leaves the root without children. That happens for a
    // prefix used without a declaration, on an element or an attribute, and for undeclaring a
    // prefix or the default namespace with an empty URI. The accepted cases show that empty
    // elements come back as start and end tag pairs and that comments are dropped while the text
    // around them is kept.
    struct Case {
        const char* text;
        const char* written;  // null: refused when read
    } cases[] = {
        {"<m:x><m:y xmlns:m=\"\"/></m:x>", nullptr},
        {"<m:x xmlns:m=\"urn:a\"><m:y xmlns:m=\"\"/></m:x>", nullptr},
        {"<m:x/>", nullptr},
        {"<x><m:y/></x>", nullptr},
        {"<x m:a=\"1\"/>", nullptr},
        {"<x xmlns=\"urn:a\"><y xmlns=\"\"/></x>", nullptr},
        {"<m:x xmlns:m=\"urn:a\"><m:y xmlns:m=\"urn:b\" m:a=\"1\"/></m:x>",
         "<m:x xmlns:m=\"urn:a\"><m:y xmlns:m=\"urn:b\" m:a=\"1\"></m:y></m:x>"},
        {"<x xmlns=\"urn:a\"><y/></x>", "<x xmlns=\"urn:a\"><y></y></x>"},
        {"<x xml:lang=\"nl\"><y/></x>", "<x xml:lang=\"nl\"><y></y></x>"},
        {"<x>a<!-- b --><y/>c</x>", "<x>a<y></y>c</x>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CDomInterface dom;
        std::istringstream in(c.text);
        ASSERT_EQ(0, dom.CreateDocumentFromStream(in));
        CDom* document = dom.GetDocument(0);
        // Whether the root got a child is the only sign of acceptance, since the index is 0 either
        // way.
        EXPECT_EQ(c.written != nullptr, document->GetRoot()->elts != nullptr);
        if (document->GetRoot()->elts == nullptr) continue;
        std::ostringstream written;
        EXPECT_TRUE(document->Write(written));
        if (c.written) {
            EXPECT_EQ(c.written, written.str());
        }
    }
}

// Write returns false and writes nothing both when the root has no child and when the stream has
// already failed. Only with a document element and a good stream does it write.
TEST_F(DomInterfaceTest, WriteNeedsAGoodStreamAndADocumentElement) {
    CDomInterface dom;
    CDom* out = dom.GetDocument(dom.CreateDocument());
    std::ostringstream empty;
    EXPECT_FALSE(out->Write(empty));
    EXPECT_EQ("", empty.str());

    DomAppendChild(out->GetRoot(), dom.NewElement(nullptr, "Leeg", nullptr));
    std::ostringstream failed;
    failed.setstate(std::ios::failbit);
    EXPECT_FALSE(out->Write(failed));
    EXPECT_EQ("", failed.str());

    std::ostringstream good;
    EXPECT_TRUE(out->Write(good));
    EXPECT_EQ("<Leeg></Leeg>", good.str());
}

TEST_F(DomInterfaceTest, ChildrenKeepTheirOrder) {
    CDomInterface dom;
    CDom* out = dom.GetDocument(dom.CreateDocument());
    soap_dom_element* list = dom.NewElement(nullptr, "Lijst", nullptr);
    for (const char* text : {"1", "2", "3"}) DomAppendChild(list, dom.NewElement(nullptr, "Item", text));
    // A last-child hint that no longer holds (not last, or another
    // parent's) still appends at the end.
    DomAppendChild(list, dom.NewElement(nullptr, "Item", "4"), list->elts);
    DomAppendChild(list, dom.NewElement(nullptr, "Item", "5"), out->GetRoot());
    DomAppendChild(out->GetRoot(), list);
    std::ostringstream written;
    ASSERT_TRUE(out->Write(written));
    EXPECT_EQ("<Lijst><Item>1</Item><Item>2</Item><Item>3</Item><Item>4</Item><Item>5</Item></Lijst>", written.str());
    // Appended children point back to their parent through prnt.
    EXPECT_EQ(list, list->elts->next->prnt);
}

}  // namespace
