/*
 * Serves as the base of every page: it owns the field registry that its elements bind to, and it
 * makes that registry current around child deletion, so unsubscribes reach this page's trees.
 * Validation runs only while one is due and is asked for again by Reset. The title and placeholder
 * expansion go through the environment when one exists.
 */
#include "screens/elements/page_base.h"

#include "core/env/environment.h"
#include "screens/elements/element_container.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"

namespace {

// The text a page title expands into.
constexpr size_t kTitleRoom = 1024;

}  // namespace

CPageBase::CPageBase() : m_registry(std::make_unique<CFieldRegistry>()) {}

CPageBase::~CPageBase() {
    {
        // Element destructors unsubscribe from this page's references, so this registry must be
        // current while the parts go; the scope ends before the check below.
        CRegistryScope scope(m_registry.get());
        DeleteOwnedParts();
    }
    // If this registry was already current before the destructor, the scope restored it, and it
    // would be left pointing at the registry that m_registry is about to delete.
    if (GetCurrentRegistry() == m_registry.get()) SetCurrentRegistry(nullptr);
}

void CPageBase::DeleteChildren() {
    CRegistryScope scope(m_registry.get());
    CScreenElement::DeleteChildren();
}

bool CPageBase::Validate(bool* hasBinding, CScreenElement** labelElement) {
    if (!m_needsValidation) return true;
    const bool shown = CScreenElement::Validate(hasBinding, labelElement);
    // The flag is cleared even when the element answers false, so the next validation waits for
    // Reset.
    m_needsValidation = false;
    return shown;
}

bool CPageBase::Print(CPrintDocument*, int*, int*) {
    return true;
}

void CPageBase::SetTitle(const std::string& title) {
    CElementContainer* top = GetTopContainer();
    if (!top) return;
    std::string text = title;
    // Only the main container's caption gets the environment title in front, as "<environment
    // title> - <title>".
    if (top == GetMainContainer() && HasEnvironment()) text = GetEnvironment()->GetTitle() + " - " + title;
    if (HasEnvironment()) GetEnvironment()->ExpandText(text, kTitleRoom, true);
    // The title is a script text, already expanded: shown as it is.
    if (CElementView* view = top->GetOwnView()) {
        view->SetCaption(text);
        view->MarkCaptionStale();
    }
}

void CPageBase::Reset() {
    CScreenElement::Reset();
    m_needsValidation = true;
}

void CPageBase::Recalc() {
    m_registry->RecalcTree();
}

CPageBase* PageOf(CScreenElement* element) {
    for (; element; element = element->GetParent())
        if (auto* page = dynamic_cast<CPageBase*>(element)) return page;
    return nullptr;
}

bool ExpandOnOwnPage(CScreenElement* element, std::string& text, size_t maxLength) {
    if (!HasEnvironment()) return false;
    CPageBase* page = PageOf(element);
    // An element on no page expands with whatever registry is current.
    CRegistryScope scope(page ? &page->GetRegistry() : GetCurrentRegistry());
    return GetEnvironment()->ExpandText(text, maxLength, true);
}
