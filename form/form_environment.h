// The product's environment: it fills in every product constant at
// start-up, answers the product questions of the generic environment and
// creates the root document with the calculation cache.
#pragma once

#include <string>

#include "core/env/environment.h"

class CFormEnvironment : public CProgramEnvironment {
public:
    // Slots of the calculation cache. A fully filled document (two persons,
    // ten children in care) caches close to 800 rule results; once the slots
    // run out every further rule is computed on each read, which makes a
    // recalculation many times slower. Twice that need leaves room.
    static constexpr int kCalcCacheSlots = 1600;

    // Colours, then constants, then the document kinds.
    CFormEnvironment();
    ~CFormEnvironment() override;

    bool IsBrailleSupported() const override;
    // Variant "QEQV".
    bool IsProfileFolderVariant() const override;
    // Variant "QXQV": signing by PIN only.
    bool IsNoDigiDVariant() const override;
    bool IsDigiDAvailable() const override;
    // The product's component files; missingFile names the first one
    // missing.
    bool CheckComponentFiles(std::string& missingFile) override;
    // After 31 March of the year after the program year.
    bool IsSendPeriodOver() const override;
    bool IsViaMode() const override;
    bool SendDocument() override;
    // Every cached rule is computed anew.
    void ReloadScreens() override;
    // The done-reset table: snapshots when a screen loads, the later done
    // marks cleared when it is accepted.
    void PrepareScreenTable(const std::string& screenName) override;
    void StoreScreenTable(const std::string& screenName) override;
    // Registers the static containers, allocates the root document, then
    // creates the calculation cache.
    bool CreateDocument() override;
    bool CheckBeforeDiscard() override;
    bool HandleProductAction(int actionCode) override;
    char GetManagementChoice() override;

    // Loaded from the amounts file on the first request; none after a
    // failed load (a later request tries again).
    CAmountsRecord* GetAmountsRecord() override;
    using CProgramEnvironment::FreeAmountsRecord;
};

// Allocates the product's environment, which makes itself the singleton.
CProgramEnvironment* CreateFormEnvironment();
