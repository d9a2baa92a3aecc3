// The overview screen ("overzicht"): the household's combined test income
// and the allowance summed over the children, shown before signing.
#pragma once

#include "core/node/data_node.h"

class COverzicht : public CDataNode {
    QV_NODE_CLASS(COverzicht, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())
    QV_RULE(Toeslag);
    QV_RULE(Toetsingsinkomen);
    QV_RULE(VISToetsingsinkomen);
    QV_RULE(VISBerekening);

    bool IsActive() override;

protected:
    void CreateChildren() override;
};
