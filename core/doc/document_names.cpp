/*
 * Turns a citizen service number into a document name and a data-folder path, and tells bare names
 * from paths with a folder.
 */
#include "core/doc/document_names.h"

#include "core/value/value.h"

std::string DocumentFileNameFor(std::string_view number, std::string_view extension) {
    if (!IsAllDigits(number)) return std::string();
    std::string name(number.substr(0, kDocumentNameDigits));
    name.append(extension.data(), extension.size());
    return name;
}

std::string DocumentPathFor(std::string_view dataFolder, std::string_view number, std::string_view extension) {
    const std::string name = DocumentFileNameFor(number, extension);
    if (name.empty() || dataFolder.empty()) return std::string();
    std::string path(dataFolder);
    // A '/' is added only when missing: "/d" and "/d/" both give "/d/12345678.QVD".
    if (path.back() != '/') path += '/';
    return path + name;
}

bool HasFolderPart(std::string_view path) {
    return path.find('/') != std::string_view::npos;
}
