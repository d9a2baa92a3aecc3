/*
 * Drives a program session through a fixed list of screens, each in one of several prepared data
 * states, so that each screen can be shown on its own and captured as a picture. TourStops gives
 * the stops, grouped by state, and StopName turns each one into a distinct name. ScreenTour::Begin
 * starts a fresh session for a state and writes that state's answers. For each stop, Show (or
 * LookAtNotice, for the start notice) brings the screen up and Leave closes any preview or pop-up
 * it left open. End closes everything above the main screen and ends the session, and
 * SaveWindowPicture and WindowPicture capture a window's area on screen to a PNG file.
 */
#include "screen_tour.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/prntbase.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "core/doc/document_base.h"
#include "core/value/value.h"
#include "gui/control.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/printing/print_output.h"
#include "gui_test_support.h"
#include "household.h"
#include "program_session.h"
#include "screens/containers/main_container.h"
#include "screens/containers/popup_container.h"
#include "screens/elements/element_container.h"
#include "screens/elements/view.h"

namespace {

// Passed to PressCommit by Leave to dismiss a pop-up that Show opened.
constexpr int kAnnuleren = 2048;

// Path prefix shared by FillIntermediary and the IntermediaryNo branch of Begin; it ends in a dot
// so that field names can be appended directly.
const char kIntermediary[] = "aangever.tussenpersoon.";

// Supplies the suffix of StopName and part of the session name in Begin; the empty string is
// returned only for a value that none of the cases matches.
const char* StateName(TourState state) {
    switch (state) {
        case TourState::Empty:
            return "empty";
        case TourState::Full:
            return "full";
        case TourState::Change:
            return "change";
        case TourState::ChangeChildren:
            return "change-children";
        case TourState::Stop:
            return "stop";
        case TourState::PartnerNo:
            return "no-partner";
        case TourState::IntermediaryNo:
            return "no-intermediary";
        case TourState::Enlarged:
            return "enlarged";
        case TourState::EnlargedOff:
            return "enlarged-off";
        case TourState::ScreenReader:
            return "screen-reader";
        case TourState::PartnerNew:
            return "partner-new";
        case TourState::TakeOver:
            return "take-over";
        case TourState::SystemColours:
            return "system-colours";
        case TourState::SendClosed:
            return "send-closed";
    }
    return "";
}

// An intermediary with a post-office box.
void FillIntermediary() {
    // Every path below hangs under this prefix; the yes on the post-office-box question goes with
    // a box number, so the screen shows that branch filled in rather than a street address.
    const std::string details = std::string(kIntermediary) + "tussenpersoonGegevens.";
    WriteAnswer(std::string(kIntermediary) + "maaktGebruikVan", 'J');
    WritePath(details + "sNaam", CValue::FromText("Administratiekantoor Van den Berg"));
    WriteAnswer(details + "postbusnummerVraag", 'J');
    WritePath(details + "postbusGegevens.sPostbusnummer", CValue::FromText("1234"));
    WritePath(details + "sPostcode", CValue::FromText("6700AA"));
    WritePath(details + "sWoonplaats", CValue::FromText("Wageningen"));
    WritePath(details + "sTel", CValue::FromText("0317123456"));
}

// Builds a day-and-month value with no year by starting from a bare value of that kind and setting
// both fields; Begin's Stop state uses DayMonth(1, 7), giving day 1 and month 7.
CValue DayMonth(int day, int month) {
    CValue value = CValue::OfKind(ValueKind::DayMonth);
    value.day = day;
    value.month = month;
    return value;
}

// A change of the children's data only: the work stayed the same, so the
// child's screen asks the municipality's contribution of a person who never
// said whether he or she belongs to a target group. The account number is
// "anders" on the person's screen but not passed on as a change.
void ChangeOfTheChildren() {
    // Applied before and not stopping: together these two answers lead into the change path rather
    // than the stop path.
    WriteAnswer("aangever.gaatDoen.eerderAangevraagd", 'J');
    WriteAnswer("aangever.gaatDoen.stopzetten", 'N');
    WriteAnswer("aangever.persoon.isRekeningGewijzigd", 'J');
    // In the order the answer path asks them.
    const std::pair<const char*, char> answers[] = {
        {"helemaalBijwerken", 'N'},      {"werkGewijzigd", 'N'},           {"inkomenWijzigen", 'N'},
        {"heeftToeslagpartner", 'J'},    {"toeslagpartnerOpgegeven", 'J'}, {"werkPartnerGewijzigd", 'N'},
        {"inkomenPartnerWijzigen", 'N'}, {"kinderenWijzigen", 'J'},        {"kinderenStopzetten", 'N'},
        {"kinderenAanvragen", 'N'},      {"rekeningWijzigen", 'N'},        {"intermediairWijzigen", 'N'},
    };
    // Each pair becomes a full path, for example {"werkGewijzigd", 'N'} writes 'N' at
    // "aangever.wijzig.werkGewijzigd".
    for (const auto& [question, answer] : answers) WriteAnswer(std::string("aangever.wijzig.") + question, answer);
    // The change screen is marked done only after all of its answers have been written.
    WritePath("aangever.wijzig.bDone", CValue::FromBool(true));
    // Both children are known from the earlier application.
    for (int i = 0; i < 2; ++i)
        WritePath("aangever.kinderen.bestaand(" + std::to_string(i) + ").bGeselecteerd", CValue::FromBool(true));
}

// The partner's screen as it first opens: the household has a partner,
// whose name, work and income are still empty.
void EmptyPartner() {
    // Blanks the partner's initials, surname and number with empty text, so the fields exist but
    // hold nothing.
    for (const char* field : {"sVoorletters", "sAchternaam", "soFi.sNr"})
        WritePath(std::string("partner.") + field, CValue::FromText(""));
    // A bare value of the Date kind, like the Char and Number values below, leaves each field
    // typed but unanswered.
    WritePath("partner.geboorte.dGeboorte", CValue::OfKind(ValueKind::Date));
    for (const char* question :
         {"werkInkomen.uitkeringBetaald.vraag", "werkInkomen.dienstbetrekking.vraag", "inkomen.jaarlijksAangifte"})
        WritePath(std::string("partner.") + question + ".cAntwoord", CValue::OfKind(ValueKind::Char));
    WritePath("partner.inkomen.inkomstenbelasting.invoer.wBedrag", CValue::OfKind(ValueKind::Number));
    // Keeps the partner's screen not done; Begin relies on this state having no overview.
    WritePath("partner.scherm.bDone", CValue::FromBool(false));
}

// Last year's document found: a child whose surname and childcare were
// never filled in, and one with everything.
void FindLastYear() {
    // Every path here hangs under this prefix, the data the program found in last year's document.
    const std::string found = "overTeNemenGegevens.";
    WritePath(found + "sVoorlettersAangever", CValue::FromText("A"));
    WritePath(found + "sAchternaamAangever", CValue::FromText("Jansen"));
    WritePath(found + "soFiNrAangever", CValue::FromText("111222333"));
    WritePath(found + "bAdresGevonden", CValue::FromBool(true));
    WritePath(found + "adres.sStraat", CValue::FromText("Dorpsstraat"));
    WritePath(found + "adres.sHuisnummer", CValue::FromText("12"));
    WritePath(found + "adres.sPlaats", CValue::FromText("Ede"));
    WritePath(found + "bRekeningnummerGevonden", CValue::FromBool(true));
    WritePath(found + "rekeningnummer.sNr", CValue::FromText("123456789"));
    for (int i = 0; i < 2; ++i)
        WritePath(found + "kindGevonden(" + std::to_string(i) + ").bGeselecteerd", CValue::FromBool(true));
    // Child 0 gets only a first name and a birth date; child 1 below also gets a surname, a number
    // and childcare.
    WritePath(found + "kind(0).sVoornaam", CValue::FromText("Sanne"));
    WritePath(found + "kind(0).dGeboorte", CValue::FromDate(1, 5, 2004));
    const std::string child = found + "kind(1).";
    WritePath(child + "sVoornaam", CValue::FromText("Daan"));
    WritePath(child + "sAchternaam", CValue::FromText("Jansen"));
    WritePath(child + "dGeboorte", CValue::FromDate(3, 9, 2002));
    WritePath(child + "soFiNr", CValue::FromText("222333444"));
    WritePath(child + "opvang.cSoortOpvang", CValue::FromChar('B'));
    WritePath(child + "opvang.sNaam", CValue::FromText("De Boomhut"));
    WritePath(child + "opvang.sPostcode", CValue::FromText("6711AB"));
    WritePath(child + "opvang.sHuisnummer", CValue::FromText("4"));
    // Written last, after all found data, so the screen that shows it has its contents; Begin then
    // refreshes the task list.
    WritePath("bToonOverTeNemenGegevens", CValue::FromBool(true));
}

// The fixed 600 ms pump lets the scaled layout settle; without a GUI system the switch is skipped
// but the pump still runs.
void SetScaling(bool on) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetScalingOn(on);
    Pump(600);
}

