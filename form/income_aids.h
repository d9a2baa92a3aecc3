// The calculation aids of the income screen. Each aid offers a detailed
// block and a single input amount; the input takes part only while the
// block's total is empty, and the aid's total adds both.
//
// - income tax ("inkomstenbelasting"): aggregate income, change and foreign
//   amount from the tax assessment;
// - annual statements ("jaaropgave"): up to five employer statements plus a
//   change;
// - payslips ("loonstrook"): up to five payslips, each (wage + change) per
//   period times the number of periods plus holiday pay and other amounts.
#pragma once

#include "core/doc/row_list.h"
#include "core/node/node.h"

// An aid: a detailed block and a single input amount.
class CIncomeAid : public CDataNode {
public:
    // The detailed block's total (empty when the block is inactive).
    virtual CValue& BlockTotal(CValue& result) = 0;
};

// The single amount input of an aid: active while its aid is and the aid's
// block total is empty, so filling the block makes a typed amount drop out.
class CAidInput : public CDataNode {
    QV_NODE_CLASS(CAidInput, CDataNode)
public:
    QV_FIELD(wBedrag, NumberField())

    bool IsActive() override;

protected:
    void CreateChildren() override {}
};

// ---- income tax -------------------------------------------------------

class CInkomstenbelastingBlok : public CDataNode {
    QV_NODE_CLASS(CInkomstenbelastingBlok, CDataNode)
public:
    QV_FIELD(wVerzamelinkomen, NumberField())
    QV_FIELD(wVerandering, NumberField())
    QV_FIELD(wBuitenland, NumberField())
    QV_RULE(Totaal);

protected:
    void CreateChildren() override {}
};

class CInkomstenbelastingInvoer : public CAidInput {};

class CInkomstenbelasting : public CIncomeAid {
    QV_NODE_CLASS(CInkomstenbelasting, CIncomeAid)
public:
    QV_RULE(Totaal);

    bool IsActive() override;
    CValue& BlockTotal(CValue& result) override;

    CInkomstenbelastingBlok* Blok() const { return m_blok.At(0); }
    CInkomstenbelastingInvoer* Invoer() const { return m_invoer.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CInkomstenbelastingBlok> m_blok;
    CNodeArrayOf<CInkomstenbelastingInvoer> m_invoer;
};

// ---- annual statements ------------------------------------------------

class CJaaropgaveRegel : public CRow {
    QV_NODE_CLASS(CJaaropgaveRegel, CRow)
public:
    QV_FIELD(wBedrag, NumberField())

    bool IsComplete() override;
    bool IsEmpty() override;
    bool IsActive() override;
};

class CJaaropgaveBlok : public CRowList {
    QV_NODE_CLASS(CJaaropgaveBlok, CRowList)
public:
    static constexpr int kRows = 5;

    CJaaropgaveBlok();

    QV_FIELD(wVerandering, NumberField())
    QV_RULE(Totaal);

    CJaaropgaveRegel* Regel(int i) const { return static_cast<CJaaropgaveRegel*>(Row(i)); }

protected:
    void CreateChildren() override;
};

class CJaaropgaveInvoer : public CAidInput {};

class CJaaropgave : public CIncomeAid {
    QV_NODE_CLASS(CJaaropgave, CIncomeAid)
public:
    QV_RULE(Totaal);

    bool IsActive() override;
    CValue& BlockTotal(CValue& result) override;

    CJaaropgaveBlok* Blok() const { return m_blok.At(0); }
    CJaaropgaveInvoer* Invoer() const { return m_invoer.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CJaaropgaveBlok> m_blok;
    CNodeArrayOf<CJaaropgaveInvoer> m_invoer;
};

// ---- payslips ---------------------------------------------------------

class CLoonstrookRegel : public CRow {
    QV_NODE_CLASS(CLoonstrookRegel, CRow)
public:
    QV_FIELD(wLoon, NumberField())
    QV_FIELD(wVerandering, NumberField())
    QV_FIELD(cMaanden, CharField())
    QV_FIELD(wVakantiegeld, NumberField())
    QV_FIELD(wOverig, NumberField())
    QV_RULE(MaandInkomen);
    QV_RULE(MaandInkomens);
    QV_RULE(Totaal);
    QV_RULE(ERRMaandenNietGevuld);

    // Pay periods of a code: "1"-"9" are 1 to 9, "A"-"D" 10 to 13, anything
    // else 0.
    static int PeriodsOf(char code);

    void SetDefaults() override;
    bool IsComplete() override;
    bool IsEmpty() override;
    bool IsActive() override;
};

class CLoonstrookBlok : public CRowList {
    QV_NODE_CLASS(CLoonstrookBlok, CRowList)
public:
    static constexpr int kRows = 5;

    CLoonstrookBlok();

    QV_RULE(Totaal);

    CLoonstrookRegel* Regel(int i) const { return static_cast<CLoonstrookRegel*>(Row(i)); }

protected:
    void CreateChildren() override;
};

class CLoonstrookInvoer : public CAidInput {};

class CLoonstrook : public CIncomeAid {
    QV_NODE_CLASS(CLoonstrook, CIncomeAid)
public:
    QV_RULE(Totaal);

    bool IsActive() override;
    CValue& BlockTotal(CValue& result) override;

    CLoonstrookBlok* Blok() const { return m_blok.At(0); }
    CLoonstrookInvoer* Invoer() const { return m_invoer.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CLoonstrookBlok> m_blok;
    CNodeArrayOf<CLoonstrookInvoer> m_invoer;
};
