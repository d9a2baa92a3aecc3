/*
 * Turns a screen element tree into indented text, one line per element. DumpTree walks depth first
 * with two blanks per level and, after an element's children, puts its non-empty message and event
 * lists under a "messages" or "events" heading one level deeper, their items one level below that.
 * DumpElement builds each line: the demangled class name and column,row, then colour, caption,
 * bindings and the attributes of the element's kind. Attributes that are zero, empty or at their
 * skip value are left out, so a line shows what is set.
 */
#include "tree_dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "screens/elements/element.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_print.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/elements/view_input.h"
#include "screens/elements/view_kinds.h"

namespace screentest {

namespace {

std::string ClassName(CScreenElement* element) {
    // typeid on the dereferenced pointer gives the dynamic class, so subclasses show under their
    // own name.
    const char* mangled = typeid(*element).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as deleter; when demangling fails the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

std::string Binding(CFieldReference* reference) {
    // No reference gives an empty text, which Add then leaves out.
    if (!reference) return std::string();
    std::string prefix;
    // A negated reference is shown as "!" before the rendering of the reference it wraps, for
    // example "!RECALC" or "!?".
    if (auto* negated = dynamic_cast<CNegatedReference*>(reference)) {
        prefix = "!";
        reference = negated->GetTarget();
    }
    // RECALC is checked before resolution, so a recalc reference shows RECALC either way;
    // otherwise "?" marks an unresolved reference and the path a resolved one.
    if (reference->IsRecalcNode()) return prefix + "RECALC";
    if (!reference->IsResolved()) return prefix + "?";
    return prefix + reference->GetPath();
}

const char* InputKindName(InputKind kind) {
    // Indexed by the InputKind value, so the names follow that enumeration's order.
    static const char* const names[] = {"Text",    "Sofi",   "MultiLine", "Password", "Pincode", "Amount",  "Value",
                                        "Balance", "Factor", "Count",     "Percent",  "Date",    "DayMonth"};
    return names[kind];
}

void Add(std::string& line, const std::string& name, int value, int skipped = 0) {
    // Leaves the attribute out when it equals skipped, which is 0 unless a caller passes another
    // value.
    if (value != skipped) line += " " + name + "=" + std::to_string(value);
}

void Add(std::string& line, const std::string& name, const std::string& value) {
    // Empty texts are left out.
    if (!value.empty()) line += " " + name + "=" + value;
}

void AddKind(std::string& line, CScreenElement* element) {
    // The else-if chain adds at most one of these blocks, the first whose cast succeeds; the
    // task-or-row and bound group checks below stand apart, so one element can add from each.
    if (auto* input = dynamic_cast<CInputElement*>(element)) {
        CInputView* view = input->GetInputView();
        // The input kind is written even when the other input attributes are all zero and left
        // out.
        line += std::string(" input=") + InputKindName(view->GetKind());
        Add(line, "width", view->GetWidth());
        Add(line, "max", view->GetMaxLength());
        Add(line, "class", view->GetCharClass());
        Add(line, "decimals", view->GetDecimals());
        Add(line, "lines", view->GetLines());
        if (view->IsNegativeAllowed()) line += " negative";
        if (view->IsLeftPart()) line += " left";
    } else if (auto* label = dynamic_cast<CLabelElement*>(element)) {
        auto* view = static_cast<CLabelView*>(label->GetOwnView());
        line += " style=" + std::to_string(label->GetLabelStyle());
        Add(line, "width", view->GetWidth());
        // Any alignment other than 0 is written as right.
        if (view->GetAlignment() != 0) line += " right";
    } else if (auto* hotspot = dynamic_cast<CHotspotElement*>(element)) {
        line += " target=" + std::to_string(hotspot->GetTarget());
    } else if (auto* button = dynamic_cast<CButtonElement*>(element)) {
        line += " code=" + std::to_string(button->GetCode());
    } else if (auto* box = dynamic_cast<CCheckBoxElement*>(element)) {
        if (box->IsBold()) line += " bold";
        Add(line, "width", box->GetWidth());
    } else if (auto* option = dynamic_cast<CRadioOptionElement*>(element)) {
        Add(line, "key", option->GetValue());
        Add(line, "number", option->GetNumber());
    } else if (auto* option = dynamic_cast<COptionElement*>(element)) {
        Add(line, "key", option->GetValue());
    } else if (auto* list = dynamic_cast<CListBoxElement*>(element)) {
        // Columns by rows, such as size=3x2, written even when zero.
        line += " size=" + std::to_string(list->GetColumns()) + "x" + std::to_string(list->GetRows());
    } else if (auto* group = dynamic_cast<CRadioGroupElement*>(element)) {
        line += " size=" + std::to_string(group->GetColumns()) + "x" + std::to_string(group->GetRows());
    } else if (auto* lineElement = dynamic_cast<CLineElement*>(element)) {
        Add(line, "op", lineElement->GetOperator());
        Add(line, "length", lineElement->GetLength());
        if (!lineElement->IsHorizontal()) line += " vertical";
        Add(line, "style", lineElement->GetLineStyle());
    } else if (auto* arrow = dynamic_cast<CArrowElement*>(element)) {
        if (arrow->IsVertical()) line += " vertical";
        line += " to=" + std::to_string(arrow->GetTargetColumn()) + "," + std::to_string(arrow->GetTargetRow());
    } else if (auto* toggle = dynamic_cast<CInstructionToggleElement*>(element)) {
        Add(line, "key", toggle->GetExplanationKey());
        Add(line, "number", toggle->GetExplanationNumber());
    } else if (auto* section = dynamic_cast<CSectionElement*>(element)) {
        Add(line, "name", section->GetName());
    } else if (auto* band = dynamic_cast<CPrintBandElement*>(element)) {
        // Anything other than PrintBandHeader is written as footer.
        line += band->GetBandKind() == PrintBandHeader ? " header" : " footer";
    } else if (auto* message = dynamic_cast<CMessageElement*>(element)) {
        line += " kind=" + std::to_string(message->GetKind());
        Add(line, "title", message->GetTitle());
        if (message->HasExplanationHint()) line += " hint";
        if (message->IsOnlyWhenEmpty()) line += " whenEmpty";
        Add(line, "conditions", message->GetConditionCount());
    } else if (auto* item = dynamic_cast<CActionItem*>(element)) {
        line += " event=" + std::to_string(item->GetEventCode()) + " action=" + std::to_string(item->GetActionCode());
        Add(line, "target", item->GetTarget());
        Add(line, "path", item->GetPath());
    }
    if (auto* task = dynamic_cast<CTaskEntry*>(element)) {
        Add(line, "screen", task->GetScreenName());
        // Tasks for the applicant carry no marker; the others get "partner".
        if (!task->IsApplicant()) line += " partner";
        if (task->IsSubTask()) line += " subtask";
        Add(line, "record", task->GetRecordPath());
        Add(line, "done", Binding(task->GetDoneField()));
    } else if (auto* row = dynamic_cast<CRowElement*>(element)) {
        Add(line, "kind", row->GetRowKind());
    }
    if (auto* group = dynamic_cast<CBoundGroupElement*>(element)) {
        Add(line, "condition", Binding(group->GetConditionReference()));
        Add(line, "source", Binding(group->GetSourceReference()));
    }
}

void DumpInto(std::string& out, CScreenElement* element, int depth) {
    // Two blanks per depth: the root starts at the margin and its children with two blanks.
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + DumpElement(element) + "\n";
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) DumpInto(out, child, depth + 1);
    }
    // A list shows only when it exists and has children; its heading sits one level below the
    // element and its items two.
    if (CMessageList* messages = element->FindMessageList(); messages && messages->GetChildCount() > 0) {
        out += std::string(static_cast<size_t>(depth + 1) * 2, ' ') + "messages\n";
        CPointerListIterator<CScreenElement> it(*messages->GetChildren());
        while (CScreenElement* child = it.Next()) DumpInto(out, child, depth + 2);
    }
    if (CEventList* events = element->FindEventList(); events && events->GetChildCount() > 0) {
        out += std::string(static_cast<size_t>(depth + 1) * 2, ' ') + "events\n";
        CPointerListIterator<CScreenElement> it(*events->GetChildren());
        while (CScreenElement* child = it.Next()) DumpInto(out, child, depth + 2);
    }
}

}  // namespace

