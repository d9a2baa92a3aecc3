// The non-fiscal data file: per citizen service number up to fifteen
// personal items that a later application of the same person can take over.
// It is a keyed record file named after the number, kept two folders above
// the data folder, or found in the legacy folder of earlier years.
#pragma once

#include <string>

// What the non-fiscal data file asks of the document and the program. The
// document root implements it.
class CNonFiscalDataOwner {
public:
    virtual ~CNonFiscalDataOwner();

    // False for the build variants that keep no non-fiscal data file.
    virtual bool UsesNonFiscalDataFile() = 0;
    // Default text of the current person's citizen service number.
    virtual std::string CurrentPersonNumberText() = 0;
    // The data folder, ending with "/".
    virtual std::string DataFolder() = 0;
    // Items 1..15; item 1 is the citizen service number.
    virtual void SetNonFiscalItem(int item, const std::string& value) = 0;
    virtual std::string GetNonFiscalItem(int item) = 0;
};

// Item 1 is the citizen service number; items 2..15 are the product's.
constexpr int kPersonNumberItem = 1;
constexpr int kNonFiscalItemCount = 15;
constexpr size_t kMaxNonFiscalItem = 35;
extern const char kNonFiscalHeader[];  // "Niet-fiscale data", CR, LF, 26

// The current person's file name: the number cut to 8 characters plus
// ".PAS". False when that part is not all digits.
bool NonFiscalFileName(CNonFiscalDataOwner& owner, std::string& name);

// Reads the items of the file at path, or, with an empty path, of the
// current person's file (beside the data folders, else in the legacy
// folder; nothing without a data folder). The file is read once; its
// record 1 must be the current person's number.
bool ReadNonFiscalData(CNonFiscalDataOwner& owner, const std::string& path);

// Puts every non-empty item into the current person's file, keeping the
// file's other records, with a single replace of the whole file: a failure
// leaves the old file as it was. True without writing for the variants
// that keep none; false without a data folder.
bool SaveNonFiscalData(CNonFiscalDataOwner& owner);

// Whether the file is a valid non-fiscal data file; its record 1 (the
// citizen service number) goes to number when asked.
bool ReadNonFiscalRecord(const std::string& path, std::string* number = nullptr);