// As the settings screen's "De kleuren van uw computer gebruiken" does.
void SetSystemColours(bool on) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetSystemColourMode(on);
    Pump(600);
}

// Picks the window to picture. When a pop-up container is on top of the main screen, this is the
// wx window behind its own view's control, and null if that control is not a WxControlBase.
// Otherwise, including when no container is on top, it is the application's top window.
wxWindow* TopWindow() {
    CElementContainer* top = GetTopContainer();
    CElementView* view = top ? top->GetOwnView() : nullptr;
    if (top && top != GetMainScreenContainer() && view) {
        auto* control = dynamic_cast<WxControlBase*>(view->GetControl());
        return control ? control->GetWindow() : nullptr;
    }
    return wxTheApp->GetTopWindow();
}

}  // namespace

// Built once on first call. Each entry holds the state, the screen to reach, a row, an optional
// task and button that lead to the screen, and an optional count of extra presses. Within a state,
// stops are visited in list order, for example Full's second LSHULP entry presses "Nog een" three
// times after the button.
const std::vector<TourStop>& TourStops() {
    using S = TourState;
    static const std::vector<TourStop> stops = {
        {S::Empty, "GAATDOEN", 0, nullptr, nullptr},
        {S::Empty, "SETTINGS", 0, nullptr, nullptr},
        {S::Empty, "PRINT", 0, nullptr, nullptr},
        {S::Empty, "BESTAND", 0, nullptr, nullptr},

        {S::Full, "GAATDOEN", 0, nullptr, nullptr},
        {S::Full, "PERSOON", 0, nullptr, nullptr},
        {S::Full, "AANGEVER", 0, nullptr, nullptr},
        {S::Full, "JOHULP", 0, "AANGEVER", "Rekenhulp jaaropgaven"},
        {S::Full, "LSHULP", 0, "AANGEVER", "Rekenhulp loonstroken"},
        {S::Full, "LSHULP", 0, "AANGEVER", "Rekenhulp loonstroken", 3},
        {S::Full, "HUISHDN", 0, nullptr, nullptr},
        {S::Full, "PARTNER", 0, nullptr, nullptr},
        {S::Full, "IBHULP", 0, "PARTNER", "Rekenhulp aanslag inkomstenbelasting"},
        {S::Full, "VKIND", 0, nullptr, nullptr},
        {S::Full, "KIND", 0, nullptr, nullptr},
        {S::Full, "KIND", 1, nullptr, nullptr},
        {S::Full, "REKENING", 0, nullptr, nullptr},
        {S::Full, "INTMED", 0, nullptr, nullptr},
        {S::Full, "OVERZCHT", 0, nullptr, nullptr},
        {S::Full, "VERZEND", 0, nullptr, nullptr},
        {S::Full, "SETTINGS", 0, nullptr, nullptr},
        {S::Full, "PRINT", 0, nullptr, nullptr},
        {S::Full, "BESTAND", 0, nullptr, nullptr},

        {S::Change, "GAATDOEN", 0, nullptr, nullptr},
        {S::Change, "WIJZIG", 0, nullptr, nullptr},

        {S::ChangeChildren, "PERSOON", 0, nullptr, nullptr},
        {S::ChangeChildren, "WIJZIG", 0, nullptr, nullptr},
        // The children's tasks are listed once their list has been opened.
        {S::ChangeChildren, "VKIND", 0, nullptr, nullptr},
        {S::ChangeChildren, "KIND", 0, nullptr, nullptr},
        // No income in the change: no allowance shows.
        {S::ChangeChildren, "OVERZCHT", 0, nullptr, nullptr},
        // What is printed is named a change.
        {S::ChangeChildren, "PRINT", 0, nullptr, nullptr},

        {S::Stop, "OVERZCHT", 0, nullptr, nullptr},
        {S::Stop, "VERZEND", 0, nullptr, nullptr},

        {S::PartnerNo, "AANGEVER", 0, nullptr, nullptr},
        {S::PartnerNo, "HUISHDN", 0, nullptr, nullptr},
        {S::PartnerNo, "OVERZCHT", 0, nullptr, nullptr},
        {S::PartnerNo, kCalculationPreview, 0, nullptr, nullptr},
        // The allowance with its cents, on paper as on the overview.
        {S::PartnerNo, kApplicationPreview, 0, nullptr, nullptr},

        {S::IntermediaryNo, "INTMED", 0, nullptr, nullptr},

        {S::Enlarged, "GAATDOEN", 0, nullptr, nullptr},
        {S::Enlarged, "PERSOON", 0, nullptr, nullptr},
        {S::Enlarged, "AANGEVER", 0, nullptr, nullptr},
        {S::Enlarged, "JOHULP", 0, "AANGEVER", "Rekenhulp jaaropgaven"},
        {S::Enlarged, "HUISHDN", 0, nullptr, nullptr},
        {S::Enlarged, "VKIND", 0, nullptr, nullptr},
        {S::Enlarged, "KIND", 0, nullptr, nullptr},
        {S::Enlarged, "INTMED", 0, nullptr, nullptr},
        {S::Enlarged, "OVERZCHT", 0, nullptr, nullptr},
        {S::Enlarged, "SETTINGS", 0, nullptr, nullptr},
        {S::Enlarged, "PRINT", 0, nullptr, nullptr},

        {S::EnlargedOff, "GAATDOEN", 0, nullptr, nullptr},
        {S::EnlargedOff, "VKIND", 0, nullptr, nullptr},
        {S::EnlargedOff, "KIND", 0, nullptr, nullptr},
        {S::EnlargedOff, "OVERZCHT", 0, nullptr, nullptr},

        {S::ScreenReader, "GAATDOEN", 0, nullptr, nullptr},
        {S::ScreenReader, "PERSOON", 0, nullptr, nullptr},
        {S::ScreenReader, "AANGEVER", 0, nullptr, nullptr},
        {S::ScreenReader, "VKIND", 0, nullptr, nullptr},
        {S::ScreenReader, "KIND", 0, nullptr, nullptr},
        {S::ScreenReader, "SETTINGS", 0, nullptr, nullptr},
        {S::ScreenReader, "PRINT", 0, nullptr, nullptr},
        {S::ScreenReader, "BESTAND", 0, nullptr, nullptr},

        {S::PartnerNew, "HUISHDN", 0, nullptr, nullptr},
        {S::PartnerNew, "PARTNER", 0, nullptr, nullptr},

        {S::TakeOver, "GEVONDEN", 0, nullptr, nullptr},

        {S::SystemColours, "GAATDOEN", 0, nullptr, nullptr},
        {S::SystemColours, "PERSOON", 0, nullptr, nullptr},
        {S::SystemColours, "AANGEVER", 0, nullptr, nullptr},
        {S::SystemColours, "JOHULP", 0, "AANGEVER", "Rekenhulp jaaropgaven"},
        {S::SystemColours, "VKIND", 0, nullptr, nullptr},
        {S::SystemColours, "KIND", 0, nullptr, nullptr},
        {S::SystemColours, "OVERZCHT", 0, nullptr, nullptr},
        {S::SystemColours, "VERZEND", 0, nullptr, nullptr},
        {S::SystemColours, "SETTINGS", 0, nullptr, nullptr},
        {S::SystemColours, "PRINT", 0, nullptr, nullptr},
        {S::SystemColours, "BESTAND", 0, nullptr, nullptr},

        {S::SendClosed, kStartNotice, 0, nullptr, nullptr},
        {S::SendClosed, "OVERZCHT", 0, nullptr, nullptr},
        {S::SendClosed, "VERZEND", 0, nullptr, nullptr},
    };
    return stops;
}

