// The frames of the text entries. A borderless entry gets a rounded frame
// (and, for amounts and percentages, the currency or percent picture in a
// margin beside it) on the window that holds it. On GTK drawing outside a
// paint event is not kept, so the window that holds entries (a row, a
// group) draws their frames from its own paint handler.
#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;
class wxWindow;

// Draws the frame of the window when it is a text entry; the device
// context draws in the coordinates of the entry's parent.
void DrawEntryFrame(wxDC& dc, wxWindow* entry);
// Draws the frames of every text entry among the parent's children into
// the parent's device context.
void DrawEntryFrames(wxDC& dc, wxWindow* parent);

// The width of the currency picture of "EUR" plus 2, measured once after
// each construction of an amount-type entry.
int CurrencyMargin();
void ResetCurrencyMargin();
// The width of the percent picture plus 2, measured likewise.
int PercentMargin();
void ResetPercentMargin();

// The currency's picture (colour slots 3 and 19), kept by the picture store.
wxBitmap CurrencyPicture(const std::string& code);
// The percent sign's picture.
wxBitmap PercentPicture();
// Fills the margin beside an entry (unless the colour is null) and draws
// the picture in it with its mask: 1 pixel from the left, or right-aligned,
// vertically centred. Drawing stays inside the margin.
void DrawMarginPicture(wxDC& dc, const wxRect& margin, const wxColour& fill, const wxBitmap& picture,
                       bool rightAligned);
