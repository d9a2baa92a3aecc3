// Building the electronic message of the full application (ten children in
// care, both persons working, a PIN signer) from the shipped template: the
// template parsed, walked against the document and written, with the dump
// copy, as one send does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/archive/component_archive.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "full_document.h"
#include "submission/message_builder.h"

namespace {

namespace fs = std::filesystem;

// The template archive the build makes beside the program, in <build>/out.
std::string ShippedTemplate() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::string();
    const fs::path archivePath = program.parent_path().parent_path() / "out" / "qv2008.efr";
    CComponentArchive archive(archivePath.string(), "Edifact QV2008\r\n\x1a", 'R');
    size_t size = 0;
    const char* item = archive.IsOpen() ? archive.LoadItem("ediframe.txt", &size) : nullptr;
    std::string text = item ? std::string(item, size - 1) : std::string();
    if (item) archive.FreeItem();
    return text;
}

bool SetPin(const char* pin) {
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath("aangever.verzend.handtekening.sPin1", node, member, -1, kind);
    if (node < 0 || member < 0) return false;
    CValue value = CValue::OfKind(ValueKind::String);
    value.text = pin;
    CValue ignored;
    AccessValue(ignored, node, member, value, false);
    return true;
}

// Builds the message from the template once per iteration; answers the
// message's size (0 after a failed build, which skips the benchmark).
size_t TimeBuilds(benchmark::State& state, const std::string& templateText) {
    size_t bytes = 0;
    for (auto _ : state) {
        CBuiltMessage message;
        const MessageBuildError error = BuildMessageFromTemplate(templateText.c_str(), message);
        if (error != MessageBuildError::None) {
            state.SkipWithError(MessageBuildErrorText(error));
            return 0;
        }
        bytes = message.text.size();
        benchmark::DoNotOptimize(message.text.data());
    }
    return bytes;
}

void BM_BuildMessageTenChildren(benchmark::State& state) {
    if (!PrepareFullDocument(state)) return;
    const std::string templateText = ShippedTemplate();
    if (templateText.empty()) {
        state.SkipWithError("no template archive (build the target archive_qv2008_efr)");
        return;
    }
    if (!SetPin("73915")) {
        state.SkipWithError("no PIN field");
        return;
    }
    state.counters["message_bytes"] = static_cast<double>(TimeBuilds(state, templateText));
}
BENCHMARK(BM_BuildMessageTenChildren)->Unit(benchmark::kMillisecond);

// A container repeated by its count, each copy one fixed leaf: the output
// grows by one sibling per repetition.
void BM_BuildCountedContainer(benchmark::State& state) {
    const std::string count = std::to_string(state.range(0));
    const std::string templateText =
        "<m:T xmlns:m=\"urn:Upload_RVW_Service\" container=\"1\"><m:R container=\"1\" maxOccurs=\"" + count +
        "\"><A fixed=\"1\">x</A></m:R></m:T>";
    TimeBuilds(state, templateText);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildCountedContainer)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
