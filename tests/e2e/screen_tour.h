// Every product screen and pop-up in the states that change its layout,
// shown in the running program: one tour, driven by the geometry check and
// by the gallery alike.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ProgramSession;
class wxImage;
class wxWindow;

enum class TourState {
    Empty,           // a new application, nothing answered
    Full,            // the household with partner, two children and an intermediary
    Change,          // a change of an earlier application
    ChangeChildren,  // a change of the children only, the work unchanged,
                     // the account number's two answers differing
    Stop,            // a stop of an earlier application from 1 July
    PartnerNo,       // the household without partner
    IntermediaryNo,  // no intermediary
    Enlarged,        // the full household in the enlarged window
    EnlargedOff,     // the window enlarged and back to its own size
    ScreenReader,    // the full household with a screen reader running
    PartnerNew,      // a partner in the household, nothing of the partner typed yet
    TakeOver,        // a new application with last year's data found, some of it empty
    SystemColours,   // the full household in the desktop's colours
    SendClosed,      // the full household after the last day of sending
};

// The stops that show a print in the preview window: the calculation's
// first page, and the application's last, which holds its overview.
inline constexpr const char kCalculationPreview[] = "BEREKEN";
inline constexpr const char kApplicationPreview[] = "AANGIFTE";
// The stop that looks at the notice the first screen brings up as it opens.
inline constexpr const char kStartNotice[] = "MELDING";

struct TourStop {
    TourState state;
    // The screen that shows: a task's screen or a pop-up (or the print
    // preview of kCalculationPreview).
    const char* screen;
    // The n-th task of that screen (the children).
    int row;
    // A pop-up opened by a button: the task screen it is on and the
    // button's caption. Without: a pop-up is opened as the tool bar does.
    const char* from;
    const char* button;
    // How often the pop-up's "Nog een ..." button is pressed once it shows
    // (rows added to its list).
    int more = 0;
};

// Every stop, grouped by state in the order of the states.
const std::vector<TourStop>& TourStops();
// "KIND1.full": the screen, its row when there are more, and the state.
std::string StopName(const TourStop& stop);

// One program session per state, in a scratch folder of its own.
class ScreenTour {
public:
    explicit ScreenTour(std::string scratch);
    ~ScreenTour();

    // Starts a fresh session and brings the document and the window into
    // the state; false (with a failure recorded) when it could not.
    bool Begin(TourState state);
    // Shows the stop's screen and answers its top-level window: the main
    // window or the pop-up. Null with the reason when it cannot be reached.
    wxWindow* Show(const TourStop& stop, std::string& problem);
    // Whether the window Show answered is a pop-up.
    bool ShowsPopup() const { return m_popup; }
    // A stop that shows a message dialog: Show answers nothing for it, and
    // LookAtNotice opens its screen and calls look with the dialog while
    // it shows, before it is answered; false with the reason when none
    // came up.
    static bool ShowsNotice(const TourStop& stop);
    bool LookAtNotice(const std::function<void(wxWindow*)>& look, std::string& problem);
    // Closes the pop-up the stop opened.
    void Leave();
    void End();
    ProgramSession& Session() { return *m_session; }

private:
    // The print in the preview window, at its first page or its last.
    wxWindow* ShowPrintPreview(char layout, bool lastPage, std::string& problem);

    std::string m_scratch;
    std::unique_ptr<ProgramSession> m_session;
    int m_sessions = 0;
    bool m_popup = false;
    wxWindow* m_preview = nullptr;
};

// Saves a picture of the window as it shows on the screen.
bool SaveWindowPicture(wxWindow* window, const std::string& path);
// The window as it shows on the screen, through a picture saved at the
// path; invalid when none could be taken.
wxImage WindowPicture(wxWindow* window, const std::string& path);
