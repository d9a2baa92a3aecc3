// The display choices of the "SETTINGS" screen: read from the windowing
// layer when the screen opens, handed back to it when the screen is accepted.
#pragma once

#include "core/node/data_node.h"
#include "core/node/node_array.h"

class CSchermVullendVergroten : public CDataNode {
    QV_NODE_CLASS(CSchermVullendVergroten, CDataNode)
public:
    QV_FIELD(bSchalen, BooleanField())

protected:
    void CreateChildren() override;
};

class CSettings : public CDataNode {
    QV_NODE_CLASS(CSettings, CDataNode)
public:
    QV_FIELD(bKleuren, BooleanField())
    QV_FIELD(bBraille, BooleanField())
    QV_FIELD(bTooltip, BooleanField())

    // Reads the four settings from the windowing layer; answers true.
    QV_RULE(ACTInit);
    // Hands the four settings to the windowing layer and keeps what it
    // answers; answers true.
    QV_RULE(ACTOkay);
    QV_RULE(VISBraille);

    CSchermVullendVergroten* Scaling() const { return m_schermVullendVergroten.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CSchermVullendVergroten> m_schermVullendVergroten;
};
