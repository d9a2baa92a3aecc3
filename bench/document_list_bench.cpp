// Filling the document manager's list for a folder of 200 documents: every
// file's header is read and the entries get their column texts.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/doc/document_base.h"
#include "core/env/document_list.h"
#include "full_document.h"

namespace {

namespace fs = std::filesystem;

// The folder holds 0.QVD to 199.QVD, and the benchmark checks that the list has exactly this many
// entries.
constexpr int kDocuments = 200;

// A folder of copies of the filled application, removed at the end.
class CDocumentFolder {
public:
    // The path stays empty unless the folder was made, the current document saved and every copy
    // made, so an empty Path() means there are no documents to list.
    CDocumentFolder() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/qv-list-bench-XXXXXX";
        if (!mkdtemp(&pattern[0])) return;
        const std::string folder = pattern + "/";
        // Saves whatever the current document is, so the document must be prepared before the
        // first folder is made.
        GetCurrentDocument()->SetDocumentPath(folder + "0.QVD");
        if (!GetCurrentDocument()->Save()) return;
        std::error_code error;
        // Stops at the first failed copy, which leaves the error set and the path empty.
        for (int i = 1; i < kDocuments && !error; ++i)
            fs::copy_file(folder + "0.QVD", folder + std::to_string(i) + ".QVD", error);
        if (!error) m_path = folder;
    }
    ~CDocumentFolder() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

void BM_FillDocumentList(benchmark::State& state) {
    if (!PrepareFullDocument(state)) return;
    // Static, so the folder is made once per process, on the first run and after
    // PrepareFullDocument has filled the document it copies.
    static CDocumentFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("no folder of documents");
        return;
    }
    CDocumentSort sort;
    // The sort is set once; every iteration applies it, so the timing covers reading, sorting and
    // every column text.
    sort.Click(DocumentColumnNames);
    for (auto _ : state) {
        std::vector<CDocumentEntry> entries = ReadDocumentEntries(folder.Path(), true);
        sort.Apply(entries);
        for (const CDocumentEntry& entry : entries)
            for (int column = DocumentColumnKind; column <= DocumentColumnStatus; ++column)
                benchmark::DoNotOptimize(DocumentColumnText(entry, column));
        if (entries.size() != static_cast<size_t>(kDocuments)) {
            state.SkipWithError("not every document was listed");
            return;
        }
    }
}
BENCHMARK(BM_FillDocumentList)->Unit(benchmark::kMillisecond);

}  // namespace
