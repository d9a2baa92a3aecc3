#include "gui/wx/controls/accessible_name.h"

#include <optional>
#include <string>
#include <vector>

#include <atk/atk.h>
#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "core/util/windows1252.h"
#include "gui/control_owner.h"
#include "gui/control_text.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_group.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/control_radio.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/controls/control_task_label.h"
#include "gui/wx/look/wx_text.h"

namespace {

// The accessible object of the window's widget that takes the focus; null
// for a window without a native widget or one that is being deleted.
AtkObject* AccessibleObjectOf(wxWindow* window) {
    if (!window || window->IsBeingDeleted() || !window->GetHandle()) return nullptr;
    // A top-level window is its outer widget; any other window is heard
    // where it takes the focus (a multi-line entry's text view, say).
    GtkWidget* widget = window->IsTopLevel() ? window->GetHandle() : window->GetConnectWidget();
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

void SetName(AtkObject* object, const std::string& name) {
    // Compared with the name the program set (null while the toolkit's own
    // stands): the toolkit's own changes with an option's caption without
    // telling anyone, so a reader that met it may still know the old one.
    const char* set = object->name;
    if (set && name == set) return;
    atk_object_set_name(object, name.c_str());
    // The layer tells of a change only once a name was set; the first one
    // must be heard too.
    if (!set) g_object_notify(G_OBJECT(object), "accessible-name");
}

void SetDescription(AtkObject* object, const std::string& description) {
    const char* set = object->description;
    if (set && description == set) return;
    atk_object_set_description(object, description.c_str());
    // As with names, the layer tells of the first one only when asked.
    if (!set) g_object_notify(G_OBJECT(object), "accessible-description");
}

void SetRole(AtkObject* object, AtkRole role) {
    if (atk_object_get_role(object) != role) atk_object_set_role(object, role);
}

// The objects the relation of the type points to now.
std::vector<AtkObject*> Targets(AtkObject* object, AtkRelationType type) {
    std::vector<AtkObject*> targets;
    AtkRelationSet* set = atk_object_ref_relation_set(object);
    if (!set) return targets;
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(set, type)) {
        if (GPtrArray* array = atk_relation_get_target(relation))
            for (guint i = 0; i < array->len; ++i) targets.push_back(ATK_OBJECT(g_ptr_array_index(array, i)));
    }
    g_object_unref(set);
    return targets;
}

// Replaces the relation of the type by one to the targets (none: no
// relation of that type).
void SetTargets(AtkObject* object, AtkRelationType type, const std::vector<AtkObject*>& targets) {
    if (Targets(object, type) == targets) return;
    if (AtkRelationSet* set = atk_object_ref_relation_set(object)) {
        if (AtkRelation* relation = atk_relation_set_get_relation_by_type(set, type))
            atk_relation_set_remove(set, relation);
        g_object_unref(set);
    }
    for (AtkObject* target : targets) atk_object_add_relationship(object, type, target);
}

// The caption of the nearest button shown before the window in its row:
// an amount without a question of its own (one an aid fills in) is the
// aid's, and is heard by its name.
std::string ButtonBefore(wxWindow* window) {
    wxWindow* row = window->GetParent();
    if (!row) return std::string();
    std::string caption;
    for (wxWindow* sibling : row->GetChildren()) {
        if (sibling == window) return caption;
        auto* button = dynamic_cast<WxControlButton*>(sibling);
        if (button && sibling->IsShown()) caption = button->WxControlBase::GetLabel();
    }
    return std::string();
}

// The name the program gives the control for screen readers (an empty
// one when its question is empty); none where the toolkit's own name, the
// caption, stands.
std::optional<std::string> SpokenName(WxControlBase* control) {
    // The focus rests on a task entry's caption: it speaks for the entry.
    if (auto* caption = dynamic_cast<WxControlTaskLabel*>(control)) {
        WxControlTask* task = caption->GetTask();
        return task ? FromWxString(task->GetName()) : std::string();
    }
    if (dynamic_cast<WxControlIText*>(control)) {
        const std::string question = ExpandControlText(FromWxString(control->GetWindow()->GetName()));
        return question.empty() ? ButtonBefore(control->GetWindow()) : question;
    }
    if (dynamic_cast<WxControlButton*>(control) || dynamic_cast<WxControlInstruction*>(control))
        return ExpandControlText(FromWxString(control->GetWindow()->GetName()));
    // An option by its caption, which it gets only as its question shows.
    if (dynamic_cast<WxControlRadio*>(control))
        return FromWxString(wxControl::RemoveMnemonics(control->GetWindow()->GetLabel()));
    // A group of options is named by its question.
    if (dynamic_cast<WxControlRadioGroup*>(control))
        return control->GetOwner() ? ExpandControlText(control->GetOwner()->GetElementLabel()) : std::string();
    return std::nullopt;
}

// The question the control answers, shown by a label control of its own.
std::vector<AtkObject*> QuestionOf(WxControlBase* control) {
    CControlOwner* owner = control->GetOwner();
    // An explanation button explains the question of the field it stands beside.
    if (owner && dynamic_cast<WxControlInstruction*>(control)) {
        auto* anchor = dynamic_cast<WxControlBase*>(owner->GetAnchorControl());
        owner = anchor ? anchor->GetOwner() : nullptr;
    }
    auto* label = dynamic_cast<WxControlBase*>(owner ? owner->GetLabelControl() : nullptr);
    if (!label || label == control) return {};
    AtkObject* object = AccessibleObjectOf(label->GetWindow());
    if (!object) return {};
    return {object};
}

// The options shown beside a radio option in its group. Each option has a
// native group of its own (with a hidden partner that takes the "on" when
// it is switched off), which is not the group a person hears.
std::vector<AtkObject*> OptionsBeside(WxControlRadio* radio) {
    std::vector<AtkObject*> options;
    wxWindow* group = radio->GetParent();
    if (!group) return options;
    for (wxWindow* child : group->GetChildren()) {
        auto* option = dynamic_cast<WxControlRadio*>(child);
        if (!option || !option->IsShown()) continue;
        if (AtkObject* object = AccessibleObjectOf(option)) options.push_back(object);
    }
    return options;
}

}  // namespace

