// What a screen reader hears of a control. The program names its controls
// for screen readers through their window names (an entry by its question,
// a button by its caption and " knop", a task entry by its subject and
// state); the toolkit's GTK port does not pass window names on to the
// desktop's accessibility layer, so this puts them on each control's
// accessible object, with the control's description and the question that
// labels it, and keeps them up to date as the screen changes.
#pragma once

class WxControlBase;
class wxString;
class wxWindow;

// Name, description, role and relations of the control's accessible object
// from what the program says of the control; only what differs is set.
void UpdateAccessible(WxControlBase* control);

// A message box: an alert named by its title, its text as the description.
void AnnounceAsAlert(wxWindow* dialog, const wxString& title, const wxString& text);

// For windows that are no control of a screen (the progress dialog and
// its parts): a dialog named by its title; a window's name or description
// for a screen reader, set (and announced) only when it differs.
void PresentAsDialog(wxWindow* dialog, const wxString& title);
void SetAccessibleName(wxWindow* window, const wxString& name);
void SetAccessibleDescription(wxWindow* window, const wxString& description);

// Has a screen reader say the text now: it becomes the description of the
// control with the focus in the top-level window, which a reader speaks as
// it changes (the layer of this desktop has no announcement of its own).
void TellAtFocus(wxWindow* topLevel, const wxString& text);