// Only KIND gets its row appended, and extra presses add a one-based suffix: KIND row 1 in Full
// gives "KIND1.full", and LSHULP with more 3 gives "LSHULP-4.full", which sets it apart from the
// first LSHULP stop.
std::string StopName(const TourStop& stop) {
    std::string name = stop.screen;
    if (std::string(stop.screen) == "KIND") name += std::to_string(stop.row);
    if (stop.more > 0) name += "-" + std::to_string(stop.more + 1);
    return name + "." + StateName(stop.state);
}

// The scratch string is the prefix under which each session's home is made.
ScreenTour::ScreenTour(std::string scratch) : m_scratch(std::move(scratch)) {}

// Ends any open session, so a tour that stops halfway leaves no pop-ups or session behind.
ScreenTour::~ScreenTour() {
    End();
}

// Ends any earlier session first, so only one runs at a time. The pre-increment gives each session
// its own home, "home1" then "home2", so that states do not share saved files. Returns false only
// when the session fails to start.
bool ScreenTour::Begin(TourState state) {
    End();
    m_session = std::make_unique<ProgramSession>(m_scratch + "home" + std::to_string(++m_sessions),
                                                 std::string("tour.") + StateName(state));
    // Set before Start, so the session comes up in screen-reader mode from its first screen.
    m_session->SetScreenReader(state == TourState::ScreenReader);
    if (!m_session->Start()) return false;
    // Empty stops right after the start, with nothing written.
    if (state == TourState::Empty) return true;
    // TakeOver skips the household entirely and shows only last year's found data.
    if (state == TourState::TakeOver) {
        FindLastYear();
        if (CMainContainer* main = GetMainScreenContainer()) main->RefreshTaskList(true);
        PumpUntilQuiet(300);
        return true;
    }

    // All remaining states start from the full household. Change, ChangeChildren, Stop, PartnerNo,
    // IntermediaryNo and PartnerNew add their own answers below, while Full, Enlarged,
    // EnlargedOff, ScreenReader, SystemColours and SendClosed fall into the default and get the
    // intermediary.
    FillHousehold(Household());
    switch (state) {
        case TourState::Change:
            WriteAnswer("aangever.gaatDoen.eerderAangevraagd", 'J');
            WriteAnswer("aangever.gaatDoen.stopzetten", 'N');
            break;
        case TourState::ChangeChildren:
            ChangeOfTheChildren();
            break;
        case TourState::Stop:
            WriteAnswer("aangever.gaatDoen.eerderAangevraagd", 'J');
            WriteAnswer("aangever.gaatDoen.stopzetten", 'J');
            // The stop takes effect on day 1 of month 7, written as a day-and-month value.
            WritePath("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", DayMonth(1, 7));
            break;
        case TourState::PartnerNo:
            WriteAnswer("aangever.huishouden.heeftEchtgenoot", 'N');
            break;
        case TourState::IntermediaryNo:
            WriteAnswer(std::string(kIntermediary) + "maaktGebruikVan", 'N');
            break;
        case TourState::PartnerNew:
            EmptyPartner();
            break;
        default:
            FillIntermediary();
            break;
    }
    // The overview seen: the send is open. Without the partner's answers
    // there is no overview yet.
    if (state != TourState::PartnerNew) WritePath("aangever.overzicht.bDone", CValue::FromBool(true));
    // Saved, as after the first accepted screen: the tool bar shows Printen.
    SaveCurrentDocument();
    // Both refreshes run after saving, so the task list and main page show the answers just
    // written.
    if (CMainContainer* main = GetMainScreenContainer()) {
        main->RefreshTaskList(true);
        main->RefreshMainPage(false);
    }
    PumpUntilQuiet(300);
    // EnlargedOff switches scaling on and then off again, so its screens are pictured after a
    // return from the enlarged view; each switch pumps for 600 ms.
    if (state == TourState::Enlarged || state == TourState::EnlargedOff) SetScaling(true);
    if (state == TourState::EnlargedOff) SetScaling(false);
    if (state == TourState::SystemColours) SetSystemColours(true);
    // The person of today: the first day after the last day of sending.
    if (state == TourState::SendClosed)
        SetClockForTesting([](LocalDateTime& now) {
            now = {2010, 4, 1, 10, 30, 0};
            return true;
        });
    return true;
}

