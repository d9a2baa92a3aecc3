/*
 * Reads and writes the per-person non-fiscal data file through CRecordFile, storing items 1 to 15
 * as records keyed by item number. The file name comes from the current person's number, and the
 * file sits two folders above the owner's data folder, with the legacy folder as a fallback when
 * reading. A read is accepted only when its record 1 matches the current person's number, and only
 * then are items passed to the owner.
 */
#include "core/files/non_fiscal_data.h"

#include "core/files/file_io.h"
#include "core/files/record_file.h"
#include "core/value/value.h"
#include "platform/legacy_folder.h"

#include <map>
#include <utility>

const char kNonFiscalHeader[] = "Niet-fiscale data\r\n\x1a";

namespace {

constexpr size_t kNumberInName = 8;
constexpr const char* kExtension = ".PAS";
// The file lives two folders above the data folder.
constexpr const char* kUpFromDataFolder = "../../";

bool SamePerson(const std::string& stored, const std::string& current) {
    // Empty numbers never match, and both sides are compared as numbers rather than as text.
    if (stored.empty() || current.empty()) return false;
    return ValueEquals(CValue::FromTextAs(ValueKind::Number, stored), CValue::FromTextAs(ValueKind::Number, current));
}

std::string CutItem(std::string value) {
    if (value.size() > kMaxNonFiscalItem) value.resize(kMaxNonFiscalItem);
    return value;
}

// The current person's file beside the data folders. Without a data folder
// there is none: the path would otherwise be relative to the working folder.
bool OwnFilePath(CNonFiscalDataOwner& owner, std::string& name, std::string& file) {
    file.clear();
    const std::string dataFolder = owner.DataFolder();
    if (dataFolder.empty() || !NonFiscalFileName(owner, name)) return false;
    // Example: data folder "/d/2/" and number "12345678" give "/d/2/../../12345678.PAS".
    file = dataFolder + kUpFromDataFolder + name;
    return true;
}

// The items of a file's records; of a key found twice the last one counts.
std::map<int, std::string> ItemsOf(CRecordFile::Records records) {
    std::map<int, std::string> items;
    for (auto& [key, value] : records) {
        // Keys outside 1..15 are dropped; the map then orders items by number.
        if (key >= kPersonNumberItem && key <= kNonFiscalItemCount) items[key] = std::move(value);
    }
    return items;
}

}  // namespace

CNonFiscalDataOwner::~CNonFiscalDataOwner() = default;

bool NonFiscalFileName(CNonFiscalDataOwner& owner, std::string& name) {
    // Example: number "123456789" becomes "12345678", then "12345678.PAS".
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
        std::string name;
        // Only the own-file route asks UsesNonFiscalDataFile; an explicit path is read in any
        // variant.
        if (!owner.UsesNonFiscalDataFile() || !OwnFilePath(owner, name, file)) return false;
        // The legacy folder is tried only when the own file is missing, not when it exists but
        // fails to read.
        if (!PathExists(file)) {
            const std::string legacy = LegacyFolder();
            if (legacy.empty()) return false;
            file = legacy + name;
        }
    }
    if (!PathExists(file)) return false;

    CRecordFile::Records records;
    if (!CRecordFile::ReadRecords(file, kNonFiscalHeader, records)) return false;
    const std::map<int, std::string> items = ItemsOf(std::move(records));
    const auto number = items.find(kPersonNumberItem);
    if (number == items.end() || !SamePerson(number->second, owner.CurrentPersonNumberText())) return false;

    for (const auto& [item, value] : items) {
        // Empty items are not set, so the owner keeps its current value for them.
        if (!value.empty()) owner.SetNonFiscalItem(item, CutItem(value));
    }
    return true;
}

bool SaveNonFiscalData(CNonFiscalDataOwner& owner) {
    if (!owner.UsesNonFiscalDataFile()) return true;
    std::string name, file;
    if (!OwnFilePath(owner, name, file)) return false;

    CRecordFile::Records written;
    for (int item = kPersonNumberItem; item <= kNonFiscalItemCount; ++item) {
        std::string value = CutItem(owner.GetNonFiscalItem(item));
        if (!value.empty()) written.emplace_back(item, std::move(value));
    }
    // With no items at all nothing is written and no file is created.
    if (written.empty()) return true;
    // Records of items not written now keep their place.
    return CRecordFile::PutRecords(file, kNonFiscalHeader, written);
}

bool ReadNonFiscalRecord(const std::string& path, std::string* number) {
    std::string value;
    const bool valid = CRecordFile::ReadRecord(path, kNonFiscalHeader, 1, value);
    // On an invalid file number is cleared rather than left as it was.
    if (number) *number = valid ? value : std::string();
    return valid;
}
