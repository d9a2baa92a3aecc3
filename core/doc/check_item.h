// A selectable item (a check box of the form).
#pragma once

#include "core/node/data_node.h"

class CCheckItem : public CDataNode {
    QV_NODE_CLASS(CCheckItem, CDataNode)
public:
    QV_FIELD(bGeselecteerd, BooleanField())

    virtual QV_RULE(EDIGeselecteerdJ);

    // bGeselecteerd is true.
    bool IsSelected();
    // The parent takes part; cached for the pass.
    bool IsActive() override;

protected:
    void CreateChildren() override;
};
