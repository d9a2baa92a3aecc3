/*
 * Writes a filled application into the current document the way screens would. CFiller resolves
 * each dotted path to a node and a field, writes only into fields of nodes that are active at that
 * moment, and records every path it refused. The exported functions run fixed sequences of such
 * writes and return that list. Activity is checked at the moment of each write, so the order of
 * the calls matters: heeftEchtgenoot is answered before the partner's fields, and the number of
 * new children is set before the child rows. RecalculateEverything instead walks every node index
 * and reads each rule member that has no side effects.
 */
#include "full_application.h"

#include <cstring>
#include <utility>

#include "core/node/data_node.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"

namespace {

// Holds the refused paths in the order they were tried; the same path can appear more than once.
class CFiller {
public:
    std::vector<std::string> failed;

    // LookUpPath is called with -1 and a PathKind out-parameter, of which only node and member are
    // used here.
    void Set(const std::string& path, const CValue& value) {
        int node = -1;
        int member = -1;
        PathKind kind = PathKind::Nothing;
        LookUpPath(path, node, member, -1, kind);
        // A negative member means the path stopped at a node or named nothing; an inactive node
        // counts as a refusal too, so nothing is written in either case.
        if (node < 0 || member < 0 || !IsNodeActive(node)) {
            failed.push_back(path);
            return;
        }
        CValue ignored;
        // The value passed in is written; the first argument receives a result this helper does
        // not need, hence the throwaway local.
        AccessValue(ignored, node, member, value, false);
    }
    void Text(const std::string& path, const char* text) {
        CValue value = CValue::OfKind(ValueKind::String);
        value.text = text;
        Set(path, value);
    }
    // Some questions keep their answer under a "vraag" child and others directly. The
    // "<q>.vraag.cAntwoord" form is probed first, with "<q>.cAntwoord" as the fallback. For
    // example, aangever.gaatDoen.eerderAangevraagd has a vraag child, so its answer goes to the
    // longer path. The probe checks only that a member exists; activity is checked later in Set,
    // so a refusal records whichever form was chosen.
    void Answer(const std::string& question, char answer) {
        int node = -1;
        int member = -1;
        PathKind kind = PathKind::Nothing;
        const std::string viaChild = question + ".vraag.cAntwoord";
        LookUpPath(viaChild, node, member, -1, kind);
        Set(member >= 0 ? viaChild : question + ".cAntwoord", CValue::FromChar(answer));
    }
    void Number(const std::string& path, double number) { Set(path, CValue::FromDouble(number)); }
    void Date(const std::string& path, int day, int month, int year) { Set(path, CValue::FromDate(day, month, year)); }
    void Done(const std::string& screen) { Set(screen + ".bDone", CValue::FromBool(true)); }
};

// The same steps serve the applicant and the partner. The birth date is always the 12th of May of
// birthYear, and the income is written as wBedrag under inkomstenbelasting.invoer.
void FillPerson(CFiller& f, const std::string& person, const char* number, const char* initials, const char* surname,
                int birthYear, double income) {
    f.Text(person + ".soFi.sNr", number);
    f.Text(person + ".sVoorletters", initials);
    f.Text(person + ".sAchternaam", surname);
    f.Date(person + ".geboorte.dGeboorte", 12, 5, birthYear);
    f.Answer(person + ".werkInkomen.uitkeringBetaald", 'N');
    f.Answer(person + ".werkInkomen.dienstbetrekking", 'J');
    f.Answer(person + ".inkomen.jaarlijksAangifte", 'J');
    f.Number(person + ".inkomen.inkomstenbelasting.invoer.wBedrag", income);
}

// The row must lie in 0..9, the range of the names table. For row 3 this gives the name Daan,
// birth date 4-3-2004 (2003 + 3/2 in integer division), the number "100000003", 830 day-care hours
// and care type 'B'.
void FillChild(CFiller& f, int row) {
    static const char* const names[] = {"Anna",  "Bram", "Carla", "Daan", "Eva",
                                        "Fleur", "Gijs", "Hanna", "Ivo",  "Julia"};
    const std::string kind = "aangever.kinderen.regels(" + std::to_string(row) + ")";
    f.Text(kind + ".sVoornaam", names[row]);
    // A child with a name is chosen among the known children.
    f.Set("aangever.kinderen.bestaand(" + std::to_string(row) + ").bGeselecteerd", CValue::FromBool(true));
    f.Text(kind + ".sVoorletters", "A");
    f.Text(kind + ".sAchternaam", "Jansen");
    f.Date(kind + ".dGeboortedatum", 1 + row, 3, 2003 + row / 2);
    std::string number = "10000000" + std::to_string(row);
    f.Text(kind + ".soFi.sNr", number.c_str());
    const std::string care = kind + ".opvang";
    f.Text(care + ".opvanginstelling.sNaam", "Kinderdagverblijf De Vlinder");
    f.Text(care + ".opvanginstelling.sHuisnummer", "12");
    f.Text(care + ".opvanginstelling.sPostcode", "1234 AB");
    f.Answer(care + ".opvanginstelling.gevestigdInBuitenland", 'N');
    // Rows 0 to 5 get 'B' and rows 6 to 9 get 'D'.
    f.Set(care + ".soortKinderopvang.cAntwoord", CValue::FromChar(row < 6 ? 'B' : 'D'));
    // Both the day-care centre and the childminder details are written for every row, whatever the
    // type; any write whose node is not active at that moment lands in failed.
    f.Set(care + ".kindercentrum.check.bGeselecteerd", CValue::FromBool(true));
    f.Number(care + ".kindercentrum.details.wUurtarief", 6.10);
    f.Number(care + ".kindercentrum.details.aAantalUren", 800 + 10 * row);
    f.Set(care + ".gastouder.check.bGeselecteerd", CValue::FromBool(true));
    f.Number(care + ".gastouder.details.wUurtarief", 5.25);
    f.Number(care + ".gastouder.details.aAantalUren", 200);
    // The care sub-screen is marked done before its row.
    f.Done(care);
    f.Done(kind);
}

// strncmp with length 3 matches a prefix, so any rule name beginning with "ACT" or "RGL" is
// excluded; ResetPin is matched exactly.
bool HasSideEffects(const char* rule) {
    return std::strncmp(rule, "ACT", 3) == 0 || std::strncmp(rule, "RGL", 3) == 0 || std::strcmp(rule, "ResetPin") == 0;
}

}  // namespace

