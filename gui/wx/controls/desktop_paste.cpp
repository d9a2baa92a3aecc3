#include "gui/wx/controls/desktop_paste.h"

#include <gtk/gtk.h>

#include <wx/clipbrd.h>

#include "gui/wx/controls/control_itext.h"
#include "gui/wx/look/wx_text.h"

namespace {

// The toolkit's own handler runs after this one, unless it is stopped.
void OnDragDataReceived(GtkWidget* widget, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint,
                        guint time, gpointer entry) {
    guchar* text = gtk_selection_data_get_text(data);
    // No text: the toolkit refuses the drop.
    if (!text) return;
    wxString dropped = wxString::FromUTF8(reinterpret_cast<const char*>(text));
    g_free(text);
    const PlacedText placed = static_cast<WxControlIText*>(entry)->PlaceText(dropped, wxPoint(x, y));
    WipeWxString(dropped);
    if (placed == PlacedText::ForToolkit) return;
    g_signal_stop_emission_by_name(widget, "drag-data-received");
    // A text moved here from elsewhere leaves its source, as the toolkit's
    // drop does; one moved inside the entry was taken as a copy, and the
    // selection the toolkit would delete is gone.
    const bool taken = placed == PlacedText::Taken;
    const bool move = taken && gdk_drag_context_get_selected_action(context) == GDK_ACTION_MOVE &&
                      gtk_drag_get_source_widget(context) != widget;
    gtk_drag_finish(context, taken, move, time);
}

}  // namespace

bool MiddleClickPastes() {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings || !g_object_class_find_property(G_OBJECT_GET_CLASS(settings), "gtk-enable-primary-paste"))
        return true;
    gboolean on = TRUE;
    g_object_get(settings, "gtk-enable-primary-paste", &on, nullptr);
    return on;
}

wxString PrimarySelectionText() {
    wxString text;
    wxTheClipboard->UsePrimarySelection(true);
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) text = data.GetText();
        }
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

void RouteDropsToEntry(WxControlIText& entry) {
    if (GtkWidget* widget = entry.GetHandle())
        g_signal_connect(widget, "drag-data-received", G_CALLBACK(OnDragDataReceived), &entry);
}
