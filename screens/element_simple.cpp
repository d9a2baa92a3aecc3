/*
 * Leaf elements: labels, hotspots, drawings and instruction toggles, each of which makes its
 * matching view in its constructor. A label that receives a hotspot child cuts the text between
 * the first pair of tildes out of its own caption and gives it to the hotspot. While validating, a
 * shown label with non-blank text fills the row's empty label slot. Hotspots expand their text
 * through the environment before they show it.
 */
#include "screens/element_simple.h"

#include "core/env/environment.h"
#include "screens/view_kinds.h"

namespace {

// A hotspot's text is expanded into at most this many characters.
constexpr size_t kHotspotRoom = 512;

// This is true if any character is neither a space nor a tab, so text made only of blanks is
// false.
bool HasMoreThanBlanks(const std::string& text) {
    return text.find_first_not_of(" \t") != std::string::npos;
}

}  // namespace

// ---- Labels and hotspots.

CLabelElement::CLabelElement(int32_t style) : m_style(style) {
    SetView(std::make_unique<CLabelView>(this, style));
}

void CLabelElement::SetWidth(int width) {
    // The static_cast relies on the view still being the label view that the constructor made.
    static_cast<CLabelView*>(GetOwnView())->SetWidth(width);
}

void CLabelElement::SetRightAligned(bool right) {
    static_cast<CLabelView*>(GetOwnView())->SetAlignment(right ? 1 : 0);
}

void CLabelElement::AddChild(CScreenElement* child, bool append) {
    CScreenElement::AddChild(child, append);
    // Only hotspot children change the caption.
    if (!dynamic_cast<CHotspotElement*>(child)) return;
    const std::string caption = GetViewCaption();
    const size_t open = caption.find('~');
    if (open == std::string::npos) return;
    const size_t close = caption.find('~', open + 1);
    if (close == std::string::npos) return;
    child->SetText(caption.substr(open + 1, close - open - 1));
    // Example: the caption "See ~help~ now" gives the hotspot "help" and the label "See help now".
    // A caption without both tildes is left unchanged.
    SetText(caption.substr(0, open) + caption.substr(open + 1, close - open - 1) + caption.substr(close + 1));
}

bool CLabelElement::Validate(bool* hasBinding, CScreenElement** labelElement) {
    const bool shown = CScreenElement::Validate(hasBinding, labelElement);
    // The slot is filled only while it is still empty, so the first shown label with visible text
    // wins.
    if (shown && labelElement && !*labelElement && HasMoreThanBlanks(GetViewCaption())) *labelElement = this;
    return shown;
}

CHotspotElement::CHotspotElement(int target, const std::string& text) {
    SetView(std::make_unique<CHotspotView>(this, target));
    std::string expanded = text;
    // Text is expanded only when an environment exists, into at most kHotspotRoom characters;
    // without an environment it is shown as given.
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

CInstructionToggleElement::CInstructionToggleElement() {
    SetView(std::make_unique<CInstructionView>(this));
}

CInstructionToggleElement::~CInstructionToggleElement() {
    // Only a toggle that still has an owner tells that owner it is gone. DeleteOwnedParts clears
    // the owner before it deletes the toggle, so the owner is not called back while it tears down.
    if (m_owner) m_owner->ForgetInstructionToggle();
}
