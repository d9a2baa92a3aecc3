/*
 * Implements the toolkit-free side of the GUI system. Nearly every public call first resets the
 * last-error code, so GetLastError reports the result of the most recent call. StartUp runs the
 * protected hooks in a fixed order and stops at the first fatal failure. The display-setting
 * setters write to the shared display settings and run the matching change hook only when the
 * value really changes. Derived classes supply the pure virtual services that RunTool and
 * ShortenText call.
 */
#include "gui/gui_system_base.h"

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "gui/character_filter.h"
#include "gui/colour_table.h"
#include "gui/display_settings.h"
#include "gui/shorten_text.h"

namespace {

// The Windows-1252 euro byte; the toolkit layer shows it as U+20AC.
const char kEuroByte[] = "\x80";

// The leading decimal number of a text; 0 when there is none.
int DecimalValue(const std::string& text) {
    // Skips leading blanks and tabs, takes one optional sign, then reads digits up to the first
    // non-digit and stops once the value passes a billion; for example " -12ab" gives -12, "+7"
    // gives 7 and "x5" gives 0.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 1000000000L) break;
    }
    return static_cast<int>(negative ? -value : value);
}

const char kNoFontText[] =
    "Het programma kan het eigen lettertype niet installeren en ook geen alternatief lettertype kiezen.\n"
    "Verminder het aantal ge\xEFnstalleerde lettertypen of installeer het lettertype 'MS Sans Serif' via het "
    "configuratiescherm en start het programma opnieuw.";
const char kSecondInstanceText[] = "U kunt geen tweede instantie van dit programma starten.";
}  // namespace

const char kNoHelpText[] = "Het programma kan het helpsysteem niet initialiseren.";

CGuiSystemBase::CGuiSystemBase() {
    ResetColourTableForTesting();
    m_links = std::make_unique<CGuiSystemLinks>(*this);
}

CGuiSystemBase::~CGuiSystemBase() = default;

bool CGuiSystemBase::StartUp() {
    ClearLastError();
    if (!StartFonts()) {
        QueueMessage(MessageKindError, kNoFontText);
        m_lastError = GuiErrorNoFont;
        return false;
    }
    if (IsSecondInstance()) {
        QueueMessage(MessageKindError, kSecondInstanceText);
        m_lastError = GuiErrorSecondInstance;
        return false;
    }
    if (!StartHelp()) {
        QueueMessage(MessageKindError, kNoHelpText);
        m_lastError = GuiErrorNoHelp;
        // With Shift held, start-up goes on and returns true, but the error code stays
        // GuiErrorNoHelp and the message stays queued.
        if (!IsModifierKeyDown(ModifierKeyShift)) return false;
    }
    ConfigureToolkit();
    // This goes through the setter, so the mode only turns on when the environment declares
    // braille support, and OnScreenReaderModeChanged runs when it does.
    if (DetectScreenReader()) SetScreenReaderMode(true);
    // Found at start: the value only, no colour-change event.
    if (DetectHighContrast()) GetDisplaySettings().SetSystemColourMode(true);
    return true;
}

CControl* CGuiSystemBase::CreateNullControl() {
    ClearLastError();
    return nullptr;
}

void CGuiSystemBase::ForgetControl(CControl* control) {
    ClearLastError();
    if (control == nullptr) return;
    // Both fields are checked separately, so GetMainWindow and GetSplashField no longer hand out a
    // forgotten control; the control itself is not released here.
    if (control == m_mainWindow) m_mainWindow = nullptr;
    if (control == m_splash) m_splash = nullptr;
}

int CGuiSystemBase::RunTool(int tool, const std::string& text) {
    ClearLastError();
    switch (tool) {
        case GuiToolCalculator:
            return RunCalculator();
        case GuiToolHelp: {
            // Section numbers below 1, and text without a leading number, all map to 0, the
            // contents: "12 b" shows section 12, while "-3" and "abc" show 0.
            const int section = DecimalValue(text);
            return ShowHelpSection(section < 1 ? 0 : section);
        }
        default:
            return tool - 1;
    }
}

std::string CGuiSystemBase::GetEuroSign() {
    ClearLastError();
    // Falls back to the letter e while no positive euro code has been set with SetEuroCode.
    return m_euroCode > 0 ? kEuroByte : "e";
}

CCreationContext* CGuiSystemBase::GetCreationContext() {
    ClearLastError();
    return &m_creationContext;
}

