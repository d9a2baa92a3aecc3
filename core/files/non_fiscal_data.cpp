#include "core/files/non_fiscal_data.h"

#include "core/files/file_io.h"
#include "core/files/record_file.h"
#include "core/value/value.h"
#include "platform/legacy_folder.h"

const char kNonFiscalHeader[] = "Niet-fiscale data\r\n\x1a";

namespace {

constexpr size_t kNumberInName = 8;
constexpr const char* kExtension = ".PAS";
// The file lives two folders above the data folder.
constexpr const char* kUpFromDataFolder = "../../";

bool SamePerson(const std::string& stored, const std::string& current) {
    if (stored.empty() || current.empty()) return false;
    return ValueEquals(CValue::FromTextAs(ValueKind::Number, stored), CValue::FromTextAs(ValueKind::Number, current));
}

std::string CutItem(std::string value) {
    if (value.size() > kMaxNonFiscalItem) value.resize(kMaxNonFiscalItem);
    return value;
}

}  // namespace

CNonFiscalDataOwner::~CNonFiscalDataOwner() = default;

bool NonFiscalFileName(CNonFiscalDataOwner& owner, std::string& name) {
    name = owner.CurrentPersonNumberText().substr(0, kNumberInName);
    // Only digits may become part of a file name.
    if (!IsAllDigits(name)) {
        name.clear();
        return false;
    }
    name += kExtension;
    return true;
}

bool ReadNonFiscalData(CNonFiscalDataOwner& owner, const std::string& path) {
    std::string file = path;
    if (file.empty()) {
        if (!owner.UsesNonFiscalDataFile()) return false;
        std::string name;
        if (!NonFiscalFileName(owner, name)) return false;
        file = owner.DataFolder() + kUpFromDataFolder + name;
        if (!PathExists(file)) {
            const std::string legacy = LegacyFolder();
            if (legacy.empty()) return false;
            file = legacy + name;
        }
    }
    if (!PathExists(file)) return false;

    std::string number;
    if (!CRecordFile::ReadRecord(file, kNonFiscalHeader, 1, number) ||
        !SamePerson(number, owner.CurrentPersonNumberText()))
        return false;

    for (int item = 1; item <= kNonFiscalItemCount; ++item) {
        std::string value;
        const bool valid = CRecordFile::ReadRecord(file, kNonFiscalHeader, item, value);
        if (valid && !value.empty()) owner.SetNonFiscalItem(item, CutItem(std::move(value)));
        if (!valid && item <= 8) return false;
    }
    return true;
}

bool LoadNonFiscalData(CNonFiscalDataOwner& owner, const std::string& path) {
    return ReadNonFiscalData(owner, path);
}

bool WriteNonFiscalData(CNonFiscalDataOwner& owner) {
    if (!owner.UsesNonFiscalDataFile()) return true;
    std::string name;
    if (!NonFiscalFileName(owner, name)) return false;
    const std::string file = owner.DataFolder() + kUpFromDataFolder + name;
    for (int item = 1; item <= kNonFiscalItemCount; ++item) {
        const std::string value = CutItem(owner.GetNonFiscalItem(item));
        if (!value.empty() && !CRecordFile::WriteRecord(file, kNonFiscalHeader, item, value)) return false;
    }
    return true;
}

bool SaveNonFiscalData(CNonFiscalDataOwner& owner) {
    return WriteNonFiscalData(owner);
}

bool ReadNonFiscalRecord(const std::string& path, std::string* number) {
    std::string value;
    const bool valid = CRecordFile::ReadRecord(path, kNonFiscalHeader, 1, value);
    if (number) *number = valid ? value : std::string();
    return valid;
}
