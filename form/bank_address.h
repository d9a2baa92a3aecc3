// The household's shared screens: the bank account ("rekening"), the address
// with the country of residence ("persoon") and the intermediary
// ("tussenpersoon"), with the checks of their input and the fixed-width
// texts the electronic message expects.
#pragma once

#include <string>
#include <string_view>

#include "core/doc/yes_no_question.h"
#include "core/node/data_node.h"
#include "core/node/node_array.h"

// Account number of 1 to 9 characters; nine characters must pass the
// eleven test. An empty text passes.
bool IsValidAccountNumber(std::string_view text);
// Four digits from 1000 to 9999 and two letters, optionally with one space
// between them.
bool IsValidPostcode(std::string_view text);
// The postcode as the message carries it: the space dropped from
// "1234 AB", a short text right-aligned in six characters with "0".
std::string PostcodeForMessage(std::string_view text);
// The country name of a country code (Windows-1252); "" for an unknown code.
const char* CountryName(char code);

class CRekening : public CDataNode {
    QV_NODE_CLASS(CRekening, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())
    QV_FIELD(sNr, StringField(9))
    QV_RULE(EDIRekNr);

    bool IsActive() override;
    // A refused account number queues its message and keeps the old value.
    bool ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) override;

protected:
    void CreateChildren() override;
};

// Asked unless only the bank account changed in a change request.
class CIsRekeningGewijzigd : public CYesNoQuestion {
    QV_NODE_CLASS(CIsRekeningGewijzigd, CYesNoQuestion)
public:
    bool IsActive() override;
};

class CWoontMetGezinInNederland : public CYesNoQuestion {
    QV_NODE_CLASS(CWoontMetGezinInNederland, CYesNoQuestion)
public:
    bool IsActive() override;
};

// A question answered with a one-character country code.
class CLandVraag : public CDataNode {
    QV_NODE_CLASS(CLandVraag, CDataNode)
public:
    QV_FIELD(cAntwoord, CharField())
    QV_RULE(EDIland);

    bool IsActive() override;

protected:
    void CreateChildren() override;
};

// The country of a household that does not live in the Netherlands.
class CLand : public CLandVraag {
    QV_NODE_CLASS(CLand, CLandVraag)
public:
    bool IsActive() override;
};

class CPersoon : public CDataNode {
    QV_NODE_CLASS(CPersoon, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())
    QV_FIELD(sStraat, StringField(35))
    QV_FIELD(sHuisnummer, StringField(6))
    QV_FIELD(sPostcode, StringField(7))
    QV_FIELD(sWoonplaats, StringField(35))
    QV_FIELD(sTelefoon, StringField(10))
    QV_RULE(ERROngeldigePostcode);
    QV_RULE(ERRBuitenlandsePostcodeMaxZes);
    QV_RULE(EDIPostcode);
    QV_RULE(EDITelefoon);

    bool IsActive() override;

    CIsRekeningGewijzigd* IsRekeningGewijzigd() const { return m_isRekeningGewijzigd.At(0); }
    CWoontMetGezinInNederland* WoontMetGezinInNederland() const { return m_woontMetGezinInNederland.At(0); }
    CLand* Land() const { return m_land.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CIsRekeningGewijzigd> m_isRekeningGewijzigd;
    CNodeArrayOf<CWoontMetGezinInNederland> m_woontMetGezinInNederland;
    CNodeArrayOf<CLand> m_land;
};

// Whether an intermediary fills in the application; asked while the
// intermediary screen takes part.
class CMaaktGebruikVan : public CYesNoQuestion {
    QV_NODE_CLASS(CMaaktGebruikVan, CYesNoQuestion)
};

class CPostbusGegevens : public CDataNode {
    QV_NODE_CLASS(CPostbusGegevens, CDataNode)
public:
    QV_FIELD(sPostbusnummer, StringField(6))

    bool IsActive() override;

protected:
    void CreateChildren() override;
};

class CAdresGegevens : public CDataNode {
    QV_NODE_CLASS(CAdresGegevens, CDataNode)
public:
    QV_FIELD(sStraat, StringField(35))
    QV_FIELD(sHuisnummer, StringField(6))

    bool IsActive() override;

protected:
    void CreateChildren() override;
};

class CTussenpersoonGegevens : public CDataNode {
    QV_NODE_CLASS(CTussenpersoonGegevens, CDataNode)
public:
    QV_FIELD(sNaam, StringField(35))
    QV_FIELD(sPostcode, StringField(7))
    QV_FIELD(sWoonplaats, StringField(35))
    QV_FIELD(sTel, StringField(10))
    QV_RULE(ERROngeldigePostcode);
    QV_RULE(EDIpostbusOfHuisNummer);
    QV_RULE(EDIPostcode);
    QV_RULE(EDITel);
    QV_RULE(EDIStraat);

    bool IsActive() override;

    CYesNoQuestion* PostbusnummerVraag() const { return m_postbusnummerVraag.At(0); }
    CPostbusGegevens* PostbusGegevens() const { return m_postbusGegevens.At(0); }
    CAdresGegevens* AdresGegevens() const { return m_adresGegevens.At(0); }
    // A PO box is used.
    bool UsesPostbus();

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CYesNoQuestion> m_postbusnummerVraag;
    CNodeArrayOf<CPostbusGegevens> m_postbusGegevens;
    CNodeArrayOf<CAdresGegevens> m_adresGegevens;
};

class CTussenpersoon : public CDataNode {
    QV_NODE_CLASS(CTussenpersoon, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())

    bool IsActive() override;

    CMaaktGebruikVan* MaaktGebruikVan() const { return m_maaktGebruikVan.At(0); }
    CTussenpersoonGegevens* TussenpersoonGegevens() const { return m_tussenpersoonGegevens.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CMaaktGebruikVan> m_maaktGebruikVan;
    CNodeArrayOf<CTussenpersoonGegevens> m_tussenpersoonGegevens;
};
