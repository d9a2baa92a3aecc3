/*
 * Keeps one process-wide colour table, filled on first use from the built-in default list. Each
 * slot answers either its own colour or, in system-colour mode, the colour that the installed
 * lookup gives for the slot's system index. SetColourSlotSystem writes a slot only while its
 * system index is unset. This is why the test reset builds a fresh table before filling it again.
 */
#include "gui/colour_table.h"

#include <utility>

#include "gui/display_settings.h"

namespace {

CColourTable g_table;
SystemColourLookup g_systemColour;
bool g_initialised = false;

// Valid slots are 0 to 29, and every accessor checks this before it indexes m_entries.
bool IsSlot(int slot) {
    return slot >= 0 && slot < kColourSlotCount;
}

struct DefaultSlot {
    int systemIndex;
    int red, green, blue;  // red -1: no colour
};

// System colour indexes as the toolkit numbers them: 4 menu, 5 window,
// 7 menu text, 8 window text, 13 highlight, 14 highlight text, 15 button
// face, 17 grey text, 23 tool-tip text, 24 tool-tip background.
constexpr DefaultSlot kDefaults[kColourSlotCount] = {
    {13, 222, 42, 141},
    {13, 148, 0, 122},
    {13, 229, 145, 197},
    {kNoSystemColour, 255, 0, 0},
    {kNoSystemColour, 0, 0, 102},
    {4, 0, 0, 102},
    {14, 0, 0, 102},
    {13, 155, 155, 205},
    {13, 0, 0, 102},
    {5, 213, 214, 234},
    {5, 238, 238, 247},
    {5, 155, 155, 205},
    {kNoSystemColour, -1, 0, 0},
    {24, 255, 255, 175},
    {23, 0, 0, 102},
    {13, 155, 155, 205},
    {4, 0, 0, 102},
    {7, 213, 214, 234},
    {kNoSystemColour, 0, 0, 102},
    {8, 0, 0, 102},
    {8, 128, 127, 191},
    {14, 0, 0, 102},
    {5, 255, 255, 255},
    {15, 184, 184, 220},
    {kNoSystemColour, -1, 0, 0},
    {17, 128, 128, 179},
    {7, 255, 255, 255},
    {14, 255, 255, 255},
    {kNoSystemColour, 255, 254, 48},
    {kNoSystemColour, 76, 76, 148},
};

}  // namespace

void SetSystemColourLookup(SystemColourLookup lookup) {
    g_systemColour = std::move(lookup);
}

CColour CColourTable::GetColour(int slot) const {
    if (!IsSlot(slot)) return CColour::Invalid();
    const Entry& entry = m_entries[slot];
    // Any index below kNoSystemColour (31) counts as set. Slots still holding 31 fall through to
    // their own colour, even in system-colour mode.
    if (GetDisplaySettings().IsSystemColourMode() && entry.systemIndex < kNoSystemColour) {
        return g_systemColour ? g_systemColour(entry.systemIndex) : CColour::Invalid();
    }
    return entry.colour;
}

CColour CColourTable::GetOwnColour(int slot) const {
    return IsSlot(slot) ? m_entries[slot].colour : CColour::Invalid();
}

bool CColourTable::SetColourSlot(int slot, const CColour& colour) {
    if (!IsSlot(slot)) return false;
    // The colour is rebuilt from red, green and blue alone, so any alpha in the argument is
    // dropped.
    m_entries[slot].colour = CColour::Rgb(colour.red, colour.green, colour.blue);
    return true;
}

bool CColourTable::SetColourSlotSystem(int slot, int systemIndex, const CColour& colour) {
    if (!IsSlot(slot)) return false;
    Entry& entry = m_entries[slot];
    entry.slot = slot;
    // Only the first call for a slot sets its index and colour. Later calls renumber the slot and
    // change nothing else, so overrides made through SetColourSlot survive them.
    if (entry.systemIndex == kNoSystemColour) {
        entry.systemIndex = systemIndex;
        entry.colour = colour;
    }
    return true;
}

void InitColourTable(CColourTable& table) {
    for (int slot = 0; slot < kColourSlotCount; ++slot) {
        const DefaultSlot& d = kDefaults[slot];
        // A negative red marks a slot without a default colour, so slots 12 and 24 start invalid.
        const CColour colour = d.red < 0 ? CColour::Invalid() : CColour::Rgb(d.red, d.green, d.blue);
        table.SetColourSlotSystem(slot, d.systemIndex, colour);
    }
}

CColourTable& GetColourTable() {
    if (!g_initialised) {
        InitColourTable(g_table);
        g_initialised = true;
    }
    return g_table;
}

void ResetColourTableForTesting() {
    // Assigning a fresh table is needed first, because InitColourTable would skip every slot whose
    // system index is already set.
    g_table = CColourTable();
    InitColourTable(g_table);
    g_initialised = true;
    g_systemColour = nullptr;
}

CColour GetColour(int slot) {
    return GetColourTable().GetColour(slot);
}
