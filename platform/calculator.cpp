/*
 * OpenCalculator first asks the window tool to activate a visible window whose class matches the
 * pattern. Only when that reports failure does it start the first listed program that is an
 * executable absolute path.
 */
#include "platform/calculator.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/child_program.h"

namespace {

constexpr int kRaiseTimeoutMs = 2000;

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

bool RaiseOpenCalculator(const CalculatorPrograms& programs) {
    // An empty tool or pattern, or a DISPLAY variable that is unset or empty, skips raising and
    // goes straight to starting a program.
    if (programs.windowTool.empty() || programs.windowClasses.empty() || !HasDisplay()) return false;
    // Exit code 0 only when a window was found and activated.
    return RunProgram(programs.windowTool,
                      {"search", "--onlyvisible", "--class", programs.windowClasses, "windowactivate"}, nullptr,
                      kRaiseTimeoutMs) == 0;
}

}  // namespace

const CalculatorPrograms& DefaultCalculatorPrograms() {
    static const CalculatorPrograms programs{
        "/usr/bin/xdotool",
        "^(gnome-calculator|galculator|kcalc|mate-calc|qalculate-gtk|xcalc)$",
        {"/usr/bin/gnome-calculator", "/usr/bin/galculator", "/usr/bin/kcalc", "/usr/bin/mate-calc",
         "/usr/bin/qalculate-gtk", "/usr/bin/xcalc"},
    };
    return programs;
}

CalculatorResult OpenCalculator(const CalculatorPrograms& programs) {
    if (RaiseOpenCalculator(programs)) return CalculatorResult::Raised;
    for (const std::string& calculator : programs.calculators) {
        if (calculator.empty() || calculator[0] != '/' || access(calculator.c_str(), X_OK) != 0) continue;
        // Only the first usable entry is tried; if starting it fails, later entries are not
        // attempted.
        return StartDetachedProgram(calculator, {}) ? CalculatorResult::Started : CalculatorResult::StartFailed;
    }
    return CalculatorResult::NoneInstalled;
}