std::vector<std::string> FillFullApplication() {
    CFiller f;
    f.Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    f.Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
    f.Answer("aangever.gaatDoen.aanvragen", 'J');
    // A DayMonth value carries only a day and a month, here 1 January, with no year.
    CValue start = CValue::OfKind(ValueKind::DayMonth);
    start.day = 1;
    start.month = 1;
    f.Set("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", start);
    f.Done("aangever.gaatDoen");

    FillPerson(f, "aangever", "123456782", "JP", "Jansen", 1975, 31500);
    f.Text("aangever.persoon.sStraat", "Dorpsstraat");
    f.Text("aangever.persoon.sHuisnummer", "1");
    f.Text("aangever.persoon.sPostcode", "1234 AB");
    f.Text("aangever.persoon.sWoonplaats", "Ede");
    f.Text("aangever.persoon.sTelefoon", "0318123456");
    f.Done("aangever.scherm");

    // A spouse is answered before the partner's screen is filled, so the partner's fields are
    // written only after this answer.
    f.Answer("aangever.huishouden.heeftEchtgenoot", 'J');
    f.Done("aangever.huishouden");
    FillPerson(f, "partner", "111222333", "K", "Jansen-de Vries", 1977, 24000);
    f.Done("partner.scherm");

    // The number of new children is set to 10 before the ten rows are filled in the loop that
    // follows.
    f.Number("aangever.kinderen.nieuw.aAantal", 10);
    for (int row = 0; row < 10; ++row) FillChild(f, row);
    f.Done("aangever.kinderen");

    f.Text("aangever.rekening.sNr", "123456789");
    f.Done("aangever.rekening");
    f.Answer("aangever.tussenpersoon.maaktGebruikVan", 'J');
    const std::string intermediary = "aangever.tussenpersoon.tussenpersoonGegevens";
    f.Text(intermediary + ".sNaam", "Administratiekantoor Ede");
    f.Answer(intermediary + ".postbusnummerVraag", 'N');
    f.Text(intermediary + ".adresGegevens.sStraat", "Markt");
    f.Text(intermediary + ".adresGegevens.sHuisnummer", "3");
    f.Text(intermediary + ".sPostcode", "6711 AA");
    f.Text(intermediary + ".sWoonplaats", "Ede");
    f.Text(intermediary + ".sTel", "0318654321");
    f.Done("aangever.tussenpersoon");
    f.Done("aangever.overzicht");
    // An empty list means every write was accepted.
    return f.failed;
}

