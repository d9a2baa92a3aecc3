/*
 * Supplies the file tests with a per-test scratch folder, raw byte and permission helpers, a
 * scoped file size limit that makes writes fail part-way, a fake document owner, and a separate
 * encoder and decoder of the scrambled record format. The fake owner reads names and numbers from
 * the field tree and records each hook it gets, so tests can check what the document file asked
 * for. EncodeTextFile builds the bytes a saved file is compared with, and DecodeTextFile splits a
 * saved file back into records.
 */
#include "file_test_support.h"

#include "file_test_tree.h"

#include "core/util/crc_scramble.h"
#include "support/scratch_folder.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include <filesystem>

namespace filetest {

namespace {

void RemoveTree(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    // A failed removal is reported as a test failure instead of throwing, so the destructor that
    // calls this never throws.
    if (error) ADD_FAILURE() << "could not remove " << path << ": " << error.message();
}

}  // namespace

TempFolder::TempFolder() : m_path(MakeTestScratchFolder("files")) {}

TempFolder::~TempFolder() {
    ::chmod(m_path.c_str(), 0700);
    RemoveTree(m_path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file leaves the stream failed and gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int ModeOf(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return -1;
    // Only permission bits are kept: a regular file at 0100600 gives 0600.
    return static_cast<int>(info.st_mode & 07777);
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "no file size limit to set";
    // Only the soft limit changes; the hard limit is passed back as it was.
    m_savedCurrent = limit.rlim_cur;
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "file size limit not set";
}

FileSizeLimit::~FileSizeLimit() {
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_savedCurrent;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_savedHandler);
}

std::string CFakeOwner::PersonNameText(bool partner) {
    return filetree::ReadText(partner ? "partner.sNaam" : "aangever.sNaam");
}

std::string CFakeOwner::PersonNumberText(bool partner) {
    return filetree::ReadText(partner ? "partner.sNr" : "aangever.sNr");
}

bool CFakeOwner::TakesForeignFile(int32_t year, int32_t codeWord) {
    foreignAsked.emplace_back(year, codeWord);
    return takeForeign;
}

void CFakeOwner::ReadForeignRecord(const std::string& p, const std::string& value) {
    foreignRecords.emplace_back(p, value);
}

bool CFakeOwner::MatchDocumentKind(const std::string& header, int32_t& year, int32_t& codeWord) {
    // Any other header returns false and leaves year and codeWord untouched.
    if (header == kHeader2008)
        year = 2008;
    else if (header == kHeader2007)
        year = 2007;
    else
        return false;
    codeWord = kCodeWord;
    return true;
}

std::string CFakeOwner::GetNonFiscalItem(int item) {
    const auto found = items.find(item);
    // find is used so that asking for an unknown item adds no empty entry to the map.
    return found == items.end() ? std::string() : found->second;
}

std::string EncodeTextFile(const std::string& header, uint8_t key, const Records& records, bool rawCrc) {
    // The terminator is a scrambled TAB, so the decoder can compare stored bytes directly.
    const char terminator = static_cast<char>(ScrambleByte('\t', key));
    std::string bytes = header;
    bytes += static_cast<char>(key);
    uint32_t crc = 0;
    auto piece = [&](const std::string& text, bool counted) {
        for (const char c : text) {
            const uint8_t stored = ScrambleByte(static_cast<uint8_t>(c), key);
            // The CRC covers the scrambled key and value bytes, never the terminators.
            if (counted) crc = Crc32Step(crc, stored);
            bytes += static_cast<char>(stored);
        }
        bytes += terminator;
    };
    for (const auto& record : records) {
        piece(record.first, true);
        piece(record.second, true);
    }
    const uint32_t total = crc;
    // The end record is not counted in the CRC.
    piece("32767", false);
    // Cast to signed, so a CRC of 0x80000000 is written as "-2147483648".
    piece(std::to_string(static_cast<int32_t>(total)), false);
    if (rawCrc) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((total >> shift) & 0xFF);
    }
    return bytes;
}

bool DecodeTextFile(const std::string& bytes, DecodedTextFile& out) {
    // The header ends at the first 0x1A, and a key byte must follow it.
    const size_t headerEnd = bytes.find('\x1a');
    if (headerEnd == std::string::npos || headerEnd + 1 >= bytes.size()) return false;
    out = DecodedTextFile();
    out.header = bytes.substr(0, headerEnd + 1);
    out.key = static_cast<uint8_t>(bytes[headerEnd + 1]);
    const char terminator = static_cast<char>(ScrambleByte('\t', out.key));
    size_t pos = headerEnd + 2;
    auto piece = [&](std::string& text) {
        text.clear();
        for (; pos < bytes.size(); ++pos) {
            if (bytes[pos] == terminator) {
                ++pos;
                return true;
            }
            text += static_cast<char>(UnscrambleByte(static_cast<uint8_t>(bytes[pos]), out.key));
        }
        return false;
    };
    for (;;) {
        std::string key, value;
        // A file that ends inside a key or value fails, leaving out partly filled.
        if (!piece(key) || !piece(value)) return false;
        out.records.emplace_back(key, value);
        // Nothing after the end record is parsed; it is only counted in trailingBytes.
        if (key == "32767") break;
    }
    out.trailingBytes = bytes.size() - pos;
    return true;
}

}  // namespace filetest
