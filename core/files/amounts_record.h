// The year's amounts and income brackets: one fixed 1232-byte record read
// from the amounts file (header text ended by 26, the plain record, its
// CRC-32 as 4 raw little-endian bytes; no key byte, no scrambling).
//
// Record layout, little-endian, fields back to back: int32 lowest and
// highest test income and the threshold amount; double maximum hourly rates
// for day care and out-of-school care; 59 brackets of 20 bytes (int32 income
// limit, double first-child and other-child percentage); double top
// percentages for the first and other children; double factor for
// contributions not received.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CAmountsRecord {
public:
    static constexpr size_t kSize = 1232;
    static constexpr int kBracketCount = 59;
    // At most this much header text is read.
    static constexpr size_t kMaxHeader = 39;

    // The newest record constructed is the current one until it goes.
    CAmountsRecord();
    ~CAmountsRecord();
    CAmountsRecord(const CAmountsRecord&) = delete;
    CAmountsRecord& operator=(const CAmountsRecord&) = delete;

    static CAmountsRecord* Current();

    // Reads the file at path; its header must begin with the description
    // line (ending with CR, LF and 26). Answers whether the record is valid.
    bool Load(const std::string& path, const std::string& descriptionLine);
    // The record and its CRC from bytes[offset...]: valid when all 1236
    // bytes are there and the CRC of the record matches. An invalid record
    // leaves the held one unchanged.
    bool ReadAndCheck(const std::string& bytes, size_t offset);

    // The amounts file holding this record under the header text.
    std::string FileBytes(const std::string& header) const;
    const std::array<uint8_t, kSize>& Bytes() const { return m_bytes; }

    int32_t MinTestIncome() const { return Int(0); }
    int32_t MaxTestIncome() const { return Int(4); }
    int32_t ThresholdAmount() const { return Int(8); }
    double MaxHourlyRateDayCare() const { return Real(12); }
    double MaxHourlyRateOutOfSchool() const { return Real(20); }
    // Bracket i of 0..58; an index outside answers 0.
    int32_t BracketLimit(int i) const;
    double BracketFirstChild(int i) const;
    double BracketOtherChild(int i) const;
    double TopPercentageFirstChild() const { return Real(1208); }
    double TopPercentageOtherChild() const { return Real(1216); }
    double UncoveredContributionFactor() const { return Real(1224); }

    // For the builder of the amounts file and for tests.
    void SetMinTestIncome(int32_t v) { SetInt(0, v); }
    void SetMaxTestIncome(int32_t v) { SetInt(4, v); }
    void SetThresholdAmount(int32_t v) { SetInt(8, v); }
    void SetMaxHourlyRateDayCare(double v) { SetReal(12, v); }
    void SetMaxHourlyRateOutOfSchool(double v) { SetReal(20, v); }
    void SetBracket(int i, int32_t limit, double firstChild, double otherChild);
    void SetTopPercentageFirstChild(double v) { SetReal(1208, v); }
    void SetTopPercentageOtherChild(double v) { SetReal(1216, v); }
    void SetUncoveredContributionFactor(double v) { SetReal(1224, v); }

private:
    int32_t Int(size_t offset) const;
    double Real(size_t offset) const;
    void SetInt(size_t offset, int32_t value);
    void SetReal(size_t offset, double value);

    std::array<uint8_t, kSize> m_bytes{};
};
