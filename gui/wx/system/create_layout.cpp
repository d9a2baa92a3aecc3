// Creation of the screens' frames: content area, commit bar, context pane,
// tool bar, panels, pop-up windows, rows, groups and task entries.
#include <string>

#include "gui/display_settings.h"
#include "gui/wx/controls/control_commit.h"
#include "gui/wx/controls/control_content.h"
#include "gui/wx/controls/control_context.h"
#include "gui/wx/controls/control_group.h"
#include "gui/wx/controls/control_note.h"
#include "gui/wx/controls/control_panel.h"
#include "gui/wx/controls/control_popup.h"
#include "gui/wx/controls/control_row.h"
#include "gui/wx/controls/control_separator.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/controls/control_task_label.h"
#include "gui/wx/controls/control_toolbar.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// A control whose window could not be made goes again.
bool Keep(WxControlBase* control, bool made) {
    // Keep destroys a control on failure and passes the flag on, so each creator picks the control
    // or NotMade in one expression.
    if (!made) control->WxControlBase::Destroy();
    return made;
}

}  // namespace

CControl* WxGuiSystem::CreatePopup(CControlOwner* owner, const std::string& title) {
    ClearLastError();
    auto* popup = new WxControlPopup(title);
    if (!popup->Build(owner)) {
        // A pop-up is a top-level control, so its failure path uses WxTopLevelControl::Destroy
        // rather than Keep.
        popup->WxTopLevelControl::Destroy();
        return NotMade();
    }
    return popup;
}

CControl* WxGuiSystem::CreateContext(CControlOwner* owner) {
    ClearLastError();
    auto* pane = new WxControlContext;
    return Keep(pane, pane->Create(owner)) ? pane : NotMade();
}

CControl* WxGuiSystem::CreateContent(CControlOwner* owner) {
    ClearLastError();
    auto* area = new WxControlContent;
    return Keep(area, area->Create(owner)) ? area : NotMade();
}

CControl* WxGuiSystem::CreateCommitBar(CControlOwner* owner) {
    ClearLastError();
    auto* bar = new WxControlCommit;
    return Keep(bar, bar->Create(owner)) ? bar : NotMade();
}

CControl* WxGuiSystem::CreateToolbar(CControlOwner* owner) {
    ClearLastError();
    auto* toolbar = new WxControlToolbar;
    return Keep(toolbar, toolbar->Create(owner)) ? toolbar : NotMade();
}

CControl* WxGuiSystem::CreatePanel(CControlOwner* owner) {
    ClearLastError();
    auto* panel = new WxControlPanel;
    return Keep(panel, panel->Create(owner)) ? panel : NotMade();
}

CControl* WxGuiSystem::CreateNote(CControlOwner* owner) {
    ClearLastError();
    // One explanation window at most.
    if (WxControlNote* open = GetNoteWindow()) open->WxControlBase::Destroy();
    auto* note = new WxControlNote;
    // The note is made by Build rather than Create, once any open note has been destroyed.
    return Keep(note, note->Build(owner)) ? note : NotMade();
}

CControl* WxGuiSystem::CreateRow(CControlOwner* owner, int rows) {
    ClearLastError();
    // The row count passes through ScaleRows before it reaches the row's constructor.
    auto* row = new WxControlRow(ScaleRows(rows));
    return Keep(row, row->Create(owner)) ? row : NotMade();
}

CControl* WxGuiSystem::CreateGroup(CControlOwner* owner) {
    ClearLastError();
    auto* group = new WxControlGroup;
    return Keep(group, group->Create(owner)) ? group : NotMade();
}

CControl* WxGuiSystem::CreateRadioGroup(CControlOwner* owner) {
    ClearLastError();
    auto* group = new WxControlRadioGroup;
    return Keep(group, group->Create(owner)) ? group : NotMade();
}

CControl* WxGuiSystem::CreateTask(CControlOwner* owner) {
    ClearLastError();
    auto* task = new WxControlTask;
    return Keep(task, task->Create(owner)) ? task : NotMade();
}

CControl* WxGuiSystem::CreateSeparator(CControlOwner* owner) {
    ClearLastError();
    auto* separator = new WxControlSeparator;
    return Keep(separator, separator->Create(owner)) ? separator : NotMade();
}

CControl* WxGuiSystem::CreateTaskLabel(CControlOwner* taskView, int fontKind, int foregroundSlot) {
    ClearLastError();
    auto* label = new WxControlTaskLabel(foregroundSlot);
    // The foreground slot goes to the constructor; Create gets the task view as owner, two zeros,
    // the font kind and true.
    return Keep(label, label->Create(taskView, 0, 0, fontKind, true)) ? label : NotMade();
}
