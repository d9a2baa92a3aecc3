// The product's own task screens, as the build put them into qv2008.scr,
// on the full ten-children document: opening each one (parse with its
// record, elements and views made, the first reset and validation), and
// one commit of a typed amount with its recalculation on the largest of
// them. No toolkit: the views keep their captions themselves, so these are
// the screens' and the document's share of what a person waits for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "child_screen.h"
#include "core/archive/component_archive.h"
#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "full_document.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_message.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"
#include "screens/script/parser.h"
#include "tools/archive_builder/archive_build.h"

namespace {

namespace fs = std::filesystem;

// The task screens with the record each task opens them on.
struct TaskScreen {
    const char* name;
    const char* record;
};
const TaskScreen kTaskScreens[] = {
    {"GAATDOEN", "aangever.gaatDoen"},  {"PERSOON", "aangever"},
    {"WIJZIG", "aangever.wijzig"},      {"AANGEVER", "aangever"},
    {"HUISHDN", "aangever.huishouden"}, {"PARTNER", "partner"},
    {"VKIND", "aangever.kinderen"},     {"KIND", "aangever.kinderen.regels(3)"},
    {"REKENING", "aangever.rekening"},  {"INTMED", "aangever.tussenpersoon"},
    {"OVERZCHT", "aangever.overzicht"}, {"VERZEND", "aangever.verzend"},
};

// The largest screens a person types amounts on (most elements: the
// partner's, then a child's), each with an amount typed there and the two
// texts typed in turn.
struct TypedAmount {
    const char* screen;
    const char* record;
    const char* path;
    const char* typed[2];
    double stored[2];
};
const TypedAmount kTypedAmounts[] = {
    {"PARTNER", "partner", "partner.inkomen.inkomstenbelasting.invoer.wBedrag", {"31250", "29800"}, {31250, 29800}},
    {"KIND",
     "aangever.kinderen.regels(3)",
     "aangever.kinderen.regels(3).opvang.kindercentrum.details.wUurtarief",
     {"6,35", "7,10"},
     {6.35, 7.10}},
};

// The screens section of the built archive, served to the parser (the
// screens' #include reads through it); messages come from the environment.
class BuiltScreens : public CTextServices {
public:
    BuiltScreens() : m_previous(SetTextServices(this)) {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        const fs::path path = program.parent_path().parent_path() / "out" / "qv2008.scr";
        CComponentArchive archive(path.string(), ArchiveHeaderName("Schermen QV2008"), 'R');
        for (int i = 0; archive.IsOpen() && i < archive.GetEntryCount(); ++i) {
            const CArchiveEntry* entry = archive.GetEntry(i);
            size_t size = 0;
            const char* text = entry && !entry->IsUnused() ? archive.LoadItem(entry->name, &size) : nullptr;
            if (text) m_items[entry->name].assign(text, size > 0 ? size - 1 : 0);
        }
    }
    ~BuiltScreens() override { SetTextServices(m_previous); }
    BuiltScreens(const BuiltScreens&) = delete;
    BuiltScreens& operator=(const BuiltScreens&) = delete;

    const std::string* Screen(const std::string& name) const {
        auto found = m_items.find(name + ".SCR");
        return found == m_items.end() ? nullptr : &found->second;
    }
    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override {
        auto found = m_items.find(itemName);
        if (std::string(sectionId) != "SCR" || found == m_items.end()) return false;
        text = found->second;
        return true;
    }
    const char* MessageText(int number, bool* found) override {
        return m_previous ? m_previous->MessageText(number, found) : "";
    }

private:
    CTextServices* m_previous;
    std::map<std::string, std::string> m_items;
};

int CountElements(CScreenElement* element) {
    int count = 1;
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) count += CountElements(child);
    }
    return count;
}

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

