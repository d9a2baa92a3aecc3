// Turns the readable picture sources into BMP files:
//   qv_picture_builder --output <folder> <source>...
// Each source "<name>.pic" becomes "<folder>/<name>.bmp". Every source is
// read before anything is written, so a faulty one (reported as
// "<file>:<line>: <reason>") leaves the folder as it was. BMP files in the
// folder that no source gives any more are removed.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/picture_builder/bmp_writer.h"
#include "tools/picture_builder/picture_source.h"

namespace fs = std::filesystem;

namespace {

// Holds one picture in memory, its target path and encoded BMP bytes, until every source has been
// parsed.
struct BuiltPicture {
    fs::path output;
    std::string bytes;
};

int Usage() {
    std::fprintf(stderr, "usage: qv_picture_builder --output <folder> <source>...\n");
    return 2;
}

// Returns false when the file cannot be opened or a read fails. An empty file gives empty text and
// true.
bool ReadWholeFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The target name comes from the source's stem, and the source's own folder is dropped.
// "art/logo.pic" with folder "out" gives "out/logo.bmp", so two sources with the same stem in
// different folders collide, and main reports that.
bool Build(const fs::path& source, const fs::path& folder, BuiltPicture& built, std::string& error) {
    std::string text;
    if (!ReadWholeFile(source, text)) {
        error = source.string() + ": cannot be read";
        return false;
    }
    Picture picture;
    PictureSourceError fault;
    if (!ParsePictureSource(text, picture, fault)) {
        error = source.string() + ":" + std::to_string(fault.line) + ": " + fault.reason;
        return false;
    }
    built.output = folder / (source.stem().string() + ".bmp");
    built.bytes = EncodeBmp(picture);
    return true;
}

// Writes beside the target and renames over it only when complete.
bool WriteFile(const fs::path& path, const std::string& bytes, std::string& error) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // flush surfaces a write failure before the rename, so an incomplete file never replaces
        // the target.
        if (!out.flush()) {
            error = temporary.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code failure;
    // fs::rename replaces an existing target file.
    fs::rename(temporary, path, failure);
    if (failure) {
        error = path.string() + ": " + failure.message();
        return false;
    }
    return true;
}

// Errors are collected in failure and then ignored, so a folder that cannot be listed, or a file
// that cannot be removed, does not fail the build.
void RemoveStalePictures(const fs::path& folder, const std::set<fs::path>& current) {
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        if (entry.path().extension() == ".bmp" && !current.count(entry.path())) fs::remove(entry.path(), failure);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // "--output <folder>" must come first, followed by the sources. With no sources at all,
    // nothing is written and every BMP file in the folder is removed.
    if (argc < 3 || std::strcmp(argv[1], "--output") != 0) return Usage();
    const fs::path folder = argv[2];

    std::vector<BuiltPicture> pictures;
    std::set<fs::path> outputs;
    std::string error;
    for (int i = 3; i < argc; ++i) {
        BuiltPicture built;
        if (!Build(argv[i], folder, built, error)) {
            std::fprintf(stderr, "qv_picture_builder: %s\n", error.c_str());
            return 1;
        }
        // Outputs are compared as exact paths built from the same folder, so a duplicate stem is
        // caught here before anything is written.
        if (!outputs.insert(built.output).second) {
            std::fprintf(stderr, "qv_picture_builder: %s: a second source gives %s\n", argv[i],
                         built.output.filename().c_str());
            return 1;
        }
        pictures.push_back(std::move(built));
    }

    std::error_code failure;
    // Errors from creating the folder are ignored here. A folder that cannot be made then shows up
    // as a write failure.
    fs::create_directories(folder, failure);
    for (const BuiltPicture& picture : pictures) {
        if (!WriteFile(picture.output, picture.bytes, error)) {
            std::fprintf(stderr, "qv_picture_builder: %s\n", error.c_str());
            return 1;
        }
    }
    // Stale BMP files are removed only after every write has succeeded, so a failed run never
    // deletes a picture.
    RemoveStalePictures(folder, outputs);
    return 0;
}
