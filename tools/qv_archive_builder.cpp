// Builds a component archive from a folder of sources:
//   qv_archive_builder --output <file> --header <description> [--from <folder>]
// The description is the header line without its end ("Meldingen QV2008").
// Without --from the archive holds no items.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/archive_builder/archive_build.h"
#include "tools/archive_builder/archive_sources.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: qv_archive_builder --output <file> --header <description> [--from <folder>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output, description, folder;
    for (int i = 1; i < argc; ++i) {
        std::string* target = nullptr;
        if (std::strcmp(argv[i], "--output") == 0)
            target = &output;
        else if (std::strcmp(argv[i], "--header") == 0)
            target = &description;
        else if (std::strcmp(argv[i], "--from") == 0)
            target = &folder;
        if (target == nullptr || i + 1 == argc) return Usage();
        *target = argv[++i];
    }
    if (output.empty() || description.empty()) return Usage();

    std::vector<ArchiveItemSource> items;
    std::string error;
    if ((!folder.empty() && !ReadArchiveSources(folder, items, error)) ||
        !BuildComponentArchive(output, ArchiveHeaderName(description), items, error)) {
        std::fprintf(stderr, "qv_archive_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
