// The help book's controller: its window opens centred on the main window,
// at the size the person gave it when it last closed in this session.
#pragma once

#include <wx/html/helpctrl.h>

class WxHelpController : public wxHtmlHelpController {
public:
    explicit WxHelpController(int style) : wxHtmlHelpController(style) {}

protected:
    // The toolkit's help window, placed before it shows.
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
};