// A stop whose screen is kStartNotice is pictured through LookAtNotice instead of Show.
bool ScreenTour::ShowsNotice(const TourStop& stop) {
    return std::string(stop.screen) == kStartNotice;
}

// Installs a dialog hook, calls look once for each dialog that comes up, and removes the hook
// again by passing null. Returns true if any dialog came up and otherwise sets problem.
bool ScreenTour::LookAtNotice(const std::function<void(wxWindow*)>& look, std::string& problem) {
    ProgramSession& s = *m_session;
    bool seen = false;
    s.LookAtDialogs([&](wxWindow* dialog) {
        seen = true;
        // Drawn before it is looked at.
        Pump(300);
        look(dialog);
    });
    // The first screen gives it as it opens; another screen first, so that
    // it opens anew.
    s.OpenTask("PERSOON");
    s.OpenTask("GAATDOEN");
    s.LookAtDialogs(nullptr);
    if (!seen) problem = "no notice came up";
    return seen;
}

// Returns the window to picture, or null with problem set. m_popup is cleared first, so a failed
// stop leaves Leave nothing to cancel.
wxWindow* ScreenTour::Show(const TourStop& stop, std::string& problem) {
    ProgramSession& s = *m_session;
    m_popup = false;
    // The calculation preview is printed with layout 'Y' and shown on its first page; the
    // application preview uses 'A' and is turned to its last page.
    if (std::string(stop.screen) == kCalculationPreview) return ShowPrintPreview('Y', false, problem);
    if (std::string(stop.screen) == kApplicationPreview) return ShowPrintPreview('A', true, problem);
    // With a from task, that task is opened and its button leads on to the screen; otherwise the
    // screen is opened as a task.
    const char* task = stop.from ? stop.from : stop.screen;
    // Only stops without a from task count as tool bar pop-ups, opened as dialogs rather than from
    // the task list.
    const bool toolbarPopup = !stop.from && (std::string(task) == "SETTINGS" || std::string(task) == "PRINT" ||
                                             std::string(task) == "BESTAND");
    if (toolbarPopup) {
        if (!OpenScreenDialog(stop.screen, std::string())) {
            problem = "the pop-up did not open";
            return nullptr;
        }
        PumpUntilQuiet(500);
    } else {
        // The row applies only to a screen opened directly; a helper screen's task always opens at
        // row 0.
        const int row = stop.from ? 0 : stop.row;
        if (!s.TaskShown(task, row)) {
            problem = std::string("the task ") + task + " is not listed";
            return nullptr;
        }
        s.OpenTask(task, row);
        if (s.Screen() != task) {
            problem = std::string("the task ") + task + " did not open (" + s.Screen() + " shows)";
            return nullptr;
        }
        if (stop.from) s.PressButton(stop.button);
    }
    // Pressed more times, for example three times for the LSHULP stop with more 3.
    for (int i = 0; i < stop.more; ++i) s.PressButton("Nog een");
    // Checked against the stop's own screen, which catches both a button and the extra presses
    // that did not reach it.
    if (s.Screen() != stop.screen) {
        problem = std::string(stop.screen) + " did not open (" + s.Screen() + " shows)";
        return nullptr;
    }
    // Remembered for Leave: any container above the main screen has to be cancelled after the
    // picture.
    m_popup = GetTopContainer() != GetMainScreenContainer();
    // A fixed pause, not a quiet wait: the toolkit's state transitions
    // (a check mark fading in) run on its frame clock, which a quiet wait
    // does not see, and the picture must show them ended.
    Pump(200);
    return TopWindow();
}

