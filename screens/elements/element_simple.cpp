/*
 * Builds labels, hotspots, drawings and instruction toggles, each with its own view made in its
 * constructor. A label gives the text between a pair of tildes in its caption to a hotspot added
 * to it. The toggle's view loads its explanation once and keeps it. A click cuts a trailing
 * help-topic marker from that text and hands the text to the explanation window. It then moves the
 * focus to the explained element when the focus sat in the task list or nowhere.
 */
#include "screens/elements/element_simple.h"

#include <cstdio>

#include "core/env/environment.h"
#include "screens/elements/element_container.h"
#include "screens/elements/explanation_panel.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"
#include "screens/elements/view_kinds.h"

namespace {

// A hotspot's text is expanded into at most this many characters.
constexpr size_t kHotspotRoom = 512;

bool HasMoreThanBlanks(const std::string& text) {
    // Only spaces and tabs count as blanks; an empty text answers false.
    return text.find_first_not_of(" \t") != std::string::npos;
}

}  // namespace

// ---- Labels and hotspots.

CLabelElement::CLabelElement(int32_t style) : m_style(style) {
    SetView(std::make_unique<CLabelView>(this, style));
}

void CLabelElement::SetWidth(int width) {
    static_cast<CLabelView*>(GetOwnView())->SetWidth(width);
}

void CLabelElement::SetRightAligned(bool right) {
    static_cast<CLabelView*>(GetOwnView())->SetAlignment(right ? 1 : 0);
}

void CLabelElement::AddChild(CScreenElement* child, bool append) {
    CScreenElement::AddChild(child, append);
    if (!dynamic_cast<CHotspotElement*>(child)) return;
    // The caption "Press ~here~ now" gives the hotspot the text "here" and the label the text
    // "Press here now". Without a closing tilde nothing changes.
    const std::string caption = GetViewCaption();
    const size_t open = caption.find('~');
    if (open == std::string::npos) return;
    const size_t close = caption.find('~', open + 1);
    if (close == std::string::npos) return;
    child->SetText(caption.substr(open + 1, close - open - 1));
    SetText(caption.substr(0, open) + caption.substr(open + 1, close - open - 1) + caption.substr(close + 1));
}

bool CLabelElement::Validate(bool* hasBinding, CScreenElement** labelElement) {
    const bool shown = CScreenElement::Validate(hasBinding, labelElement);
    // The slot is filled only while still empty, so the first label found keeps it.
    if (shown && labelElement && !*labelElement && HasMoreThanBlanks(GetViewCaption())) *labelElement = this;
    return shown;
}

CHotspotElement::CHotspotElement(int target, const std::string& text) {
    SetView(std::make_unique<CHotspotView>(this, target));
    std::string expanded = text;
    // Without an environment the text is used unexpanded.
    if (HasEnvironment()) GetEnvironment()->ExpandText(expanded, kHotspotRoom, true);
    GetOwnView()->SetCaption(expanded);
}

int CHotspotElement::GetTarget() const {
    return GetOwnView()->GetLinkTarget();
}

// ---- Drawings.

CLineElement::CLineElement() {
    SetView(std::make_unique<CLineView>(this));
}

CArrowElement::CArrowElement() {
    SetView(std::make_unique<CArrowView>(this));
}

CBitmapElement::CBitmapElement() {
    SetView(std::make_unique<CBitmapView>(this));
}

// ---- Instruction toggles.

namespace {

// "<key>.iNN": the item of an element's explanation number.
std::string NumberedKey(const std::string& stem, int number) {
    char suffix[16];
    // Number 7 gives ".i07"; numbers above 99 take more digits, which the 16-byte buffer still
    // holds for any int.
    std::snprintf(suffix, sizeof suffix, ".i%02d", number);
    return stem + suffix;
}

// A marker "[tNNNN]" at the text's last "[": the help topic, else -1.
int HelpTopicMarker(const std::string& text, size_t* at) {
    const size_t open = text.rfind('[');
    // Needs at least seven characters from the last "[". For "[t0042]" the topic is 42 and *at is
    // the index of "[".
    if (open == std::string::npos || text.size() - open <= 6) return -1;
    if (text[open + 1] != 't' || text[open + 6] != ']') return -1;
    int topic = 0;
    for (size_t i = open + 2; i < open + 6; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        topic = topic * 10 + (text[i] - '0');
    }
    *at = open;
    return topic;
}

// Whether the element lies in the task list of the top container.
bool InTopTaskList(CScreenElement* element) {
    CElementContainer* top = GetTopContainer();
    CScreenElement* taskList = top ? top->GetTaskListPage() : nullptr;
    return taskList && (element == taskList || taskList->Contains(element));
}

// The toggle's view: shown only beside a shown explained element while the
// nearest condition above it holds; never focused; its caption is the
// explanation text, read once.
class CToggleView : public CInstructionView {
public:
    explicit CToggleView(CInstructionToggleElement* toggle) : CInstructionView(toggle), m_toggle(toggle) {}

