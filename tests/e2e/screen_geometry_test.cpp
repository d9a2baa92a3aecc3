// Every product screen and pop-up, in each state that changes its layout,
// measured on the real window as a person would look at it: texts fit,
// nothing is cut off or overlaps, every option has a caption, a pop-up
// shows its buttons and a hidden field takes its label along. With
// QV_GALLERY_DIR set (scripts/gallery.sh), a picture of each lands there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_session.h"
#include "screen_geometry.h"
#include "screen_tour.h"
#include "support/scratch_folder.h"

namespace {

std::string GalleryFolder() {
    const char* folder = std::getenv("QV_GALLERY_DIR");
    return folder && *folder ? folder : std::string();
}

TEST(ScreenGeometryTest, EveryScreenAndPopUpReadsRightInEveryState) {
    const std::string scratch = MakeTestScratchFolder("screen-geometry");
    ASSERT_FALSE(scratch.empty());
    const std::string gallery = GalleryFolder();
    if (!gallery.empty()) std::filesystem::create_directories(gallery);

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
        std::string problem;
        wxWindow* window = tour.Show(stop, problem);
        if (!window) {
            ADD_FAILURE() << name << ": " << problem;
            continue;
        }
        for (const std::string& finding : CheckScreenGeometry(window, tour.ShowsPopup()))
            ADD_FAILURE() << name << ": " << finding;
        if (!gallery.empty()) {
            EXPECT_TRUE(SaveWindowPicture(window, gallery + "/" + name + ".png")) << name;
        }
        tour.Leave();
    }
    tour.End();
}

}  // namespace