// A print as "Eerst laten zien op het scherm" shows it: chosen on the print
// pop-up, in the toolkit's preview window.
wxWindow* ScreenTour::ShowPrintPreview(char layout, bool lastPage, std::string& problem) {
    // The preview is reached through the print pop-up, so it needs a running session and a print
    // pop-up that opens.
    ProgramSession& s = *m_session;
    if (!OpenScreenDialog("PRINT", std::string())) {
        problem = "the print pop-up did not open";
        return nullptr;
    }
    PumpUntilQuiet(500);
    s.Choose("printerInst.aangifte", layout);
    s.Choose("printerInst.destination", 'P');
    s.Tick("printerInst.preview");
    if (CElementContainer* top = GetTopContainer()) top->Accept();
    // Polls for up to 5000 ms in 100 ms steps, scanning the top-level windows for a shown frame
    // whose title is WxPrintOutput::kTitle; the loop ends as soon as one is found.
    for (int waited = 0; !m_preview && waited < 5000; waited += 100) {
        Pump(100);
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown() && window->GetName() == "frame" &&
                dynamic_cast<wxTopLevelWindow*>(window)->GetTitle() == WxPrintOutput::kTitle)
                m_preview = window;
    }
    if (!m_preview) {
        problem = "no preview window";
        return nullptr;
    }
    // Without a window manager nothing keeps the newest window on top, and
    // the preview may come up beneath the main window; a window manager
    // shows it in front.
    m_preview->Raise();
    // Finds the preview control bar among the frame's children and moves its preview to the
    // highest page number.
    if (lastPage)
        for (wxWindow* child : m_preview->GetChildren())
            if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
                if (wxPrintPreviewBase* preview = bar->GetPrintPreview())
                    preview->SetCurrentPage(preview->GetMaxPage());
    PumpUntilQuiet(500);
    return m_preview;
}

