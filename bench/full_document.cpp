/*
 * Builds the filled application once per process and reports why it could not. Prepare makes the
 * form environment and a document, then loads the amounts file the build put in <build>/out. Fill
 * writes the full application and then checks every child row. The result of Prepare is kept in a
 * static, so later calls answer it without preparing again. RefillFullDocument resets the document
 * and fills it again, and the amounts record loaded by Prepare stays in place for that.
 */
#include "full_document.h"

#include <filesystem>
#include <memory>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/files/amounts_record.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "form/form_environment.h"
#include "full_application.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChildRows = 10;

// The benchmark program lies in <build>/bench, the component files the
// build makes in <build>/out.
fs::path BuiltAmountsFile() {
    std::error_code error;
    // Reads the program's own path through the Linux /proc link. On failure it answers an empty
    // path, and the load then fails with that path in its message.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::path();
    return program.parent_path().parent_path() / "out" / "qv2008.bdr";
}

CValue Read(const std::string& path) {
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, -1, kind);
    CValue value;
    // An empty value means the path named no member, which CheckChildren treats the same as a rule
    // without a figure.
    if (node < 0 || member < 0) return value;
    return GetValue(value, node, member, false);
}

bool TakesPart(const std::string& path) {
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, -1, kind);
    // True only for a path that names a node rather than a member, and only while that node is
    // active.
    return node >= 0 && member < 0 && IsNodeActive(node);
}

// Every child row takes part, is in care and receives an allowance.
std::string CheckChildren() {
    for (int row = 0; row < kChildRows; ++row) {
        // For row 3 this gives "aangever.kinderen.regels(3)", and its care node is
        // "aangever.kinderen.regels(3).opvang".
        const std::string kind = "aangever.kinderen.regels(" + std::to_string(row) + ")";
        if (!TakesPart(kind) || !TakesPart(kind + ".opvang")) return kind + " takes no part";
        if (Read(kind + ".TotaalBerekendeKosten()").IsEmpty()) return kind + " has no childcare costs";
        if (Read(kind + ".Toeslag()").IsEmpty()) return kind + " has no allowance";
    }
    return std::string();
}

std::string Fill() {
    const std::vector<std::string> failed = FillFullApplication();
    // Only the count and the first failed field are reported, for example "2 fields not written,
    // first X".
    if (!failed.empty()) return std::to_string(failed.size()) + " fields not written, first " + failed[0];
    return CheckChildren();
}

std::string Prepare() {
    CProgramEnvironment* environment = CreateFormEnvironment();
    if (!environment->CreateDocument() || !environment->InitialiseDocument()) return "no document";

    // Kept for the process: the newest record is the one the rules read.
    static std::unique_ptr<CAmountsRecord> amounts;
    // The record lives until the process ends, so the rules can still read it after Prepare has
    // returned.
    amounts = std::make_unique<CAmountsRecord>();
    const fs::path file = BuiltAmountsFile();
    if (!amounts->Load(file.string(), environment->GetAmountsFile().GetDescriptionLine()))
        return "no amounts file at " + file.string() + " (build the target amounts_qv2008_bdr)";
    return Fill();
}

}  // namespace

const std::string& PrepareFullDocument() {
    // Prepares on the first call only; later calls answer the same text.
    static const std::string problem = Prepare();
    return problem;
}

bool PrepareFullDocument(benchmark::State& state) {
    const std::string& problem = PrepareFullDocument();
    if (problem.empty()) return true;
    state.SkipWithError(problem.c_str());
    return false;
}

bool RefillFullDocument() {
    // An empty text from Fill means every field was written and every child row passed its checks.
    return ResetCurrentDocument(true) && Fill().empty();
}
