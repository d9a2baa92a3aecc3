// A question answered "J" (yes) or "N" (no). Rules that read an answer ask
// IsYes or IsNo: an inactive or unanswered question is neither.
#pragma once

#include "core/node/data_node.h"

class CYesNoQuestion : public CDataNode {
    QV_NODE_CLASS(CYesNoQuestion, CDataNode)
public:
    QV_FIELD(cAntwoord, CharField())

    virtual QV_RULE(EDIAntwoordJ);
    virtual QV_RULE(EDIAntwoordN);
    virtual QV_RULE(XMLAntwoordJ);
    virtual QV_RULE(XMLAntwoordN);
    virtual QV_RULE(XMLAntwoordJN);
    virtual QV_RULE(XMLAntwoordNotJN);
    QV_RULE(VISAntwoordJ);
    QV_RULE(VISAntwoordN);

    // Cached for the calculation pass.
    bool IsYes();
    bool IsNo();

    // Answered yes or no.
    bool IsFilled() override;
    // A new answer of an active question reaches OnAnswerChanged.
    void AfterMemberChange(MemberOperation member) override;

protected:
    // Derived questions react to a new answer here.
    virtual void OnAnswerChanged();
    void CreateChildren() override;

private:
    bool AnswerIs(char letter);
};
