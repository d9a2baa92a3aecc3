// The application's commands on the toolkit: the keys of the information
// box and of the help send them to the application object, which runs them
// through the start.
#pragma once

class CApplicationStart;
class wxEvtHandler;

// Runs the information box (command 5014) and the help of the current
// place (5015) of start when handler receives them.
void BindApplicationCommands(wxEvtHandler& handler, CApplicationStart& start);
// Undoes the binding; the start is no longer used.
void UnbindApplicationCommands(wxEvtHandler& handler);
