// Every product screen and pop-up, in each state that changes its layout,
// measured on the real window as a person would look at it: texts fit,
// nothing is cut off or overlaps, every option has a caption, a pop-up
// shows its buttons and a hidden field takes its label along. With
// QV_GALLERY_DIR set (scripts/gallery.sh), a picture of each lands there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/image.h>

#include "program_session.h"
#include "screen_geometry.h"
#include "screen_tour.h"
#include "support/scratch_folder.h"
#include "toolkit_complaints.h"

namespace {

// Faults the check finds that are still open: a finding is passed over
// (and printed) when its stop's name ends with the state and the finding
// holds the text. Take a row out once its fault is mended.
struct KnownOpenFault {
    const char* state;  // the end of the stop's name; empty for every stop
    const char* finding;
};
// A vector, so the list may be empty.
const std::vector<KnownOpenFault> kKnownOpen = {};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsKnownOpen(const std::string& stop, const std::string& finding) {
    for (const KnownOpenFault& open : kKnownOpen) {
        if (EndsWith(stop, open.state) && finding.find(open.finding) != std::string::npos) {
            std::printf("still open: %s: %s\n", stop.c_str(), finding.c_str());
            return true;
        }
    }
    return false;
}

std::string GalleryFolder() {
    const char* folder = std::getenv("QV_GALLERY_DIR");
    return folder && *folder ? folder : std::string();
}

TEST(ScreenGeometryTest, EveryScreenAndPopUpReadsRightInEveryState) {
    const std::string scratch = MakeTestScratchFolder("screen-geometry");
    ASSERT_FALSE(scratch.empty());
    const std::string gallery = GalleryFolder();
    if (!gallery.empty()) std::filesystem::create_directories(gallery);

    // Nothing handed to the toolkit is wrong, even where it does not show.
    ToolkitComplaints complaints;
    ScreenTour tour(scratch);
    bool begun = false;
    TourState state = TourState::Empty;
    for (const TourStop& stop : TourStops()) {
        const std::string name = StopName(stop);
        SCOPED_TRACE(name);
        if (!begun || stop.state != state) {
            state = stop.state;
            begun = tour.Begin(state);
            ASSERT_TRUE(begun) << "the state of " << name;
        }
        const auto look = [&](wxWindow* window, bool popup) {
            for (const std::string& finding : CheckScreenGeometry(window, popup))
                if (!IsKnownOpen(name, finding)) ADD_FAILURE() << name << ": " << finding;
            // In the desktop's colours every text must read clearly.
            if (stop.state == TourState::SystemColours)
                for (const std::string& finding :
                     CheckTextContrast(window, WindowPicture(window, scratch + name + ".png")))
                    if (!IsKnownOpen(name, finding)) ADD_FAILURE() << name << ": " << finding;
            if (!gallery.empty()) {
                EXPECT_TRUE(SaveWindowPicture(window, gallery + "/" + name + ".png")) << name;
            }
        };
        std::string problem;
        if (ScreenTour::ShowsNotice(stop)) {
            if (!tour.LookAtNotice([&](wxWindow* dialog) { look(dialog, true); }, problem) &&
                !IsKnownOpen(name, problem))
                ADD_FAILURE() << name << ": " << problem;
            continue;
        }
        wxWindow* window = tour.Show(stop, problem);
        if (!window) {
            if (!IsKnownOpen(name, problem)) ADD_FAILURE() << name << ": " << problem;
            continue;
        }
        look(window, tour.ShowsPopup());
        tour.Leave();
    }
    tour.End();
    for (const std::string& critical : complaints.Criticals()) ADD_FAILURE() << critical;
}

}  // namespace
