// The allowance per child: the basic allowance from the income brackets,
// the supplement when no partner takes part and the supplement for
// contributions the parents did not receive, with the arithmetic helpers
// that the amount rules share.
#pragma once

#include "core/node/data_node.h"
#include "core/node/node_array.h"
#include "core/value/value.h"

class CKind;

// Amount arithmetic of the form's rules.
// Half away from zero to 8 decimals, then to 2: every "rounded" amount.
void RoundAmount(CValue& value);
// Half away from zero to 8 decimals, then to `decimals`.
void RoundAmountTo(CValue& value, int decimals);
// A result below 0 becomes the Number 0; an empty value stays empty.
void FloorAtZero(CValue& value);
// The value multiplied or divided by a plain Number built from `factor`.
CValue MultiplyByNumber(const CValue& value, double factor);
CValue DivideByNumber(const CValue& value, double divisor);

// The income brackets as 60 rows {limit, first-child factor, other-child
// factor}: rows 0..58 from the amounts record, row 59 the top factors above
// every income. Built from the current amounts record on the first lookup
// and kept (the record does not change while the program runs).
constexpr int kPercentageRows = 60;
enum PercentageColumn { kBracketLimit = 0, kFirstChildFactor = 1, kOtherChildFactor = 2 };
// 0 outside the table or when there is no amounts record yet.
double GetPercentageCell(int row, int column);
// Forgets the built table, so that the next lookup reads the record again.
void ResetPercentageBracketsForTesting();

// Basic allowance: the counted costs times the bracket factor.
class CBasis : public CDataNode {
    QV_NODE_CLASS(CBasis, CDataNode)
public:
    QV_RULE(Percentage);
    QV_RULE(Toeslag);

    // The child has counted costs and the applicant has a right to the
    // allowance; cached.
    bool IsActive() override;

protected:
    void CreateChildren() override;

private:
    CKind* Kind() const;
};

// One sixth of the costs when no partner takes part.
class CBasisOntbrekendePartner : public CDataNode {
    QV_NODE_CLASS(CBasisOntbrekendePartner, CDataNode)
public:
    QV_RULE(Toeslag);

    bool IsActive() override;

protected:
    void CreateChildren() override;

private:
    CKind* Kind() const;
};

class CNietOntvangenBijdragen;

// What one person received from the municipality or the benefits agency,
// counted up to one sixth of the child's costs.
class CBijdragenVan : public CDataNode {
    QV_NODE_CLASS(CBijdragenVan, CDataNode)
public:
    QV_RULE(VanGemeenteOfUWV);

    // The person works and belongs to a target group; cached.
    bool IsActive() override;

protected:
    void CreateChildren() override;
    virtual bool IsPartner() const = 0;

private:
    CKind* Kind() const;
};

class CBijdragenVanAangever : public CBijdragenVan {
    QV_NODE_CLASS(CBijdragenVanAangever, CBijdragenVan)
protected:
    bool IsPartner() const override { return false; }
};

class CBijdragenVanPartner : public CBijdragenVan {
    QV_NODE_CLASS(CBijdragenVanPartner, CBijdragenVan)
protected:
    bool IsPartner() const override { return true; }
};

// Supplement for the share of the costs that the contributions should have
// covered but did not.
class CNietOntvangenBijdragen : public CDataNode {
    QV_NODE_CLASS(CNietOntvangenBijdragen, CDataNode)
public:
    QV_RULE(VISSpecificatie);
    QV_RULE(VISTeWeinig);
    QV_RULE(TotaalBijdragen);
    QV_RULE(BijdragenVerschil);
    QV_RULE(MinimaalBijdrageTekort);
    QV_RULE(Toeslag);
    QV_RULE(EvenredigDeelTotaalkostenKinderopvang);
    QV_RULE(txtDeel);

    // The basic allowance applies and the applicant or the partner works;
    // cached.
    bool IsActive() override;

    CBijdragenVan* BijdragenVanAangever() const { return m_bijdragenVanAangever.At(0); }
    CBijdragenVan* BijdragenVanPartner() const { return m_bijdragenVanPartner.At(0); }
    CKind* Kind() const;

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CBijdragenVanAangever> m_bijdragenVanAangever;
    CNodeArrayOf<CBijdragenVanPartner> m_bijdragenVanPartner;
};
