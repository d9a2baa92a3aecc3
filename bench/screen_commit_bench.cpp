// One commit on the children's screen: a typed first name stored through
// its input element into the full document, the recalculation pass that
// marks every rule-bound display stale, the page's reset and validation
// that read every value, visibility and enabled state again, and the
// messages that validation raises. No toolkit: the views keep their
// captions themselves, so this is the screens' and the document's share.
#include <benchmark/benchmark.h>

#include "child_screen.h"
#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "full_document.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_message.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/script/parser.h"

namespace {

const char kTypedField[] = "aangever.kinderen.regels(3).sVoornaam";

// The element bound to node and member, in display order.
CScreenElement* FindBound(CScreenElement* element, int node, int member) {
    const CFieldReference* reference = element->GetValueReference();
    if (reference && reference->GetNode() == node && reference->GetMember() == member) return element;
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next())
            if (CScreenElement* found = FindBound(child, node, member)) return found;
    }
    return nullptr;
}

// Rule-bound elements whose view is marked stale (fresh: read since).
int CountRuleDisplays(CScreenElement* element, bool stale) {
    int count = 0;
    if (element->IsBoundToRule() && element->GetOwnView() && element->GetOwnView()->IsCaptionStale() == stale) ++count;
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) count += CountRuleDisplays(child, stale);
    }
    return count;
}

std::string ReadText(int node, int member) {
    CValue value;
    GetValue(value, node, member, false);
    std::string text;
    value.Format(nullptr, text);
    return text;
}

void BM_CommitOnChildScreen(benchmark::State& state) {
    if (!PrepareFullDocument(state)) return;
    BenchContainer container;
    BenchPage& page = container.Page();
    CRegistryScope registry(&page.GetRegistry());
    if (!ParseScript(kChildScreen, &page, true)) {
        state.SkipWithError(GetLastScriptError().text.c_str());
        return;
    }
    page.CreateControls();
    page.Reset();
    bool hasBinding = false;
    page.Validate(&hasBinding, nullptr);

    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(kTypedField, node, member, -1, kind);
    auto* input = dynamic_cast<CInputElement*>(FindBound(&page, node, member));
    if (!input) {
        state.SkipWithError("no input bound to the typed field");
        return;
    }
    const std::string original = ReadText(node, member);
    // The road once without the page's validation: the recalculation pass
    // alone must have marked every rule-bound display.
    const int ruleDisplays = CountRuleDisplays(&page, false);
    if (!input->StoreThroughReference("Cor", false) || CountRuleDisplays(&page, true) != ruleDisplays) {
        state.SkipWithError("the recalculation pass left rule-bound displays unmarked");
        return;
    }
    page.Reset();
    page.Validate(&hasBinding, nullptr);

    const int previousMode = SetMessageMode(1);
    CChangeJournal::BeginTransaction();

    const char* const names[] = {"Anna", "Bram"};
    int turn = 0;
    int raised = 0;
    int freshDisplays = 0;
    for (auto _ : state) {
        const char* typed = names[turn++ & 1];
        // The control holds the typed text; the view's commit stores it.
        input->GetOwnView()->SetCaption(typed);
        if (!input->StoreText()) {
            state.SkipWithError("the typed name was refused");
            break;
        }
        page.RaiseMessages();
        raised = PendingMessageCount();
        DiscardMessages();
        state.PauseTiming();
        freshDisplays = CountRuleDisplays(&page, false);
        const bool stored = ReadText(node, member) == typed;
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("the typed name did not reach the document");
            break;
        }
    }
    CChangeJournal::EndTransaction(false);
    SetMessageMode(previousMode);
    if (ReadText(node, member) != original) RefillFullDocument();
    state.counters["fresh_rule_displays"] = freshDisplays;
    state.counters["raised"] = raised;
}
BENCHMARK(BM_CommitOnChildScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
