// Saving and loading the fully filled application: the save writes every
// filled saved field into a new file that replaces the old one; the load
// empties the tree, as opening a document does, and stores every record of
// the file again. The load's yardstick follows it: a plain read of the same
// file's bytes.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/doc/document_base.h"
#include "core/files/file_io.h"
#include "full_document.h"

namespace {

namespace fs = std::filesystem;

// One scratch folder for the process, removed at its end.
class CScratchFolder {
public:
    CScratchFolder() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/qv-bench-XXXXXX";
        if (mkdtemp(&pattern[0])) m_path = pattern;
    }
    ~CScratchFolder() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The document's file in the scratch folder; empty when it has none.
const std::string& DocumentPath() {
    static CScratchFolder folder;
    static const std::string path = folder.Path().empty() ? std::string() : folder.Path() + "/12345678.QVD";
    return path;
}

// The filled document, named after its file; false after SkipWithError.
bool Prepare(benchmark::State& state) {
    if (!PrepareFullDocument(state)) return false;
    if (DocumentPath().empty()) {
        state.SkipWithError("no scratch folder");
        return false;
    }
    GetCurrentDocument()->SetDocumentPath(DocumentPath());
    return true;
}

// The filled document saved in its file; false after SkipWithError.
bool PrepareSaved(benchmark::State& state) {
    if (!Prepare(state)) return false;
    if (!GetCurrentDocument()->Save()) {
        state.SkipWithError("the document was not saved");
        return false;
    }
    return true;
}

void BM_SaveDocument(benchmark::State& state) {
    if (!Prepare(state)) return;
    CDocumentBase* document = GetCurrentDocument();
    for (auto _ : state) {
        if (!document->Save()) {
            state.SkipWithError("the document was not saved");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(DocumentPath()));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

void BM_LoadDocument(benchmark::State& state) {
    if (!PrepareSaved(state)) return;
    CDocumentBase* document = GetCurrentDocument();
    for (auto _ : state) {
        ResetCurrentDocument(false);
        DocumentFileError error = DocumentFileError::None;
        if (!document->Load(DocumentPath(), error)) {
            state.SkipWithError("the document was not loaded");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(DocumentPath()));
    // The load left out the fields that are never saved; the other
    // benchmarks work on the document as filled.
    if (!RefillFullDocument()) state.SkipWithError("the document could not be filled again");
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMicrosecond);

// The yardstick of the load: the same bytes read, nothing stored.
void BM_ReadDocumentBytes(benchmark::State& state) {
    if (!PrepareSaved(state)) return;
    std::string bytes;
    for (auto _ : state) {
        if (!ReadWholeFile(DocumentPath(), bytes)) {
            state.SkipWithError("the file was not read");
            return;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadDocumentBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
