// A small document for the screens' tests: a root with an applicant, a
// partner who takes part only when the root says so, two children per
// person, a field that refuses negative amounts and rules that read fields.
// Input errors of the model go to the message queue as "melding <n>".
#pragma once

#include <memory>
#include <string>

#include "core/env/template_link.h"
#include "core/node/node.h"
#include "support/test_product_environment.h"

namespace screentest {

class CScrChild : public CDataNode {
    QV_NODE_CLASS(CScrChild, CDataNode)
public:
    QV_FIELD(sNaam, StringField(10))
    QV_FIELD(iLeeftijd, NumberField(0, false))

protected:
    void CreateChildren() override {}
};

class CScrPerson : public CDataNode {
    QV_NODE_CLASS(CScrPerson, CDataNode)
public:
    QV_FIELD(sNaam, StringField(10))
    QV_FIELD(wBedrag, NumberField())
    QV_FIELD(bKeuze, BooleanField())
    QV_FIELD(iAantal, NumberField(0, false))
    QV_FIELD(sPin, StringField(5))
    // "Hallo " and the name.
    QV_RULE(TXTGroet);
    // Twice the amount.
    QV_RULE(Dubbel);
    // The choice.
    QV_RULE(VISBedrag);
    // Always false.
    QV_RULE(ACTNee);
    // Queues the notice "melding 7001" and answers true, as a screen's
    // start action that warns does.
    QV_RULE(ACTMeld);
    // Takes the first child's name over, as the product's take-over
    // actions write: through the model, with the model's notification, and
    // ticks the choice without it.
    QV_RULE(ACTOvernemen);

    bool IsActive() override;
    // A negative amount is refused with message 9001.
    bool ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) override;

    CScrChild* Child(int i) const { return m_kind.At(i); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CScrChild> m_kind;
};

class CScrDocument : public CDataNode {
    QV_NODE_CLASS(CScrDocument, CDataNode)
public:
    QV_FIELD(sTitel, StringField(20))
    QV_FIELD(bMetPartner, BooleanField())
    QV_FIELD(bKlaar, BooleanField())  // a task's done mark

    CScrPerson* Applicant() const { return m_aangever.At(0); }
    CScrPerson* Partner() const { return m_partner.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CScrPerson> m_aangever;
    CNodeArrayOf<CScrPerson> m_partner;
};

// Queues the model's input errors and answers the product's question.
class CScrHost : public CNodeHost {
public:
    void QueueError(int messageNumber, CScreenElement* subject) override;
    void QueueErrorTexts(const int* messageNumbers, CScreenElement* subject) override;
    bool CheckBeforeDiscard() override;

    bool allowChange = true;
    int questions = 0;
};

class CScrEnvironment : public CTestProductEnvironment {
public:
    bool SendDocument() override { return true; }
    void ReloadScreens() override {}
    bool CreateDocument() override { return true; }
};

// Text templates for tests: "@@05" is "Verzenden", "@@07" the applicant's
// name, any other marker "[?]". Registered while it lives.
class CScrTemplates : public CTemplateLink {
public:
    CScrTemplates();
    ~CScrTemplates() override;

    void CreateContext() override {}
    void DeleteContext() override {}
    bool ExpandPlaceholders(std::string& text, size_t maxLength) override;
    void SetCurrencyMode(int mode) override { m_mode = mode; }
    int GetCurrencyMode() override { return m_mode; }
    bool FormatFieldValue(std::string&, size_t, char, const std::string&) override { return false; }

    int expansions = 0;

private:
    CTemplateLink* m_previous;
    int m_mode = 0;
};

// Builds and indexes the document with an environment and text templates;
// tears it and every screens singleton down again.
class ScreenTestTree {
public:
    ScreenTestTree();
    ~ScreenTestTree();
    ScreenTestTree(const ScreenTestTree&) = delete;
    ScreenTestTree& operator=(const ScreenTestTree&) = delete;

    std::unique_ptr<CScrEnvironment> environment;
    CScrTemplates templates;
    CScrDocument* root = nullptr;
    CScrHost host;
};

// The node index of a path.
int NodeOf(const std::string& path);
// The member index of a field or rule ("Naam()") path, and its node.
int MemberOf(const std::string& path, int* node = nullptr);
// A field's value as text ("" for none), written by path.
std::string ReadText(const std::string& path);
void Write(const std::string& path, const CValue& value);

// Back to a fresh process for every screens singleton.
void ResetScreensState();

}  // namespace screentest
