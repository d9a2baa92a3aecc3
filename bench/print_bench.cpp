// Printing the full ten-children application with the product's two print
// layouts, as the build put them into qv2008.pfr (with the screens they
// include from qv2008.scr): composed into pages for the preview, and
// written to a text file. The GUI system is the tests' recording fake, so
// the figures are the layouts', the parser's, the elements' and the page
// composer's share of a print; the toolkit's drawing comes on top.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/archive/component_archive.h"
#include "core/env/template_link.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "full_document.h"
#include "screens/element_container_link.h"
#include "screens/printing/print_document.h"
#include "screens/printing/print_job.h"
#include "screens/templates/text_template.h"
#include "support/fake_gui_system.h"
#include "tools/archive_builder/archive_build.h"

namespace {

namespace fs = std::filesystem;

const char* const kLayouts[] = {"aangifte.PRT", "bereken.PRT"};

// The print layouts and the screens of the built archives, served to the
// print job; messages come from the environment.
class BuiltPrintItems : public CTextServices {
public:
    BuiltPrintItems() : m_previous(SetTextServices(this)) {
        std::error_code error;
        const fs::path out = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "out";
        Read(out / "qv2008.scr", "Schermen QV2008", "SCR");
        Read(out / "qv2008.pfr", "Print QV2008", "PRT");
    }
    ~BuiltPrintItems() override { SetTextServices(m_previous); }
    BuiltPrintItems(const BuiltPrintItems&) = delete;
    BuiltPrintItems& operator=(const BuiltPrintItems&) = delete;

    bool Has(const std::string& section, const std::string& item) const {
        return m_items.count(section + ":" + item) > 0;
    }
    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override {
        std::string name = itemName ? itemName : "";
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto found = m_items.find(std::string(sectionId ? sectionId : "") + ":" + name);
        if (found == m_items.end()) return false;
        text = found->second;
        return true;
    }
    const char* MessageText(int number, bool* found) override {
        return m_previous ? m_previous->MessageText(number, found) : "";
    }

private:
    void Read(const fs::path& path, const std::string& description, const std::string& section) {
        CComponentArchive archive(path.string(), ArchiveHeaderName(description), 'R');
        for (int i = 0; archive.IsOpen() && i < archive.GetEntryCount(); ++i) {
            const CArchiveEntry* entry = archive.GetEntry(i);
            size_t size = 0;
            const char* text = entry && !entry->IsUnused() ? archive.LoadItem(entry->name, &size) : nullptr;
            if (text) m_items[section + ":" + entry->name].assign(text, size > 0 ? size - 1 : 0);
        }
    }

    CTextServices* m_previous;
    std::map<std::string, std::string> m_items;
};

// What a print needs around it while a benchmark runs: the recording GUI
// system, the screens' link (the progress dialog opens through it), the
// template engine for the "@@" markers, and the built items.
class PrintSetting {
public:
    PrintSetting() : m_previousLink(RegisterTextTemplates()) { GetTemplateLink()->CreateContext(); }
    ~PrintSetting() {
        ResetTextTemplatesForTesting();
        SetTemplateLink(m_previousLink);
        ResetMessageQueue();
    }
    PrintSetting(const PrintSetting&) = delete;
    PrintSetting& operator=(const PrintSetting&) = delete;

    // Why a print cannot run; empty when it can.
    std::string Problem(const std::string& layout) const {
        if (!m_documentProblem.empty()) return m_documentProblem;
        // Whatever the start-up queued is not the print's.
        ResetMessageQueue();
        std::string name = layout;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!m_items.Has("PRT", name)) return name + " is not in the built qv2008.pfr (build archive_qv2008_pfr)";
        return std::string();
    }

    // Runs the print; false when it did not succeed.
    bool Print(const std::string& layout, const std::string& fileName, bool preview) {
        CPrintJob job;
        const bool ran = job.Run(layout, false, fileName, preview);
        return ran && !job.GetDocument()->IsCancelled() && PendingMessageCount() == 0;
    }

    FakeGuiSystem& Gui() { return m_gui; }

private:
    CTemplateLink* m_previousLink;
    // The environment's start registers its own text services: the built
    // items go in front of them afterwards.
    const std::string m_documentProblem = PrepareFullDocument();
    FakeGuiSystem m_gui;
    CElementScreenLink m_link;
    BuiltPrintItems m_items;
};

void BM_PrintPreview(benchmark::State& state) {
    const std::string layout = kLayouts[state.range(0)];
    state.SetLabel(layout);
    PrintSetting setting;
    const std::string problem = setting.Problem(layout);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    size_t pages = 0;
    for (auto _ : state) {
        if (!setting.Print(layout, "", true)) {
            state.SkipWithError("the print did not succeed");
            return;
        }
        state.PauseTiming();
        pages = setting.Gui().PrintPages().size();
        // The fake keeps every control it made: start each print afresh.
        setting.Gui().Reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintPreview)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_PrintTextFile(benchmark::State& state) {
    const std::string layout = kLayouts[state.range(0)];
    state.SetLabel(layout);
    PrintSetting setting;
    const std::string problem = setting.Problem(layout);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    char folder[] = "/tmp/qv_print_bench.XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(folder) + "/afdruk.txt";
    size_t lines = 0;
    for (auto _ : state) {
        if (!setting.Print(layout, path, false)) {
            state.SkipWithError("the print did not succeed");
            break;
        }
        state.PauseTiming();
        std::ifstream in(path);
        lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        // No overwrite question in the next round.
        unlink(path.c_str());
        setting.Gui().Reset();
        state.ResumeTiming();
    }
    rmdir(folder);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_PrintTextFile)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
