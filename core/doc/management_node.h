// The management choice of the document-manager screen.
#pragma once

#include "core/node/data_node.h"

class CBeheer : public CDataNode {
    QV_NODE_CLASS(CBeheer, CDataNode)
public:
    // "M", "V" or "Z": which management function the screen action runs.
    QV_FIELD(keuze, CharField())

    QV_RULE(VISVia);

protected:
    void CreateChildren() override;
};