// Closes the preview first and then cancels any pop-up. A stop shown on the main screen leaves
// m_popup false, so nothing more happens.
void ScreenTour::Leave() {
    if (m_preview) {
        m_preview->Close(true);
        PumpUntilQuiet(300);
        m_preview = nullptr;
    }
    if (!m_popup || !m_session) return;
    // If cancelling leaves a container above the main screen, it is closed directly.
    m_session->PressCommit(kAnnuleren);
    if (GetTopContainer() != GetMainScreenContainer()) CloseTopContainer();
    PumpUntilQuiet(200);
    m_popup = false;
}

// Closes every container above the main screen before ending the session. With no session it only
// resets the pointer, so Begin and the destructor may call it at any time.
void ScreenTour::End() {
    if (m_session) {
        while (GetTopContainer() && GetTopContainer() != GetMainScreenContainer()) CloseTopContainer();
        m_session->End();
    }
    m_session.reset();
}

// Captures the window's rectangle in screen coordinates; returns false for a null window or when
// the area cannot be saved.
bool SaveWindowPicture(wxWindow* window, const std::string& path) {
    if (!window) return false;
    const wxRect rect = window->GetScreenRect();
    return SaveScreenArea(path, rect.x, rect.y, rect.width, rect.height);
}

// Registers the PNG handler only if none is there yet. Returns an empty image when the capture
// fails; otherwise it reads back the file just written as PNG.
wxImage WindowPicture(wxWindow* window, const std::string& path) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    if (SaveWindowPicture(window, path)) picture.LoadFile(path, wxBITMAP_TYPE_PNG);
    return picture;
}
