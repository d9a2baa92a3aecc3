#include "gui/wx/system/wx_message_box.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include "gui/gui_system.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/busy_cursor.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// The busy cursor is taken off at most this often for a dialog.
constexpr int kBusyPauseLimit = 11;

}  // namespace

long WxMessageBox::DialogStyle(const CMessageBoxStyle& style) {
    long flags = 0;
    switch (style.buttons) {
        case MessageButtonSet::Ok:
            flags |= wxOK;
            break;
        case MessageButtonSet::OkCancel:
            flags |= wxOK | wxCANCEL;
            break;
        case MessageButtonSet::YesNo:
            flags |= wxYES_NO;
            break;
        case MessageButtonSet::YesNoCancel:
            flags |= wxYES_NO | wxCANCEL;
            break;
    }
    if (style.secondIsDefault) flags |= kMessageSecondDefault;
    switch (style.icon) {
        case MessageIcon::Information:
            flags |= wxICON_INFORMATION;
            break;
        case MessageIcon::Warning:
            flags |= wxICON_EXCLAMATION;
            break;
        case MessageIcon::Error:
            flags |= wxICON_HAND;
            break;
    }
    if (style.help) flags |= wxHELP;
    return flags;
}

std::unique_ptr<CMessageBox> WxMessageBox::NewBox(const std::string& text, MessageKind kind, MessageButtons buttons,
                                                  const std::string& title, int helpTopic) {
    return std::make_unique<WxMessageBox>(text, kind, buttons, title, helpTopic);
}

MessageResult WxMessageBox::RunDialog(const CMessageBoxStyle& style, const std::string& title) {
    WxGuiSystem* gui = WxGuiSystem::Get();
    if (gui) gui->CloseSplash();

    // Without a top-level control the dialog stands on its own.
    WxTopLevelControl* top = GetTopLevelControl();
    wxWindow* parent = top ? top->GetWindow() : nullptr;
    WxMessageDialog dialog(parent, ToWxString(GetLabel()), ToWxString(title), DialogStyle(style));
    // Over a pop-up too, a question stands in the middle of the program's
    // window. A main window that was only just shown (a notice at start) may
    // be placed, and its frame reported, by the window manager after the
    // box: the box follows it.
    wxWeakRef<WxControlMain> main = gui ? gui->GetMainWindowControl() : nullptr;
    const auto follow = [&dialog, &main](wxEvent& event) {
        event.Skip();
        CentreOn(&dialog, main.get());
    };
    if (main) {
        CentreOn(&dialog, main.get());
        main->Bind(wxEVT_MOVE, follow);
        main->Bind(wxEVT_SIZE, follow);
    }
    if (style.help) {
        const int topic = GetHelpTopic();
        dialog.SetHelpHandler([topic] {
            if (CGuiSystem* system = GetGuiSystem()) system->RunTool(GuiToolHelp, std::to_string(topic));
        });
    }
    BusyCursorPause pause(kBusyPauseLimit);
    const int answer = dialog.ShowModal();
    if (main) {
        main->Unbind(wxEVT_MOVE, follow);
        main->Unbind(wxEVT_SIZE, follow);
    }
    return ResultFromDialogId(answer);
}
