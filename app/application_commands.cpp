/*
 * Routes two menu commands to one CApplicationStart: binding keeps the start in a file-level
 * pointer and hooks both ids to one handler that picks the action by id.
 */
#include "app/application_commands.h"

#include <wx/event.h>

#include "app/application_start.h"
#include "gui/key_routing.h"

namespace {

CApplicationStart* g_start = nullptr;

void OnCommand(wxCommandEvent& event) {
    // Without a bound start the command is ignored.
    if (!g_start) return;
    if (event.GetId() == CommandInfoBox)
        g_start->ShowInfoBox();
    else
        g_start->ShowMainHelp();
}

}  // namespace

void BindApplicationCommands(wxEvtHandler& handler, CApplicationStart& start) {
    g_start = &start;
    handler.Bind(wxEVT_MENU, &OnCommand, CommandInfoBox);
    handler.Bind(wxEVT_MENU, &OnCommand, CommandMainHelp);
}

void UnbindApplicationCommands(wxEvtHandler& handler) {
    handler.Unbind(wxEVT_MENU, &OnCommand, CommandInfoBox);
    handler.Unbind(wxEVT_MENU, &OnCommand, CommandMainHelp);
    g_start = nullptr;
}