CControl* CGuiSystemBase::GetMainWindow() {
    ClearLastError();
    return m_mainWindow;
}

CControl* CGuiSystemBase::GetNullObject() {
    ClearLastError();
    return nullptr;
}

void CGuiSystemBase::ClearErrorOnly() {
    ClearLastError();
}

void CGuiSystemBase::PrintItemHook() {
    // Sets an error code rather than clearing it, so GetLastError reports GuiErrorPrintItem after
    // this call.
    m_lastError = GuiErrorPrintItem;
}

void CGuiSystemBase::EndPrintPage() {
    ClearLastError();
}

void CGuiSystemBase::StartPrintDocument() {
    ClearLastError();
}

void CGuiSystemBase::EndPrintDocument() {
    ClearLastError();
}

int CGuiSystemBase::GetKeyModifiers() {
    ClearLastError();
    return m_keyModifiers;
}

void CGuiSystemBase::SetKeyModifiers(int modifiers) {
    ClearLastError();
    m_keyModifiers = modifiers;
}

bool CGuiSystemBase::SetColour(int slot, int red, int green, int blue) {
    ClearLastError();
    return GetColourTable().SetColourSlot(slot, CColour::Rgb(red, green, blue));
}

bool CGuiSystemBase::IsScalingOn() {
    ClearLastError();
    return GetDisplaySettings().IsScalingOn();
}

bool CGuiSystemBase::SetScalingOn(bool on) {
    ClearLastError();
    CDisplaySettings& settings = GetDisplaySettings();
    // The change hook runs only on a real change, and the answer is read back from the settings so
    // the caller sees the stored value.
    if (settings.IsScalingOn() != on) {
        settings.SetScalingOn(on);
        OnScalingChanged();
    }
    return settings.IsScalingOn();
}

bool CGuiSystemBase::IsSystemColourMode() {
    ClearLastError();
    return GetDisplaySettings().IsSystemColourMode();
}

bool CGuiSystemBase::SetSystemColourMode(bool on) {
    ClearLastError();
    CDisplaySettings& settings = GetDisplaySettings();
    if (settings.IsSystemColourMode() != on) {
        settings.SetSystemColourMode(on);
        OnSystemColourModeChanged();
    }
    return settings.IsSystemColourMode();
}

bool CGuiSystemBase::IsScreenReaderMode() {
    ClearLastError();
    return GetDisplaySettings().IsScreenReaderMode();
}

bool CGuiSystemBase::SetScreenReaderMode(bool on) {
    ClearLastError();
    // Without an environment, or without braille support, a request to turn the mode on is treated
    // as off: a mode that was on is switched off, its hook runs, and false is returned.
    const bool supported = HasEnvironment() && GetEnvironment()->IsBrailleSupported();
    const bool wanted = on && supported;
    CDisplaySettings& settings = GetDisplaySettings();
    if (settings.IsScreenReaderMode() != wanted) {
        settings.SetScreenReaderMode(wanted);
        OnScreenReaderModeChanged();
    }
    return settings.IsScreenReaderMode();
}

bool CGuiSystemBase::AreToolTipsOn() {
    ClearLastError();
    return GetDisplaySettings().AreToolTipsOn();
}

bool CGuiSystemBase::SetToolTipsOn(bool on) {
    ClearLastError();
    CDisplaySettings& settings = GetDisplaySettings();
    if (settings.AreToolTipsOn() != on) {
        settings.SetToolTipsOn(on);
        OnToolTipsChanged();
    }
    return settings.AreToolTipsOn();
}

void CGuiSystemBase::ShortenText(std::string& text, int columns) {
    // Unlike its neighbours this leaves the last-error code untouched; widths come from the
    // derived class's MeasureText, in pixels.
    ShortenTextToColumns(text, columns, [this](const std::string& part) { return MeasureText(part); });
}

int CGuiSystemBase::FilterCharacters(std::string& text, bool multiLine) {
    ClearLastError();
    return FilterUnsupportedCharacters(text, multiLine);
}

long CGuiSystemBase::EchoValue(long value) {
    ClearLastError();
    return value;
}

int16_t CGuiSystemBase::EchoShortValue(long value) {
    ClearLastError();
    // Narrows to 16 bits: values outside -32768..32767 wrap modulo 65536 on two's-complement
    // targets, so 70000 gives 4464.
    return static_cast<int16_t>(value);
}

std::string CGuiSystemBase::TraceMessage(const std::string&, const std::string&, const std::string& c) {
    ClearLastError();
    return c;
}