namespace {

// A change of the filled application that is not a full update: only the
// named thing changed ("inkomenWijzigen", "kinderenWijzigen"), the partner
// kept or, without one, never there.
std::vector<std::string> ChangeOnly(const char* changed, bool partner) {
    // The wijzig answers are built as an ordered list and written in that order, all 'N' except
    // the entry whose name equals changed, which becomes 'J'. A name that is not in the list
    // leaves every answer 'N'.
    CFiller f;
    f.Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
    f.Answer("aangever.gaatDoen.stopzetten", 'N');
    std::vector<std::pair<const char*, char>> answers = {
        {"helemaalBijwerken", 'N'}, {"werkGewijzigd", 'N'}, {"inkomenWijzigen", 'N'}};
    // With a partner, heeftToeslagpartner and toeslagpartnerOpgegeven are 'J' and the partner's
    // work and income questions are 'N'. Without one, heeftToeslagpartner and hadToeslagpartner
    // are both 'N'.
    if (partner) {
        answers.insert(answers.end(), {{"heeftToeslagpartner", 'J'},
                                       {"toeslagpartnerOpgegeven", 'J'},
                                       {"werkPartnerGewijzigd", 'N'},
                                       {"inkomenPartnerWijzigen", 'N'}});
    } else {
        answers.insert(answers.end(), {{"heeftToeslagpartner", 'N'}, {"hadToeslagpartner", 'N'}});
    }
    answers.insert(answers.end(), {{"kinderenWijzigen", 'N'},
                                   {"kinderenStopzetten", 'N'},
                                   {"kinderenAanvragen", 'N'},
                                   {"rekeningWijzigen", 'N'},
                                   {"intermediairWijzigen", 'N'}});
    // The structured binding takes each pair by reference, so the answer is flipped in place
    // before it is written.
    for (auto& [question, answer] : answers) {
        if (std::strcmp(question, changed) == 0) answer = 'J';
        f.Answer(std::string("aangever.wijzig.") + question, answer);
    }
    return f.failed;
}

}  // namespace

std::vector<std::string> ChangeOnlyTheIncome() {
    return ChangeOnly("inkomenWijzigen", true);
}

std::vector<std::string> ChangeOnlyTheChildrenOfASingleParent() {
    return ChangeOnly("kinderenWijzigen", false);
}

// Every index from 0 to GetNodeCount()-1 is visited, and indices with no node are skipped. Members
// are filtered through the node's class descriptor. Each remaining rule is read through GetValue
// with false, and the reads are counted.
int RecalculateEverything() {
    int rules = 0;
    const int count = GetNodeCount();
    for (int node = 0; node < count; ++node) {
        CDataNode* data = GetNode(node);
        if (!data) continue;
        // The result is discarded; the call is made only so that each node's activity is evaluated
        // during the pass.
        IsNodeActive(node);
        const CClassDescriptor& descriptor = data->GetDescriptor();
        for (int member = 0; member < descriptor.MemberCount(); ++member) {
            const CMemberEntry* entry = descriptor.Member(member);
            if (entry->kind != MemberKind::Rule || HasSideEffects(entry->name)) continue;
            CValue value;
            GetValue(value, node, member, false);
            ++rules;
        }
    }
    return rules;
}
