// Writes the document the start-up measurement opens: the full application
// (ten children) saved in the data folder of the current HOME, and named as
// the last document in the program-data file, as the program itself would
// leave them.
//   qv_start_document <program folder>
// Prints the document's path.
#include <cstdio>
#include <string>
#include <vector>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "full_application.h"

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "qv_start_document: %s\n", why.c_str());
    StopEnvironment();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_start_document <program folder>\n");
        return 2;
    }
    SetEnvironmentFactory(&CreateFormEnvironment);
    if (!StartEnvironment(argv[1])) return Fail("the environment did not start in " + std::string(argv[1]));
    if (!GetEnvironment()->LoadAmountsAndInitialise()) return Fail("no amounts file or no document");

    const std::vector<std::string> failed = FillFullApplication();
    if (!failed.empty()) return Fail(std::to_string(failed.size()) + " fields not written, first " + failed[0]);

    CDocumentBase* document = GetCurrentDocument();
    if (!document || !document->MakeDefaultDocumentFileName()) return Fail("no document name");
    if (!document->Save()) return Fail("the document was not saved");
    if (!document->WriteLastDocument()) return Fail("the program-data file was not written");
    std::printf("%s\n", document->GetPath().c_str());
    StopEnvironment();
    return 0;
}
