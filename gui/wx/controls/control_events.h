// The program's five event types, made by the toolkit's event-type
// generator when the program starts.
#pragma once

#include <wx/event.h>

namespace ControlEvent {
// A text entry draws its frame; it commits nothing.
wxDECLARE_EVENT(IdleCommit, wxCommandEvent);
// A task label activates its task entry.
wxDECLARE_EVENT(Activate, wxCommandEvent);
// Moves the top container; the event's int is 1 forward, 2 back.
wxDECLARE_EVENT(Navigate, wxCommandEvent);
// Fonts, colours or scale changed.
wxDECLARE_EVENT(LookChanged, wxCommandEvent);
// The print preview is on screen.
wxDECLARE_EVENT(PreviewShown, wxCommandEvent);
}  // namespace ControlEvent
