// The keyed record file as the non-fiscal data file uses it.
#include "core/files/non_fiscal_data.h"
#include "core/files/record_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("12345678.PAS", data, size);
    std::string number;
    ReadNonFiscalRecord(path, &number);
    CRecordFile::Records records;
    CRecordFile::ReadRecords(path, kNonFiscalHeader, records);
    CRecordFile::WriteRecord(path, kNonFiscalHeader, 2, "Jansen");
    return 0;
}
