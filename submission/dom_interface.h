#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "stdsoap2.h"

// The XML layer over gSOAP's DOM: one library context and at most two
// documents (the message template and the output message).
//
// Encoding: the context reads and writes with SOAP_C_UTFSTRING, so every text
// inside the DOM is UTF-8. The model's texts are Windows-1252; they cross
// over only here: a template stream is converted to UTF-8 before parsing,
// DomElementText and DomAttributeText answer Windows-1252, and NewElement
// and DomSetAttribute take Windows-1252. Written output is UTF-8.

class CDomInterface;

// One document: a nameless root element owned by this object; the DOM under
// it lives on the owner's context.
class CDom {
public:
    CDom(CDomInterface& owner, int index);
    ~CDom();
    CDom(const CDom&) = delete;
    CDom& operator=(const CDom&) = delete;

    soap_dom_element* GetRoot() const { return root_.get(); }
    int GetIndex() const { return index_; }

    // Writes the root's first child (the document element) and its subtree
    // with the context's namespace table. Nothing when the stream is not good
    // or there is no document element; answers whether it was written.
    bool Write(std::ostream& out) const;

private:
    friend class CDomInterface;
    // Parses UTF-8 XML and puts its document element under the root; a text
    // that does not parse, or that Write could not put back whole (a prefix
    // bound to no namespace, a namespace undeclaration), leaves the root empty.
    void Read(std::istream& utf8);

    std::unique_ptr<soap_dom_element> root_;
    int index_;
    CDomInterface* owner_;
};

class CDomInterface {
public:
    static constexpr int kMaxDocuments = 2;

    CDomInterface();
    ~CDomInterface();
    CDomInterface(const CDomInterface&) = delete;
    CDomInterface& operator=(const CDomInterface&) = delete;

    // Index of a new empty document; -1 once two exist.
    int CreateDocument();
    // The same, the root read from a stream of Windows-1252 XML text when the
    // stream is good.
    int CreateDocumentFromStream(std::istream& in);
    // The document of slot 0 or 1; null for any other index.
    CDom* GetDocument(int index) const;

    // Replaces the context's namespace table. gSOAP keeps the pointer: the
    // table must outlive this object (a static table).
    void SetNamespaces(const Namespace* table);

    soap* Context() const { return context_; }

    // A new element on this context, not linked anywhere yet; text is
    // Windows-1252 or null for none. Null when the context cannot allocate.
    soap_dom_element* NewElement(const char* ns, const char* name, const char* text);

private:
    soap* context_;
    std::unique_ptr<CDom> documents_[kMaxDocuments];
    int count_ = 0;
};

// The process-wide layer, created on first use; DeleteDomInterface frees it
// with all DOM memory of both documents.
CDomInterface* GetDomInterface();
void DeleteDomInterface();

// Text of an element or attribute as Windows-1252 ("" when it has none).
std::string DomElementText(const soap_dom_element* element);
std::string DomAttributeText(const soap_dom_attribute* attribute);

// Sets (or adds) the attribute name on element to a Windows-1252 value.
bool DomSetAttribute(soap_dom_element* element, const char* name, std::string_view value);

// Links child as the last child of parent (no copy). A hint that is
// parent's last child links in constant time; otherwise the list is walked.
void DomAppendChild(soap_dom_element* parent, soap_dom_element* child, soap_dom_element* lastChild = nullptr);
