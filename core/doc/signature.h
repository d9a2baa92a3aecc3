// The signature of one signer: PIN twice, or DigiD user name and password.
// None of it is ever saved, and the fields' text wipes itself whenever it
// is replaced or goes; the signature type is one value for every
// signature node of the document. The base takes no part: the form's
// signature classes decide when a signature applies.
#pragma once

#include "core/node/data_node.h"

class CHandtekening : public CDataNode {
    QV_NODE_CLASS(CHandtekening, CDataNode)
public:
    QV_FIELD(sPin1, StringField(5))
    QV_FIELD(sPin2, StringField(5))
    QV_FIELD(sDigiDUID, StringField(38))
    QV_FIELD(sDigiDPWD, StringField(32))
    // "D" DigiD, "P" PIN; shared by every signature node.
    CValue& cHandtekeningType(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                              bool notify = false);

    // Empties both PINs; answers true.
    QV_RULE(ResetPin);
    QV_RULE(ViaDigiD);
    QV_RULE(ViaPin);
    QV_RULE(ERRPinOngelijk);
    QV_RULE(ERRPinTeKort);
    QV_RULE(ERRPinTeKortPin2);
    QV_RULE(WRNDigiDUidNietOK);
    QV_RULE(WRNDigiDPwdNietOK);
    virtual QV_RULE(ERRDigiDAccountsGelijk);

    bool IsActive() override;
    // Choosing the PIN shows its notice at once.
    void AfterMemberChange(MemberOperation member) override;

    // Empties the shared signature type: the state of a fresh process.
    static void ResetSharedForTesting();

protected:
    void CreateChildren() override;

private:
    bool TypeIs(char letter);
};
