// The parts every person of a document carries: done mark and name, the
// citizen service number `soFi`, the birth date `geboorte` and the send node
// `verzend`. The form's applicant and partner derive from it; a derived
// person that wants its own send class fills `m_verzend` first.
#pragma once

#include "core/doc/birth_date.h"
#include "core/doc/citizen_number.h"
#include "core/doc/derivable_node_array.h"
#include "core/doc/send_node.h"
#include "core/node/data_node.h"

class CPersonBase : public CDataNode {
    QV_NODE_CLASS(CPersonBase, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())
    QV_FIELD(sNaam, StringField(35))

    // Both persons' numbers are equal (two empty numbers count as equal)
    // while the document has a fiscal partner.
    virtual QV_RULE(SofinrsZelfde);
    virtual QV_RULE(VISIsWindowsVersie);
    // Warns when a document of the applicant's number exists. True.
    virtual QV_RULE(ACTAangifteBestaat);
    // Writes the non-fiscal data file. True.
    virtual QV_RULE(ACTWritePaspoort);
    // Queues the notice that the send period is over, when it is. True.
    virtual QV_RULE(ACTCheckVerzendtermijn);

    // Tells the applicant from the partner.
    virtual bool IsApplicant();
    // Always takes part; cached for the pass.
    bool IsActive() override;

    CSoFi* SoFi() const { return m_soFi.At(0); }
    CGeboorte* Geboorte() const { return m_geboorte.At(0); }
    CVerzend* Verzend() const { return m_verzend.At(0); }

protected:
    // The number of the message the send-period notice shows.
    virtual int SendPeriodNoticeMessage();

    // soFi, geboorte and verzend, each unless a derived person made it.
    void CreateChildren() override;

    CDerivableNodeArray<CSoFi> m_soFi;
    CDerivableNodeArray<CGeboorte> m_geboorte;
    CDerivableNodeArray<CVerzend> m_verzend;
};
