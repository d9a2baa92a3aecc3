/*
 * Defines the five command event types; each receives its own event type id.
 */
#include "gui/wx/controls/control_events.h"

namespace ControlEvent {
wxDEFINE_EVENT(IdleCommit, wxCommandEvent);
wxDEFINE_EVENT(Activate, wxCommandEvent);
wxDEFINE_EVENT(Navigate, wxCommandEvent);
wxDEFINE_EVENT(LookChanged, wxCommandEvent);
wxDEFINE_EVENT(PreviewShown, wxCommandEvent);
}  // namespace ControlEvent