void UpdateAccessible(WxControlBase* control) {
    // Labels, rows and panels are read by the toolkit as they show; what a
    // person moves to, and the groups of options, speak for themselves.
    if (!control || (!control->CanFocus() && !dynamic_cast<WxControlRadioGroup*>(control))) return;
    AtkObject* object = AccessibleObjectOf(control->GetWindow());
    if (!object) return;
    if (const std::optional<std::string> name = SpokenName(control)) SetName(object, Windows1252ToUtf8(*name));
    CControlOwner* owner = control->GetOwner();
    const std::string spoken = owner ? ExpandControlText(owner->GetSpokenDescription()) : std::string();
    const std::string description = spoken.empty() ? control->GetDescription() : spoken;
    if (!description.empty()) SetDescription(object, Windows1252ToUtf8(description));
    // Where the program knows no question, the toolkit's own labelling
    // (the label before the control) stands.
    const std::vector<AtkObject*> question = QuestionOf(control);
    if (!question.empty()) SetTargets(object, ATK_RELATION_LABELLED_BY, question);
    if (dynamic_cast<WxControlTaskLabel*>(control)) SetRole(object, ATK_ROLE_LIST_ITEM);
    if (auto* radio = dynamic_cast<WxControlRadio*>(control)) {
        // SetTargets asks for the relations first, which lets the toolkit
        // make its own group relation before it is replaced.
        SetTargets(object, ATK_RELATION_MEMBER_OF, OptionsBeside(radio));
    }
}

void PresentAsDialog(wxWindow* dialog, const wxString& title) {
    AtkObject* object = AccessibleObjectOf(dialog);
    if (!object) return;
    SetRole(object, ATK_ROLE_DIALOG);
    SetName(object, Utf8(title));
}

void SetAccessibleName(wxWindow* window, const wxString& name) {
    if (AtkObject* object = AccessibleObjectOf(window)) SetName(object, Utf8(name));
}

void SetAccessibleDescription(wxWindow* window, const wxString& description) {
    if (AtkObject* object = AccessibleObjectOf(window)) SetDescription(object, Utf8(description));
}

void TellAtFocus(wxWindow* topLevel, const wxString& text) {
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || wxGetTopLevelParent(focus) != topLevel) focus = topLevel;
    if (AtkObject* object = AccessibleObjectOf(focus)) SetDescription(object, Utf8(text));
}

void AnnounceAsAlert(wxWindow* dialog, const wxString& title, const wxString& text) {
    AtkObject* object = AccessibleObjectOf(dialog);
    if (!object) return;
    SetRole(object, ATK_ROLE_ALERT);
    SetName(object, Utf8(title));
    SetDescription(object, Utf8(text));
}
