#include "submission/dom_interface.h"

#include <iterator>
#include <sstream>

#include "core/value/wipe.h"
#include "submission/cp1252_utf8.h"

namespace {

std::unique_ptr<CDomInterface>& InterfaceSlot() {
    static std::unique_ptr<CDomInterface> instance;
    return instance;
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
    if (context->error != SOAP_OK || element->name == nullptr) {
        // A partly parsed template must not be walked.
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
