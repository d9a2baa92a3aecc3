// Values of the previous year's document go to the take-over screen's
// found-data nodes, not into the application.
#include <cstring>
#include <string_view>

#include "core/env/environment.h"
#include "form/form_document.h"
#include "form/persons.h"
#include "form/takeover_screen.h"

namespace {

using Found = COverTeNemenGegevens;

// Built once and returned by reference, so each route can pass the same true value to
// WriteTakenOver without making a temporary.
const CValue& True() {
    static const CValue value = CValue::FromBool(true);
    return value;
}

using Route = void (*)(CFormDocument& document, Found& found, const CValue& value);

// Pairs a full dotted answer path of the previous year's document with the function that writes
// its value. TakeOverValue compares paths for exact equality, so each path here must match a
// record's path character for character.
struct CTakeOverRoute {
    const char* path;
    Route route;
};

// The take-over screen's found intermediary node. The routes below that reach into its sub-nodes
// check it for nullptr first.
CGevondenTussenpersoon* Intermediary(Found& found) {
    return found.Tussenpersoon();
}

// Routes for paths outside the children's rows. Some values also set their group's found flag and
// take-over mark: the street does this for the address, the partner's citizen number for the
// partner, the account number for the account and the intermediary's name for the intermediary.
// The group's other values only fill their fields, so the flags stay unset when the previous
// document lacks that key value.
const CTakeOverRoute kRoutes[] =
    {
        {"aangever.sVoorletters",
         [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(&f, &Found::sVoorlettersAangever, v);
         }},
        {"aangever.sAchternaam",
         [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(&f, &Found::sAchternaamAangever, v);
         }},
                     {"aangever.geboorte.dGeboorte",
                      [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(&f, &Found::dGeboorteAangever, v);
                      }},
    {"aangever.soFi.sNr",
     [](CFormDocument& d, Found& f, const CValue& v) {
    // This is the only route that also writes into the applicant's own SoFi node, besides the
    // take-over screen. It is also the only route that makes the take-over screen show.
    WriteTakenOver(&f, &Found::soFiNrAangever, v);
    CPersonBase* applicant = d.Applicant();
    WriteTakenOver(applicant ? applicant->SoFi() : nullptr, &CSoFi::sNr, v);
    d.ShowTakeOverScreen();
     }},
    {"aangever.persoon.sStraat",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(&f, &Found::bAdresGevonden, True());
    WriteTakenOver(f.Adres(), &CGevondenAdres::bOvernemen, True());
    WriteTakenOver(f.Adres(), &CGevondenAdres::sStraat, v);
     }},
    {"aangever.persoon.sHuisnummer",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Adres(), &CGevondenAdres::sHuisnummer, v);
     }},
    {"aangever.persoon.sPostcode",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Adres(), &CGevondenAdres::sPostcode, v);
     }},
    {"aangever.persoon.sWoonplaats",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Adres(), &CGevondenAdres::sPlaats, v);
     }},
    {"aangever.persoon.sTelefoon",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Adres(), &CGevondenAdres::sTelefoon, v);
     }},
    {"aangever.persoon.land.cAntwoord",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Adres(), &CGevondenAdres::cLand, v);
     }},
    {"partner.sAchternaam",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Partner(), &CGevondenPersoon::sAchternaam, v);
     }},
    {"partner.sVoorletters",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Partner(), &CGevondenPersoon::sVoorletters, v);
     }},
    {"partner.soFi.sNr",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(&f, &Found::bPartnerGevonden, True());
    WriteTakenOver(f.Partner(), &CGevondenPersoon::bOvernemen, True());
    WriteTakenOver(f.Partner(), &CGevondenPersoon::soFiNr, v);
     }},
    {"partner.geboorte.dGeboorte",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(f.Partner(), &CGevondenPersoon::dGeboorte, v);
     }},
    {"aangever.rekening.sNr",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(&f, &Found::bRekeningnummerGevonden, True());
    WriteTakenOver(f.Rekeningnummer(), &CGevondenRekeningnummer::bOvernemen, True());
    WriteTakenOver(f.Rekeningnummer(), &CGevondenRekeningnummer::sNr, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.sNaam",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(&f, &Found::bTussenpersoonGevonden, True());
    WriteTakenOver(Intermediary(f), &CGevondenTussenpersoon::bOvernemen, True());
    WriteTakenOver(Intermediary(f), &CGevondenTussenpersoon::sNaam, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.postbusnummerVraag.cAntwoord",
     [](CFormDocument&, Found& f, const CValue& v) {
    // The post-box question, the post-box details and the address details sit one level below the
    // found intermediary. A missing intermediary therefore passes nullptr on instead of being
    // dereferenced.
    CGevondenTussenpersoon* found = Intermediary(f);
    WriteTakenOver(found ? found->PostbusnummerVraag() : nullptr, &CYesNoQuestion::cAntwoord, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.postbusGegevens.sPostbusnummer",
     [](CFormDocument&, Found& f, const CValue& v) {
    CGevondenTussenpersoon* found = Intermediary(f);
    WriteTakenOver(found ? found->PostbusGegevens() : nullptr, &CPostbusGegevens::sPostbusnummer, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.adresGegevens.sStraat",
     [](CFormDocument&, Found& f, const CValue& v) {
    CGevondenTussenpersoon* found = Intermediary(f);
    WriteTakenOver(found ? found->AdresGegevens() : nullptr, &CAdresGegevens::sStraat, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.adresGegevens.sHuisnummer",
     [](CFormDocument&, Found& f, const CValue& v) {
    CGevondenTussenpersoon* found = Intermediary(f);
    WriteTakenOver(found ? found->AdresGegevens() : nullptr, &CAdresGegevens::sHuisnummer, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.sPostcode",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(Intermediary(f), &CGevondenTussenpersoon::sPostcode, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.sWoonplaats",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(Intermediary(f), &CGevondenTussenpersoon::sWoonplaats, v);
     }},
    {"aangever.tussenpersoon.tussenpersoonGegevens.sTel",
     [](CFormDocument&, Found& f, const CValue& v) {
    WriteTakenOver(Intermediary(f), &CGevondenTussenpersoon::sTel, v);
     }},
    };

using ChildRoute = void (*)(Found& found, int row, const CValue& value);

// Pairs the tail of a child-row path with its writer. The row number comes from the path, not from
// the table.
struct CChildRoute {
    const char* ending;
    ChildRoute route;
};

// The care node of the found child in that row, or nullptr when the row has no found child.
CGevondenOpvang* CareOf(Found& found, int row) {
    CGevondenKind* child = found.Kind(row);
    return child ? child->Opvang() : nullptr;
}

// Searched in this order; the first ending the path contains decides (the
// house number's addition before the house number).
const CChildRoute kChildRoutes[] =
    {
        {".sVoornaam",
         [](Found& f, int n, const CValue& v) {
    // Only the first name marks the child as selected and to be taken over, so a row without a
    // first name is filled but not selected.
    WriteTakenOver(f.KindGevonden(n), &CCheckItem::bGeselecteerd, True());
    WriteTakenOver(f.Kind(n), &CGevondenKind::bOvernemen, True());
    WriteTakenOver(f.Kind(n), &CGevondenKind::sVoornaam, v);
         }},
        {".sVoorletters",
         [](Found& f, int n, const CValue& v) {
    WriteTakenOver(f.Kind(n), &CGevondenKind::sVoorletters, v);
         }},
                  {".sAchternaam",
                   [](Found& f, int n, const CValue& v) {
    WriteTakenOver(f.Kind(n), &CGevondenKind::sAchternaam, v);
                   }},
    {".dGeboortedatum",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(f.Kind(n), &CGevondenKind::dGeboorte, v);
     }},
    {".soFi.sNr",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(f.Kind(n), &CGevondenKind::soFiNr, v);
     }},
    {".opvanginstelling.sNaam",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(CareOf(f, n), &CGevondenOpvang::sNaam, v);
     }},
    {".opvanginstelling.sPostcode",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(CareOf(f, n), &CGevondenOpvang::sPostcode, v);
     }},
    {".opvanginstelling.sHuisnummertoevoeging",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(CareOf(f, n), &CGevondenOpvang::sHuisnummerToevoeging, v);
     }},
    {".opvanginstelling.sHuisnummer",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(CareOf(f, n), &CGevondenOpvang::sHuisnummer, v);
     }},
    {".opvanginstelling.gevestigdInBuitenland.cAntwoord",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(CareOf(f, n), &CGevondenOpvang::bInBuitenland, v);
     }},
    {".soortKinderopvang.cAntwoord",
     [](Found& f, int n, const CValue& v) {
    WriteTakenOver(CareOf(f, n), &CGevondenOpvang::cSoortOpvang, v);
     }},
    };

constexpr std::string_view kChildRows = "aangever.kinderen.regels";

// Example: in "aangever.kinderen.regels(3).sVoornaam" the digit sits at index 25, after the 24
// characters of kChildRows and the parenthesis, which is skipped without a check. The rest is
// ").sVoornaam", which contains ".sVoornaam", so row 3 gets the first name. Only rows 0 to 9 can
// be read. A path that is too short, has no digit there or has no known ending is dropped.
void TakeOverChildValue(Found& found, std::string_view path, const CValue& value) {
    // "aangever.kinderen.regels(" is followed by the row's one digit.
    const size_t digitAt = kChildRows.size() + 1;
    if (path.size() <= digitAt) return;
    const char digit = path[digitAt];
    if (digit < '0' || digit > '9') return;
    const std::string_view rest = path.substr(digitAt + 1);
    for (const CChildRoute& route : kChildRoutes) {
        // This is a substring search, not a suffix test: the first ending found anywhere in the
        // rest decides, which is why the table's order matters.
        if (rest.find(route.ending) != std::string_view::npos) {
            route.route(found, digit - '0', value);
            return;
        }
    }
}

}  // namespace

