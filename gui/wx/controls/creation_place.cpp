/*
 * Reads the GUI system's creation context to find where a new control goes and which colours it
 * takes. The readers fall back to a null window, the origin or the parent's colours when there is
 * no GUI system or context. PairColours captures the pair once, so Apply can recolour the window
 * later without the context.
 */
#include "gui/wx/controls/creation_place.h"

#include <wx/window.h>

#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/look/wx_colour.h"

wxWindow* CreationParentWindow() {
    CGuiSystem* gui = GetGuiSystem();
    CCreationContext* context = gui ? gui->GetCreationContext() : nullptr;
    // A parent that is not a WxControlBase gives null, as a missing parent does.
    auto* parent = context ? dynamic_cast<WxControlBase*>(context->GetParent()) : nullptr;
    return parent ? parent->GetWindow() : nullptr;
}

wxPoint CreationPosition() {
    CGuiSystem* gui = GetGuiSystem();
    CCreationContext* context = gui ? gui->GetCreationContext() : nullptr;
    return context ? wxPoint(context->GetX(), context->GetY()) : wxPoint(0, 0);
}

int ColourSlotOfPair(uint32_t code, int fallback) {
    switch (code) {
        case 2:
            return 22;
        case 3:
            return 10;
        case 4:
            return 9;
        case 5:
            return 7;
        case 6:
            return 2;
        default:
            return fallback;
    }
}

void FollowSlotColours(wxWindow* window, int foregroundSlot, int backgroundSlot) {
    // The slots are looked up again on each change, so the colours come from the current table,
    // not from the time of binding.
    window->Bind(wxEVT_SYS_COLOUR_CHANGED, [window, foregroundSlot, backgroundSlot](wxSysColourChangedEvent& event) {
        if (foregroundSlot >= 0) window->SetForegroundColour(ToWxColour(GetColour(foregroundSlot)));
        window->SetBackgroundColour(ToWxColour(GetColour(backgroundSlot)));
        window->Refresh(true);
        // The children follow, on the new colours.
        event.Skip();
    });
}

wxColour ExplicitColour(uint32_t value) {
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return wxColour(static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
                    static_cast<unsigned char>((value >> 16) & 0xFF));
}

PairColours PairColours::OfCreationContext() {
    PairColours colours;
    CGuiSystem* gui = GetGuiSystem();
    CCreationContext* context = gui ? gui->GetCreationContext() : nullptr;
    if (!context) return colours;
    // Code 7 carries an explicit colour. ColourSlotOfPair returns -1 for it, so Background uses
    // m_colour.
    colours.m_explicit = context->GetColourCode() == 7;
    if (colours.m_explicit) colours.m_colour = ExplicitColour(context->GetColourValue());
    colours.m_slot = ColourSlotOfPair(context->GetColourCode(), -1);
    return colours;
}

wxColour PairColours::Background(const wxWindow* parent) const {
    if (m_explicit) return m_colour;
    if (m_slot >= 0) return ToWxColour(GetColour(m_slot));
    // With neither an explicit colour nor a slot, the background is the parent's. Without a parent
    // it is wxNullColour, which Apply leaves unset.
    return parent ? parent->GetBackgroundColour() : wxNullColour;
}

void PairColours::Apply(wxWindow* window) const {
    wxWindow* parent = window->GetParent();
    // The text colour always comes from the parent when there is one.
    if (parent) window->SetForegroundColour(parent->GetForegroundColour());
    const wxColour background = Background(parent);
    if (background.IsOk()) window->SetBackgroundColour(background);
}