std::string DumpElement(CScreenElement* element) {
    // Every line starts with the dynamic class name and the position, so an element at column 3,
    // row 5 gives "<class> 3,5".
    std::string line =
        ClassName(element) + " " + std::to_string(element->GetColumn()) + "," + std::to_string(element->GetRow());
    // Colour only when a kind is set, written as kind/value.
    if (element->GetColourKind() != ColourKindNone)
        line += " colour=" + std::to_string(element->GetColourKind()) + "/" + std::to_string(element->GetColourValue());
    if (CElementView* view = element->GetOwnView()) {
        const CSecretText* caption = view->GetKeptCaption();
        // A kept caption shows in double quotes only when present and not empty.
        if (caption && !caption->empty()) line += " \"" + std::string(*caption) + "\"";
    }
    // -1 is the skip value here, so an explanation index of 0 is still written.
    Add(line, "explain", element->GetExplanationIndex(false), -1);
    Add(line, "value", Binding(element->GetValueReference()));
    Add(line, "vis", Binding(element->GetVisibilityReference()));
    Add(line, "en", Binding(element->GetEnabledReference()));
    // Only whether a recalc reference exists is shown, not its path.
    if (element->GetRecalcReference()) line += " recalc";
    if (const std::string* label = element->GetOwnLabelText()) line += " label=\"" + *label + "\"";
    AddKind(line, element);
    return line;
}

std::string DumpTree(CScreenElement* element) {
    std::string out;
    // A null root gives an empty text.
    if (element) DumpInto(out, element, 0);
    return out;
}

}  // namespace screentest
