// One entered amount.
#pragma once

#include "core/node/data_node.h"

class CAmountField : public CDataNode {
    QV_NODE_CLASS(CAmountField, CDataNode)
public:
    QV_FIELD(wBedrag, NumberField())

    // The parent takes part; cached for the pass.
    bool IsActive() override;

protected:
    void CreateChildren() override;
};
