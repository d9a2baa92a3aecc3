// The calculator: the desktop's own, brought forward when it is open,
// started otherwise.
#pragma once

#include <string>
#include <vector>

enum class CalculatorResult {
    Raised,         // an open calculator window was brought forward
    Started,        // a calculator program was started
    NoneInstalled,  // no calculator of the list is installed
    StartFailed,    // one is installed but could not be started
};

struct CalculatorPrograms {
    // Brings a window forward by its class (xdotool's search); skipped when
    // absent or without a display.
    std::string windowTool;
    // Window classes of the calculators (an extended regular expression).
    std::string windowClasses;
    // Calculator programs in order of preference, by absolute path.
    std::vector<std::string> calculators;
};

// GNOME's, galculator, KDE's, MATE's, Qalculate and xcalc.
const CalculatorPrograms& DefaultCalculatorPrograms();

// Brings an open calculator window forward, else starts the first
// installed calculator (without arguments).
CalculatorResult OpenCalculator(const CalculatorPrograms& programs = DefaultCalculatorPrograms());
