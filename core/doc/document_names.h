// File names of documents made from a citizen service number. The number
// comes from typed input or from a file, so it only names a file when it is
// all digits; the name lies in the data folder whatever it holds.
#pragma once

#include <string>
#include <string_view>

// Characters of the number that name a document file.
constexpr size_t kDocumentNameDigits = 8;

// The number's first 8 characters plus the extension ("12345678.QVD");
// empty unless the number is a non-empty run of digits.
std::string DocumentFileNameFor(std::string_view number, std::string_view extension);
// The data folder (ending with "/") in front of that name; empty when the
// number names no file or there is no data folder.
std::string DocumentPathFor(std::string_view dataFolder, std::string_view number, std::string_view extension);
// Whether a path names a folder as well as a file.
bool HasFolderPart(std::string_view path);
