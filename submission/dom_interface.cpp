#include "submission/dom_interface.h"

#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/value/wipe.h"
#include "submission/cp1252_utf8.h"

namespace {

std::unique_ptr<CDomInterface>& InterfaceSlot() {
    static std::unique_ptr<CDomInterface> instance;
    return instance;
}

// The prefix of a qualified name ("m" of "m:x"); empty without one.
std::string_view Prefix(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? std::string_view(name, static_cast<std::size_t>(colon - name)) : std::string_view();
}

bool IsEmpty(const char* text) {
    return text == nullptr || *text == '\0';
}

// Whether an attribute is one the writer can put back as read: not a
// namespace undeclaration (xmlns="" or xmlns:p=""), which it drops, and
// not a prefixed name whose prefix no declaration binds.
bool AttributeWritable(const soap_dom_attribute& attribute) {
    if (attribute.name == nullptr) return false;
    const std::string_view prefix = Prefix(attribute.name);
    const bool declaration = std::strcmp(attribute.name, "xmlns") == 0 || prefix == "xmlns";
    if (declaration) return !IsEmpty(attribute.text);
    return prefix.empty() || prefix == "xml" || !IsEmpty(attribute.nstr);
}

// Whether the writer can write the element and its subtree whole: every
// prefix bound to a namespace and no undeclarations. gSOAP reads an
// unbound or undeclared prefix without complaint but writes it with a
// null namespace.
bool WritableWhole(const soap_dom_element* top) {
    std::vector<const soap_dom_element*> pending{top};
    while (!pending.empty()) {
        const soap_dom_element* element = pending.back();
        pending.pop_back();
        // A nameless node is text between elements.
        if (element->name != nullptr && !Prefix(element->name).empty() && IsEmpty(element->nstr)) return false;
        for (const soap_dom_attribute* attribute = element->atts; attribute != nullptr; attribute = attribute->next) {
            if (!AttributeWritable(*attribute)) return false;
        }
        for (const soap_dom_element* child = element->elts; child != nullptr; child = child->next) {
            pending.push_back(child);
        }
    }
    return true;
}

}  // namespace

CDom::CDom(CDomInterface& owner, int index)
    : root_(std::make_unique<soap_dom_element>(owner.Context())), index_(index), owner_(&owner) {}

CDom::~CDom() = default;

void CDom::Read(std::istream& utf8) {
    // The document element goes under the nameless root, where Write looks
    // for it, so a document read and written back comes out whole.
    soap* context = owner_->Context();
    soap_dom_element* element = soap_elt_new(context, nullptr, nullptr);
    if (element == nullptr) return;
    utf8 >> *element;
    if (context->error != SOAP_OK || element->name == nullptr || !WritableWhole(element)) {
        // A partly parsed template must not be walked, and what could not
        // be written back is not taken in.
        context->error = SOAP_OK;
        return;
    }
    DomAppendChild(root_.get(), element);
}

bool CDom::Write(std::ostream& out) const {
    soap* context = owner_->Context();
    if (!out.good() || context == nullptr || root_->elts == nullptr) return false;
    context->version = 1;
    out << *root_->elts;
    return out.good() && context->error == SOAP_OK;
}

CDomInterface::CDomInterface() : context_(soap_new()) {
    if (context_ == nullptr) return;
    soap_set_imode(context_, SOAP_C_UTFSTRING | SOAP_DOM_NODE);
    soap_set_omode(context_, SOAP_C_UTFSTRING | SOAP_XML_GRAPH | SOAP_XML_CANONICAL);
    // The global table binds only the empty prefix to the empty namespace.
    soap_set_namespaces(context_, namespaces);
}

CDomInterface::~CDomInterface() {
    if (context_ != nullptr) {
        // The context's buffer may still hold message text.
        WipeBytes(context_->buf, sizeof(context_->buf));
        soap_destroy(context_);
        soap_end(context_);
        soap_free(context_);
    }
    // The roots are plain objects; their DOM went with the context.
    for (auto& document : documents_) document.reset();
}

int CDomInterface::CreateDocument() {
    if (count_ >= kMaxDocuments || context_ == nullptr) return -1;
    int index = count_;
    documents_[index] = std::make_unique<CDom>(*this, index);
    ++count_;
    return index;
}

int CDomInterface::CreateDocumentFromStream(std::istream& in) {
    int index = CreateDocument();
    if (index < 0 || !in.good()) return index;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::istringstream utf8(Cp1252ToUtf8(text));
    documents_[index]->Read(utf8);
    return index;
}

CDom* CDomInterface::GetDocument(int index) const {
    if (index < 0 || index >= kMaxDocuments || !documents_[index]) return nullptr;
    CDom* document = documents_[index].get();
    return document->GetIndex() == index ? document : nullptr;
}

void CDomInterface::SetNamespaces(const Namespace* table) {
    if (context_ != nullptr) soap_set_namespaces(context_, table);
}

soap_dom_element* CDomInterface::NewElement(const char* ns, const char* name, const char* text) {
    if (context_ == nullptr) return nullptr;
    soap_dom_element* element = soap_elt_new(context_, ns, name);
    if (element != nullptr && text != nullptr) {
        // The text may be a PIN digest: the converted copy is wiped.
        std::string utf8 = Cp1252ToUtf8(text);
        soap_elt_text(element, utf8.c_str());
        WipeText(utf8);
        if (element->text == nullptr) return nullptr;
    }
    return element;
}

CDomInterface* GetDomInterface() {
    auto& slot = InterfaceSlot();
    if (!slot) slot = std::make_unique<CDomInterface>();
    return slot.get();
}

void DeleteDomInterface() {
    InterfaceSlot().reset();
}

std::string DomElementText(const soap_dom_element* element) {
    if (element == nullptr || element->text == nullptr) return {};
    return Utf8ToCp1252(element->text);
}

std::string DomAttributeText(const soap_dom_attribute* attribute) {
    if (attribute == nullptr || attribute->text == nullptr) return {};
    return Utf8ToCp1252(attribute->text);
}

bool DomSetAttribute(soap_dom_element* element, const char* name, std::string_view value) {
    if (element == nullptr || name == nullptr) return false;
    soap_dom_attribute* attribute = soap_att(element, nullptr, name);
    if (attribute == nullptr) return false;
    std::string utf8 = Cp1252ToUtf8(value);
    soap_att_text(attribute, utf8.c_str());
    return attribute->text != nullptr;
}

void DomAppendChild(soap_dom_element* parent, soap_dom_element* child, soap_dom_element* lastChild) {
    if (parent == nullptr || child == nullptr) return;
    const bool hintHolds = lastChild != nullptr && lastChild->prnt == parent && lastChild->next == nullptr;
    soap_dom_element** link = hintHolds ? &lastChild->next : &parent->elts;
    while (*link != nullptr) link = &(*link)->next;
    *link = child;
    child->prnt = parent;
    child->next = nullptr;
}
