// The income screen "inkomen" of each person: the yearly income total from
// the tax assessment, or from the annual statements and payslips plus
// foreign income. The total is the test income ("toetsingsinkomen") from
// which the allowance is computed.
#pragma once

#include "core/doc/amount_field.h"
#include "core/doc/yes_no_question.h"
#include "core/node/node.h"
#include "form/answer_path.h"
#include "form/income_aids.h"

// Income from abroad (offered with the statement and payslip aids).
class CBuitenland : public CAmountField {
public:
    bool IsActive() override;
};

// The test income: the person's income total, checked against the year's
// bounds.
class CToetsingsinkomen : public CDataNode {
    QV_NODE_CLASS(CToetsingsinkomen, CDataNode)
public:
    QV_RULE(Totaal);
    QV_RULE(ERRToetsingsinkomenNietGevuld);
    QV_RULE(ERRTeVeelOfTeWeinig);

    bool IsActive() override;

protected:
    void CreateChildren() override {}
};

// The income threshold: never takes part in this product.
class CDrempel : public CDataNode {
    QV_NODE_CLASS(CDrempel, CDataNode)
public:
    QV_RULE(Bedrag);

    bool IsActive() override { return false; }

protected:
    void CreateChildren() override {}
};

class CInkomen : public CPathNode {
    QV_NODE_CLASS(CInkomen, CPathNode)
public:
    QV_RULE(Totaal);
    QV_RULE(WRNMeerDan1RekenhulpGevuld);
    QV_RULE(TXTVoorAftrek);

    bool IsFilled() override;

    // Is an income-tax return filed every year.
    CYesNoQuestion* JaarlijksAangifte() const { return m_jaarlijksAangifte.At(0); }
    CInkomstenbelasting* Inkomstenbelasting() const { return m_inkomstenbelasting.At(0); }
    CJaaropgave* Jaaropgave() const { return m_jaaropgave.At(0); }
    CLoonstrook* Loonstrook() const { return m_loonstrook.At(0); }
    CBuitenland* Buitenland() const { return m_buitenland.At(0); }
    CToetsingsinkomen* Toetsingsinkomen() const { return m_toetsingsinkomen.At(0); }
    CDrempel* Drempel() const { return m_drempel.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CYesNoQuestion> m_jaarlijksAangifte;
    CNodeArrayOf<CInkomstenbelasting> m_inkomstenbelasting;
    CNodeArrayOf<CJaaropgave> m_jaaropgave;
    CNodeArrayOf<CLoonstrook> m_loonstrook;
    CNodeArrayOf<CBuitenland> m_buitenland;
    CNodeArrayOf<CToetsingsinkomen> m_toetsingsinkomen;
    CNodeArrayOf<CDrempel> m_drempel;
};