// Opens the screen in the container's page as a task does; false with the
// reason in problem.
bool OpenScreen(BenchContainer& container, const BuiltScreens& screens, const char* name, const char* record,
                std::string& problem) {
    const std::string* text = screens.Screen(name);
    if (!text) {
        problem = std::string(name) + ".SCR is not in the built archive (build archive_qv2008_scr)";
        return false;
    }
    BenchPage& page = container.Page();
    CFieldRegistry* previous = SetCurrentRegistry(&page.GetRegistry());
    page.SelectRecord(record);
    const bool parsed = ParseScript(text->c_str(), &page, true);
    SetCurrentRegistry(previous);
    if (!parsed) {
        problem = std::string(name) + ": " + GetLastScriptError().text;
        return false;
    }
    previous = SetCurrentRegistry(&page.GetRegistry());
    page.CreateControls();
    page.Reset();
    bool hasBinding = false;
    page.Validate(&hasBinding, nullptr);
    SetCurrentRegistry(previous);
    return true;
}

void BM_OpenTaskScreen(benchmark::State& state) {
    const TaskScreen& screen = kTaskScreens[state.range(0)];
    state.SetLabel(screen.name);
    if (!PrepareFullDocument(state)) return;
    BuiltScreens screens;
    int elements = 0;
    for (auto _ : state) {
        BenchContainer container;
        std::string failure;
        if (!OpenScreen(container, screens, screen.name, screen.record, failure)) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.PauseTiming();
        elements = CountElements(&container.Page());
        DiscardMessages();
        state.ResumeTiming();
    }
    state.counters["elements"] = elements;
}
BENCHMARK(BM_OpenTaskScreen)->DenseRange(0, std::size(kTaskScreens) - 1)->Unit(benchmark::kMicrosecond);

// A typed amount committed on one of the largest screens: stored through
// its input element into the full document, the recalculation pass, the
// page's reset and validation and the messages that raises, and the task
// list's states asked again.
void BM_CommitAmountOnLargestScreen(benchmark::State& state) {
    const TypedAmount& amount = kTypedAmounts[state.range(0)];
    state.SetLabel(amount.screen);
    if (!PrepareFullDocument(state)) return;
    BuiltScreens screens;
    BenchContainer container;
    std::string failure;
    if (!OpenScreen(container, screens, amount.screen, amount.record, failure)) {
        state.SkipWithError(failure.c_str());
        return;
    }
    // The task list asks its brackets and done marks again after every
    // change, the take-over task's folder search among them.
    BenchPage menu;
    const std::string* menuText = screens.Screen("MENU");
    CFieldRegistry* previous = SetCurrentRegistry(&menu.GetRegistry());
    if (!menuText || !ParseScript(menuText->c_str(), &menu, false)) {
        SetCurrentRegistry(previous);
        state.SkipWithError("the task list does not parse");
        return;
    }
    menu.CreateControls();
    SetCurrentRegistry(previous);
    BenchPage& page = container.Page();
    previous = SetCurrentRegistry(&page.GetRegistry());
    int node = -1, member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(amount.path, node, member, -1, kind);
    auto* input = dynamic_cast<CInputElement*>(FindBound(&page, node, member));
    if (!input || !input->GetOwnView()) {
        SetCurrentRegistry(previous);
        state.SkipWithError("the amount is not on the screen");
        return;
    }
    const int previousMode = SetMessageMode(1);
    CChangeJournal::BeginTransaction();
    const char* const* typed = amount.typed;
    const double* stored = amount.stored;
    int turn = 0;
    for (auto _ : state) {
        const int which = turn++ & 1;
        input->GetOwnView()->SetCaption(typed[which]);
        if (!input->StoreText()) {
            state.SkipWithError("the typed amount was refused");
            break;
        }
        page.RaiseMessages();
        SetCurrentRegistry(&menu.GetRegistry());
        menu.Reset();
        bool hasBinding = false;
        menu.Validate(&hasBinding, nullptr);
        SetCurrentRegistry(&page.GetRegistry());
        DiscardMessages();
        state.PauseTiming();
        CValue value;
        GetValue(value, node, member, false);
        const bool reached = value.number > stored[which] - 0.001 && value.number < stored[which] + 0.001;
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the typed amount did not reach the document");
            break;
        }
    }
    CChangeJournal::EndTransaction(false);
    SetMessageMode(previousMode);
    SetCurrentRegistry(previous);
    state.counters["elements"] = CountElements(&page);
}
BENCHMARK(BM_CommitAmountOnLargestScreen)->DenseRange(0, std::size(kTypedAmounts) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
