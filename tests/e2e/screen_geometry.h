// What a person would see wrong on a window, measured on the real toolkit:
// texts that do not fit their controls, controls cut off by their parent or
// lying on top of each other, options without a caption, a pop-up's button
// bar out of sight, and labels left standing without their field.
#pragma once

#include <string>
#include <vector>

class wxImage;
class wxWindow;

// Every fault found on the top-level window and its shown controls, one
// line each; empty when the window reads right. With popup, the pop-up's
// commit buttons must also show without scrolling.
std::vector<std::string> CheckScreenGeometry(wxWindow* top, bool popup);

// Every shown text on the window that does not stand out from what lies
// behind it by the contrast ratio of 4.5:1 that text needs to read
// clearly, one line each. The picture is the window as it shows on the
// screen, taken at its screen place.
std::vector<std::string> CheckTextContrast(wxWindow* top, const wxImage& picture);