void CFormDocument::ShowTakeOverScreen() {
    // Set directly: no journal entry, no notification.
    SetFieldQuietly(m_bToonOverTeNemenGegevens, CValue::FromBool(true));
}

// Only documents of the year just before the program year are taken, whatever their product code
// word, and none is taken without an environment. With program year 2008 this is the 2007 kind
// that the environment registers.
bool CFormDocument::TakesForeignFile(int32_t year, int32_t) {
    return HasEnvironment() && year == GetEnvironment()->ProgramYear() - 1;
}

// Each record of the foreign file goes straight to TakeOverValue; nothing is buffered, and
// AfterForeignRecords has no closing work.
void CFormDocument::ReadForeignRecord(const std::string& path, const std::string& value) {
    TakeOverValue(path, value);
}

void CFormDocument::AfterForeignRecords() {}

// Values are dropped when the document has no take-over node. Paths starting with the children's
// row prefix go to TakeOverChildValue. Any other path must equal one of kRoutes exactly, and an
// unknown path is ignored.
void CFormDocument::TakeOverValue(std::string_view path, const std::string& text) {
    COverTeNemenGegevens* found = OverTeNemenGegevens();
    if (!found) return;
    // The text as it stands, converted by each target field as a load does.
    CValue value = CValue::OfKind(ValueKind::String);
    value.text = text;
    // substr stops at the path's end, so a path shorter than the prefix compares unequal rather
    // than failing.
    if (path.substr(0, kChildRows.size()) == kChildRows) {
        TakeOverChildValue(*found, path, value);
        return;
    }
    for (const CTakeOverRoute& route : kRoutes) {
        if (path == route.path) {
            route.route(*this, *found, value);
            return;
        }
    }
}
