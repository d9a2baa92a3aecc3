// A birth date. Only the year may be known: day 0 and month 0 then stand for
// 1 July of that year.
#pragma once

#include "core/node/data_node.h"

class CGeboorte : public CDataNode {
    QV_NODE_CLASS(CGeboorte, CDataNode)
public:
    QV_FIELD(dGeboorte, DateField(false, true))

    // The birth date to compute with.
    virtual QV_RULE(Geboorte);
    // Only the year was given.
    virtual QV_RULE(WRNGeboortedatum0000);

    bool IsFilled() override;

protected:
    void CreateChildren() override;
};
