#include "gui/wx/controls/style_before_creation.h"

#include <wx/window.h>

void StyleBeforeCreation(wxWindow* window, const wxWindow* parent, const wxFont& font, const wxColour& foreground,
                         const wxColour& background) {
    // The base class setters only store: the window's own would style a
    // native part that does not exist yet.
    const bool inheritsForeground = parent && window->ShouldInheritColours() && parent->InheritsForegroundColour();
    window->wxWindowBase::SetFont(font.IsOk() || !parent ? font : parent->GetFont());
    window->wxWindowBase::SetForegroundColour(foreground.IsOk() || !inheritsForeground ? foreground
                                                                                       : parent->GetForegroundColour());
    window->wxWindowBase::SetBackgroundColour(background);
}