    void Show() override {
        CScreenElement* explained = m_toggle->GetExplainedElement();
        CElementView* view = explained ? explained->GetOwnView() : nullptr;
        // The first visibility reference found walking up from the toggle decides; ancestors above
        // it are not asked.
        bool allowed = view && view->IsShown();
        for (CScreenElement* up = m_toggle; allowed && up; up = up->GetParent())
            if (CFieldReference* condition = up->GetVisibilityReference()) {
                allowed = condition->IsTrue();
                break;
            }
        if (allowed)
            CInstructionView::Show();
        else
            Hide();
    }
    bool CanFocus() override { return false; }
    // The explanation text; the caption once replaced stays.
    std::string GetCaption() override {
        // Once a caption is kept it is never reloaded, so the text cut by ReplaceText survives
        // later reads.
        if (const CSecretText* kept = GetKeptCaption()) return std::string(*kept);
        std::string text = LoadExplanation(m_toggle->GetExplanationKey());
        KeepCaption(text);
        return text;
    }
    // The control shows a picture, not the text.
    void RefreshCaption() override {}
    bool ConfirmLeave() override { return true; }
    bool OnClickedFocus() override { return m_toggle->OnClick(); }
    // Replaces the explanation text (the help marker cut off).
    void ReplaceText(const std::string& text) { KeepCaption(text); }

private:
    CInstructionToggleElement* m_toggle;
};

}  // namespace

CInstructionToggleElement::CInstructionToggleElement() {
    SetView(std::make_unique<CToggleView>(this));
}

CInstructionToggleElement::~CInstructionToggleElement() {
    CExplanationPanel* window = GetExplanationWindow();
    // The window is closed only when it shows this toggle.
    if (window && window->GetCurrentToggle() == this) window->Close();
    if (m_owner) m_owner->ForgetInstructionToggle();
}

void CInstructionToggleElement::SetExplanationKey(const std::string& key) {
    m_key = key;
}

void CInstructionToggleElement::SetExplanationNumber(int number, bool rebuild) {
    m_number = number;
    // Rebuilding appends to the current key: key "tax" with number 3 becomes "tax.i03".
    if (rebuild && !m_key.empty()) m_key = NumberedKey(m_key, number);
}

std::string CInstructionToggleElement::GetExplanationKey() {
    if (!m_key.empty()) return m_key;
    CElementContainer* top = GetTopContainer();
    auto* page = top ? dynamic_cast<CPageBase*>(top->GetScreenPage()) : nullptr;
    // The built key is stored in m_key, so later calls return it without looking at the page
    // again.
    if (page && !page->GetName().empty()) m_key = NumberedKey(page->GetName(), m_number);
    return m_key;
}

bool CInstructionToggleElement::Validate(bool*, CScreenElement**) {
    if (CElementView* view = GetOwnView()) view->Show();
    // Always false, whatever the view decided.
    return false;
}

bool CInstructionToggleElement::OnClick() {
    CExplanationPanel* window = GetExplanationWindow();
    if (!window) return false;
    // The text is prepared only when the window shows another toggle or is hidden; otherwise
    // ShowFor is called with the text already there.
    if (window->GetCurrentToggle() != this || !window->IsWindowShown()) {
        CElementView* view = GetOwnView();
        std::string text = view->GetCaption();
        size_t at = 0;
        const int topic = HelpTopicMarker(text, &at);
        if (topic >= 0) {
            // The marker is cut from the text kept in the view as well, so a later click finds no
            // marker and leaves the topic already set.
            SetExplanationIndex(topic);
            text.resize(at);
            static_cast<CToggleView*>(view)->ReplaceText(text);
        }
        window->SetExplanationText(text);
    }
    window->ShowFor(this);

    // The focus stays where it is, unless it is in the task list (or
    // nowhere): then it goes to the explained element.
    CElementView* current = GetCurrentView();
    CElementContainer* top = GetTopContainer();
    const bool hasTaskList = top && top->GetTaskListPage();
    // The focus stays when there is no task list, or when the focused element lies outside it.
    if (current && (!hasTaskList || !InTopTaskList(current->GetElement()))) return true;
    if (m_explained) {
        CElementView* explained = m_explained->GetOwnView();
        // Falls back to the next element after the explained one when the explained element cannot
        // take the focus itself.
        if (explained && explained->CanFocus())
            explained->TakeFocus();
        else
            m_explained->FocusNext(nullptr);
    }
    return true;
}
