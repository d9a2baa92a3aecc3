// The citizen service number of a person or a child, with its eleven-test.
#pragma once

#include <string>
#include <string_view>

#include "core/node/data_node.h"

class CSoFi : public CDataNode {
    QV_NODE_CLASS(CSoFi, CDataNode)
public:
    QV_FIELD(sNr, StringField(9))

    // sNr in its dotted citizen-number form.
    virtual QV_RULE(TXTNr);
    // sNr is filled and was not changed in the open transaction.
    virtual QV_RULE(VISIsOpgeslagen);

    // A new sNr must be nine digits in a valid range whose check digit holds;
    // otherwise message 1000 is queued against the subject and it is refused.
    bool ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) override;
    virtual bool IsValidNumberRange(long long number);
    bool IsFilled() override;

protected:
    void CreateChildren() override;
};

// Nine digits whose integer value lies in a valid range and whose ninth
// digit equals 9*d1 + 8*d2 + ... + 2*d8 modulo 11.
bool IsValidSofiNumber(std::string_view text);

// The value's text, left-padded with "0" to 10 characters unless it is longer
// than 9 already; false for an empty value.
bool PadNumberTo10Digits(const CValue& value, std::string& out);
