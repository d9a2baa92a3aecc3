// The work screen "werkInkomen" of each person: benefit, target-group
// situations, employment, profit, work in the partner's business and
// self-insurance. Its answer to the answer path is "J" when the person
// works or belongs to a target group, "N" otherwise.
#pragma once

#include "core/doc/check_item.h"
#include "core/node/node.h"
#include "form/answer_path.h"

// The last target-group situation: offered only to persons born in the
// year seventeen years before the program year or later.
class CBijstandEnOpleiding : public CCheckItem {
public:
    bool IsActive() override;
};

// The eight target-group situations.
class CSituatie : public CPathNode {
    QV_NODE_CLASS(CSituatie, CPathNode)
public:
    QV_RULE(ERRNietBeantwoord);

    static constexpr int kItemCount = 8;

    // At least one situation is selected.
    bool IsFilled() override;
    // The person's birth date while the node is active; else the empty Date.
    CValue BirthDate();

    CCheckItem* Item(int i) const;
    CCheckItem* BijstandEnWerk() const { return Item(0); }
    CCheckItem* BijstandOfUitkering() const { return Item(1); }
    CCheckItem* Arbeidsongeschikt() const { return Item(2); }
    CCheckItem* GeregistreerdCWI() const { return Item(3); }
    CCheckItem* Student() const { return Item(4); }
    CBijstandEnOpleiding* BijstandEnOpleiding() const { return m_bijstandEnOpleiding.At(0); }
    CCheckItem* Kunstenaar() const { return Item(6); }
    CCheckItem* Nieuwkomer() const { return Item(7); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CCheckItem> m_bijstandEnWerk;
    CNodeArrayOf<CCheckItem> m_bijstandOfUitkering;
    CNodeArrayOf<CCheckItem> m_arbeidsongeschikt;
    CNodeArrayOf<CCheckItem> m_geregistreerdCWI;
    CNodeArrayOf<CCheckItem> m_student;
    CNodeArrayOf<CBijstandEnOpleiding> m_bijstandEnOpleiding;
    CNodeArrayOf<CCheckItem> m_kunstenaar;
    CNodeArrayOf<CCheckItem> m_nieuwkomer;
};

// Was a benefit paid: asked whenever the work screen takes part.
class CUitkeringBetaald : public CPathQuestion {
public:
    bool IsActive() override;
};

class CWerkInkomen : public CPathNode {
    QV_NODE_CLASS(CWerkInkomen, CPathNode)
public:
    QV_RULE(Werkt);
    QV_RULE(BehoortTotDoelgroep);
    QV_RULE(WerktOfBehoortTotDoelgroep);
    QV_RULE(EDIDienstbetrekkingJ);
    QV_RULE(EDIDoelgroepDienstbetrekkingJ);
    QV_RULE(EDIWinstOfRowJ);
    QV_RULE(EDIDoelgroepWinstOfRowJ);
    QV_RULE(EDIWerktMeeJ);
    QV_RULE(EDIWerktMeeN);
    QV_RULE(EDIDoelgroepWerktMeeJ);
    QV_RULE(EDIDoelgroepWerktMeeN);
    QV_RULE(TXTIndienVanToepassing);
    QV_RULE(ERRInconsistentieWerk);

    // Every active child is answered.
    bool IsFilled() override;
    // 'X' when inactive; once filled 'J' (works or target group) or 'N';
    // else the empty Char.
    CValue& Value(CValue& result) override;
    // In a change request, the person's work was answered as unchanged.
    bool WorkUnchanged();

    // The predicates as plain truths.
    bool WorksOrInTargetGroup();
    bool InTargetGroup();

    CUitkeringBetaald* UitkeringBetaald() const { return m_uitkeringBetaald.At(0); }
    CSituatie* Situatie() const { return m_situatie.At(0); }
    CPathQuestion* Dienstbetrekking() const { return m_dienstbetrekking.At(0); }
    CPathQuestion* Winst() const { return m_winst.At(0); }
    CPathQuestion* OndernemingPartner() const { return m_ondernemingPartner.At(0); }
    CPathQuestion* EigenrisicoDrager() const { return m_eigenrisicoDrager.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CUitkeringBetaald> m_uitkeringBetaald;
    CNodeArrayOf<CSituatie> m_situatie;
    CNodeArrayOf<CPathQuestion> m_dienstbetrekking;
    CNodeArrayOf<CPathQuestion> m_winst;
    CNodeArrayOf<CPathQuestion> m_ondernemingPartner;
    CNodeArrayOf<CPathQuestion> m_eigenrisicoDrager;
};
