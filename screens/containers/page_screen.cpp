/*
 * Builds a screen page from a 64 by 50 content panel followed by a commit bar, and applies the
 * screen script's settings to them. SelectRecord binds the panel and remembers whether the record
 * could be selected. ApplyScreenFlags combines that result with the document's fiscal partner to
 * pick the context pane's person mode, then builds the commit bar, whose flags later steer the
 * first focus.
 */
#include "screens/containers/page_screen.h"

#include "core/doc/document_base.h"
#include "core/node/node_path.h"
#include "gui/control.h"
#include "screens/containers/commit_bar.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_group.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_kinds.h"

namespace {

// The grid a screen's content is laid out on.
constexpr int kContentColumns = 64;
constexpr int kContentRows = 50;

enum PersonMode : int {
    PersonModeNone = 0,
    PersonModeApplicant = 1,
    PersonModePartner = 2,
};

bool DocumentHasPartner() {
    CDocumentBase* document = GetCurrentDocument();
    return document && document->HasFiscalPartner();
}

}  // namespace

CScreenPage::CScreenPage() {
    SetView(std::make_unique<CPageView>(this, false));
    m_content = new CPanelElement();
    m_content->GetLayoutCursor()->SetLimits(kContentColumns, kContentRows);
    AddChild(m_content, true);
    m_commitBar = new CCommitBar(m_content);
    AddChild(m_commitBar, true);
}

void CScreenPage::SelectRecord(const std::string& path) {
    CFieldRegistry* registry = GetCurrentRegistry();
    // The registry's current record is cleared before the binding, so the selection starts from no
    // record.
    if (registry) registry->SetCurrentRecord(-1);
    if (m_content) m_content->BindValue(path);
    m_recordValid = SelectCurrentRecord(path);
}

void CScreenPage::ApplyScreenFlags(int32_t flags) {
    if (CElementContainer* top = GetTopContainer()) {
        if (flags & ButtonContext) {
            const bool hasPartner = DocumentHasPartner();
            int mode = PersonModeNone;
            // With no valid record and a partner present, the mode is 2 when the partner is
            // selected and 1 otherwise. A valid record or no partner gives 0.
            if (!m_recordValid && hasPartner) mode = IsPartnerSelected() ? PersonModePartner : PersonModeApplicant;
            top->SetContext(true, mode, hasPartner);
        } else {
            top->SetContext(false, PersonModeNone, false);
        }
    }
    if (m_commitBar) m_commitBar->Build(flags);
}

int32_t CScreenPage::GetScreenFlags() {
    return m_commitBar ? m_commitBar->GetFlags() : 0;
}

void CScreenPage::BindSendCondition(const std::string& condition) {
    if (m_commitBar) m_commitBar->BindSendCondition(condition);
}

CScreenElement* CScreenPage::GetContent() {
    return m_content;
}

void CScreenPage::DeleteChildren() {
    // Nulled before the base deletes the children, so the flag, send-condition and content calls
    // skip the deleted objects.
    m_content = nullptr;
    m_commitBar = nullptr;
    CPageBase::DeleteChildren();
}

bool CScreenPage::OnChildChanged(CScreenElement*) {
    Reset();
    bool hasBinding = false;
    Validate(&hasBinding, nullptr);
    RefreshControl();
    return true;
}

CScreenElement* CScreenPage::FindLastShown() {
    CScreenElement* at = this;
    // Descends from the page, taking at each level the last child whose view is not hidden. It
    // stops at an element with no children or no shown children, which is the page itself when
    // nothing is shown.
    while (ElementList* children = at->GetChildren()) {
        CScreenElement* shown = nullptr;
        for (int i = children->GetCount() - 1; i >= 0 && !shown; --i) {
            CScreenElement* child = children->GetAt(i);
            if (!IsHiddenView(child)) shown = child;
        }
        if (!shown) break;
        at = shown;
    }
    return at;
}

CScreenElement* CScreenPage::FocusNext(CScreenElement* from) {
    // With the continue flag the focus skips the fields. The last shown element is returned even
    // when it cannot take focus.
    if (GetScreenFlags() & ButtonContinue) {
        CScreenElement* last = FindLastShown();
        if (last != this && CanTakeFocus(last)) last->GetOwnView()->TakeFocus();
        return last;
    }
    if (!GetOwnView() || !GetOwnView()->GetControl()) return nullptr;
    return CPageBase::FocusNext(from);
}

void CScreenPage::SetColour(int32_t kind, uint32_t value) {
    CPageBase::SetColour(kind, value);
    if (CControl* control = GetOwnView() ? GetOwnView()->GetControl() : nullptr) control->SetBackground(kind, value);
}

CScreenElement* CScreenPage::FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) {
    return FindNextWrapping(from, accept, skip);
}

CScreenElement* CScreenPage::FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) {
    return FindPreviousWrapping(from, accept, skip);
}
