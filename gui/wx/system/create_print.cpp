// Creation of the print output and the print page's parts.
#include <functional>
#include <string>
#include <utility>

#include "gui/wx/printing/print_arrow.h"
#include "gui/wx/printing/print_bitmap.h"
#include "gui/wx/printing/print_file_line.h"
#include "gui/wx/printing/print_line.h"
#include "gui/wx/printing/print_output.h"
#include "gui/wx/printing/print_spacer.h"
#include "gui/wx/printing/print_text.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// A page item joins the current output, which owns it from then on; without
// a current output there is no page to join.
CControl* JoinOutput(WxPrintItem* item) {
    // Plain delete: without a current output the item was never realized into any page.
    if (!WxPrintOutput::GetCurrent()) {
        delete item;
        return nullptr;
    }
    // Realize runs only when a current output exists.
    item->Realize();
    return item;
}

}  // namespace

CControl* WxGuiSystem::CreatePrintOutput(CControlOwner* owner, const std::string& fileName, bool preview,
                                         const std::string& printName) {
    ClearLastError();
    auto* output = new WxPrintOutput(printName);
    output->SetOwner(owner);
    output->SetLabel(fileName);
    output->SetPreview(preview);
    // Realize comes last, after the owner, the file name and the preview flag are in place.
    output->Realize();
    // Realize reports failure only through the last error; it is read before Destroy and set again
    // after it, so the caller sees Realize's error whatever Destroy does.
    const int error = GetLastError();
    if (error == GuiErrorNone) return output;
    output->Destroy();
    SetLastError(error);
    return nullptr;
}

// The owner argument is not used; the items join the current output instead.
CControl* WxGuiSystem::CreatePrintLine(CControlOwner*, int row, int column, int style, int op, int count, int width,
                                       int penStyle, bool horizontal) {
    ClearLastError();
    CControl* line = JoinOutput(new WxPrintLine(row, column, style, op, count, width, penStyle, horizontal));
    return line ? line : NotMade();
}

CControl* WxGuiSystem::CreatePrintArrow(CControlOwner*, int row, int column, int style, int endRow, int endColumn,
                                        int arrowStyle) {
    ClearLastError();
    CControl* arrow = JoinOutput(new WxPrintArrow(row, column, style, endRow, endColumn, arrowStyle));
    return arrow ? arrow : NotMade();
}

CControl* WxGuiSystem::CreatePrintSpacer(CControlOwner*, int row, int column, std::function<void()> callback) {
    ClearLastError();
    // The callback is moved into the spacer.
    CControl* spacer = JoinOutput(new WxPrintSpacer(row, column, std::move(callback)));
    return spacer ? spacer : NotMade();
}

CControl* WxGuiSystem::CreatePrintBitmap(CControlOwner*, int row, int column, const std::string& bitmapName) {
    ClearLastError();
    auto* bitmap = new WxPrintBitmap(row, column, bitmapName);
    // A bitmap that does not load is deleted before it joins any output; a missing current output
    // after loading also ends in NotMade.
    if (!bitmap->Load()) {
        delete bitmap;
        return NotMade();
    }
    CControl* joined = JoinOutput(bitmap);
    return joined ? joined : NotMade();
}

CControl* WxGuiSystem::CreatePrintText(CControlOwner*, const std::string& text, int row, int column, int style) {
    ClearLastError();
    CControl* item = JoinOutput(new WxPrintText(text, row, column, style));
    return item ? item : NotMade();
}

// No Realize and no failure path; like the output, the file line keeps its owner.
CControl* WxGuiSystem::CreatePrintFileLine(CControlOwner* owner) {
    ClearLastError();
    auto* line = new WxPrintFileLine;
    line->SetOwner(owner);
    return line;
}
