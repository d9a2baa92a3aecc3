// The household screen "huishouden": twelve yes/no questions about spouse,
// co-residents and partner relations. Through the answer path they decide
// whether the applicant has an allowance partner. A shared container that
// hangs under the applicant.
#pragma once

#include "core/node/node.h"
#include "form/answer_path.h"

class CHuishouden : public CScherm {
    QV_NODE_CLASS(CHuishouden, CScherm)
public:
    QV_RULE(VISGeenToeslagpartner);
    QV_RULE(VISEchtgenootToeslagpartner);
    QV_RULE(VISHuisgenootToeslagpartner);
    QV_RULE(EDIHeeftEchtgenootPartner);
    QV_RULE(WRNGeenPartner);

    // The questions in creation order (answer-path indices 23 to 34).
    static constexpr int kQuestionCount = 12;
    CPathQuestion* Question(int i) const;

    CPathQuestion* HeeftEchtgenoot() const { return Question(0); }
    CPathQuestion* AndereBewoners() const { return Question(1); }
    CPathQuestion* FiscalePartner() const { return Question(2); }
    CPathQuestion* Samenlevingscontract() const { return Question(3); }
    CPathQuestion* SamenEenKind() const { return Question(4); }
    CPathQuestion* PartnerGeweest() const { return Question(5); }
    CPathQuestion* PartnerPensioenregeling() const { return Question(6); }
    CPathQuestion* MedeEigenaarWoning() const { return Question(7); }
    CPathQuestion* MeerderjarigeMedebewoners() const { return Question(8); }
    CPathQuestion* NaasteFamilieleden() const { return Question(9); }
    CPathQuestion* MeerdereMedebewoners() const { return Question(10); }
    CPathQuestion* AlleenNaasteFamilieleden() const { return Question(11); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CPathQuestion> m_questions[kQuestionCount];
};
