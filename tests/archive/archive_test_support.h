// Helpers of the archive tests: scratch folders, file bytes, and a failure
// handler that records instead of ending the test program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/archive_builder/archive_sources.h"

// A fresh empty folder per test, ending with "/".
std::string MakeScratchFolder();

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);

// Builds an archive with the real builder; fails the test on an error.
void BuildArchive(const std::string& path, const std::string& headerName, const std::vector<ArchiveItemSource>& items);

// Rewrites the directory block of archive bytes through edit, keeping its
// key and giving it a matching CRC, so that only the edit is wrong.
struct RawEntry {
    uint8_t name[40];
    uint32_t reservedSize;
    uint32_t offset;
};
void EditDirectory(std::vector<uint8_t>& archive, const std::function<void(std::vector<RawEntry>&)>& edit);

// Installs a recording failure handler for the duration of each test.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string folder;
    std::vector<std::string> failures;  // paths reported as corrupt
};
