// The children list ("kinderen"), shared by the applicant and the partner:
// up to ten child rows, each either a child known from an earlier
// application (chosen in "bestaand") or one of the new children counted in
// "nieuw". Each row carries the child's identity, a stop question, its
// childcare block and its allowance blocks.
#pragma once

#include <string>

#include "core/doc/check_item.h"
#include "core/doc/row_list.h"
#include "core/doc/yes_no_question.h"
#include "core/node/data_node.h"
#include "core/node/node_array.h"
#include "form/allowance.h"
#include "form/childcare.h"

class CKinderen;
class CSoFi;

// Whether the allowance for this child stops.
class CToeslagStopzetten : public CYesNoQuestion {
    QV_NODE_CLASS(CToeslagStopzetten, CYesNoQuestion)
public:
    // Asked when everything is updated or children are stopped.
    bool IsActive() override;
};

class CKind : public CRow {
    QV_NODE_CLASS(CKind, CRow)
public:
    QV_FIELD(sVoornaam, StringField(35))
    QV_FIELD(sVoorletters, StringField(4))
    QV_FIELD(sAchternaam, StringField(35))
    QV_FIELD(dGeboortedatum, DateField())

    QV_RULE(txtVoornaam);
    QV_RULE(SofinrsZelfde);
    QV_RULE(txtNaamZelfdeSoFiNr);
    QV_RULE(VoornaamZelfdeEnSoFiNrLeeg);
    QV_RULE(TotaalBerekendeKosten);
    QV_RULE(EenZesdeDeel);
    QV_RULE(EenDerdeDeel);
    QV_RULE(Toeslag);
    QV_RULE(TotaalBijdrageVanWerkgeverGemeenteOfUWV);
    QV_RULE(HeeftExtraToeslagen);
    QV_RULE(KindOuderDanOuder);
    QV_RULE(GeboortedatumInDeToekomst);
    QV_RULE(GeboortedatumNaIngangsdatum);
    QV_RULE(KindOuderDanDertienJaar);
    QV_RULE(GeenKinderenAanwezig);
    QV_RULE(GeenSofiNr);
    QV_RULE(EDIVoorletters);
    QV_RULE(EDIGeenSofiNrJ);
    QV_RULE(TXTNaam);
    QV_RULE(TXTKind);
    QV_RULE(XMLToeslagKindStopzetten);
    QV_RULE(ACTSetBestaand);
    QV_RULE(ACTSetNieuw);

    // All four personal fields filled (active rows only).
    bool IsComplete() override;
    // All four personal fields and the citizen service number empty
    // (active rows only).
    bool IsEmpty() override;
    // An existing child that is selected, or one of the new children;
    // cached.
    bool IsActive() override;
    // The institution is in the Netherlands unless the user says otherwise.
    void SetDefaults() override;

    // The row counts as the first child for the brackets.
    bool IsFirstChild();

    CKinderen* List() const;
    CToeslagStopzetten* ToeslagStopzetten() const { return m_toeslagStopzetten.At(0); }
    CSoFi* SoFi() const;
    COpvang* Opvang() const { return m_opvang.At(0); }
    CBasis* Basis() const { return m_basis.At(0); }
    CBasisOntbrekendePartner* BasisOntbrekendePartner() const { return m_basisOntbrekendePartner.At(0); }
    CNietOntvangenBijdragen* NietOntvangenBijdragen() const { return m_nietOntvangenBijdragen.At(0); }

    // The citizen service number as stored (empty when the row is inactive).
    CValue SofiNumber();
    // sVoornaam trimmed, "het kind" when that is empty.
    std::string FirstNameText();

protected:
    void CreateChildren() override;

private:
    bool ComputeIsActive();
    bool IsOtherRow(int row) const { return row != StoredRowIndex(); }

    // Set when the row was taken as a new child; lives only in memory.
    bool m_takenAsNew = false;

    CNodeArrayOf<CToeslagStopzetten> m_toeslagStopzetten;
    CNodeArrayOf<CSoFi> m_soFi;
    CNodeArrayOf<COpvang> m_opvang;
    CNodeArrayOf<CBasis> m_basis;
    CNodeArrayOf<CBasisOntbrekendePartner> m_basisOntbrekendePartner;
    CNodeArrayOf<CNietOntvangenBijdragen> m_nietOntvangenBijdragen;
};

// An existing child's check box: entry i belongs to row i.
class CBestaand : public CCheckItem {
    QV_NODE_CLASS(CBestaand, CCheckItem)
public:
    // Row i has a first name now, or had one before the open transaction.
    bool IsActive() override;

    void SetEntryIndex(int index) { m_entryIndex = index; }
    int EntryIndex() const { return m_entryIndex; }

private:
    int m_entryIndex = 0;
};

// The number of new children.
class CNieuw : public CDataNode {
    QV_NODE_CLASS(CNieuw, CDataNode)
public:
    QV_FIELD(aAantal, NumberField(0, false))

    QV_RULE(MaxAantal);
    QV_RULE(ERRTeVeel);

    // Offered while fewer than ten existing children are known.
    bool IsActive() override;

protected:
    void CreateChildren() override;

private:
    CKinderen* List() const;
};

class CKinderen : public CRowList {
    QV_NODE_CLASS(CKinderen, CRowList)
public:
    static constexpr int kRowCount = 10;

    CKinderen();

    QV_FIELD(bTaskDone, BooleanField())

    QV_RULE(MeerDan1Kind);
    QV_RULE(ERRGeenKinderen);
    QV_RULE(TXTWijzigen);
    QV_RULE(TXTandere);
    QV_RULE(TXTKiesOfVul);

    // Active existing-child entries; 0 when the list is inactive.
    int CountExistingEntries();
    // The row (0..9) that counts as the first child; 0 when the list is
    // inactive.
    int FirstChildIndex();

    // The applicant has a right to the allowance and children are applied
    // for or changed; cached.
    bool IsActive() override;

    CKind* Kind(int i) const { return static_cast<CKind*>(Row(i)); }
    CBestaand* Bestaand(int i) const { return m_bestaand.At(i); }
    CNieuw* Nieuw() const { return m_nieuw.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CBestaand> m_bestaand;
    CNodeArrayOf<CNieuw> m_nieuw;
};
