// The 30 numbered colour slots of the windowing layer. Each slot has its own
// colour and, for the system-colour mode (high contrast), the index of the
// system colour that replaces it. The product overwrites the own colours;
// the system index stays.
#pragma once

#include <array>
#include <functional>

#include "gui/colour.h"

constexpr int kColourSlotCount = 30;
// Slot number of an entry that was never given a system colour.
constexpr int kUnnumberedSlot = 30;
// System index meaning "no system colour".
constexpr int kNoSystemColour = 31;

// The platform's system colour by the toolkit's index; the toolkit layer
// installs it. Without one every system colour is invalid.
using SystemColourLookup = std::function<CColour(int systemIndex)>;
void SetSystemColourLookup(SystemColourLookup lookup);

class CColourTable {
public:
    struct Entry {
        int slot = kUnnumberedSlot;
        int systemIndex = kNoSystemColour;
        CColour colour;
    };

    // The colour of a slot: invalid outside 0..29; in system-colour mode the
    // system colour when the slot has a system index; else its own colour.
    CColour GetColour(int slot) const;
    // The slot's own red, green and blue with alpha 255; false outside 0..29.
    bool SetColourSlot(int slot, const CColour& colour);
    // Numbers the slot and, only when it has no system index yet, sets its
    // system index and colour.
    bool SetColourSlotSystem(int slot, int systemIndex, const CColour& colour);
    // The slot's own colour, whatever the mode (invalid outside 0..29).
    CColour GetOwnColour(int slot) const;
    const Entry& GetEntry(int slot) const { return m_entries.at(slot); }

private:
    std::array<Entry, kColourSlotCount> m_entries{};
};

// Fills the table with the defaults.
void InitColourTable(CColourTable& table);

// The process-wide table of the GUI system.
CColourTable& GetColourTable();
// A fresh default table (tests).
void ResetColourTableForTesting();

// Short for GetColourTable().GetColour(slot).
CColour GetColour(int slot);
