/*
 * Fills a whole household's answers straight into the form's nodes, with no window, and reads back
 * the figures the form's rules compute. PathWriter turns a dotted path into a node and member,
 * writes between a begin and end of member change, and reads values or runs rules by reading them.
 * FillHousehold writes in screen order, marking each part done so that later parts take part.
 * ComputeHeadless sets up home folder, clock and environment, fills, reads the figures, and resets
 * process-wide state before and after the run. The typed and shown amount helpers convert between
 * numbers and the text the screens use.
 */
#include "household.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "core/doc/document_base.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "core/value/value.h"
#include "form/answer_path.h"
#include "form/form_environment.h"
#include "gui/display_settings.h"
#include "gui/wx/system/wx_gui_system.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

// Writes and reads by dotted path, as a screen does (inside the member
// change, so that what follows a field, such as a person's name, follows
// it here too); a write that does not
// take (its node takes no part yet) fails the test.
class PathWriter {
public:
    void Write(const std::string& path, const CValue& value) {
        int node = -1, member = -1;
        PathKind kind = PathKind::Nothing;
        // LookUpPath fills node and member; a negative value in either means the path names no
        // field.
        LookUpPath(path, node, member, -1, kind);
        if (node < 0 || member < 0) {
            ADD_FAILURE() << "no field " << path;
            return;
        }
        CValue result;
        BeginMemberChange(node, member);
        AccessValue(result, node, member, value, false);
        EndMemberChange(node, member);
        CValue stored;
        GetValue(stored, node, member, false);
        // Only a non-empty value that reads back empty fails; writing an empty value never fails
        // this check.
        EXPECT_FALSE(stored.IsEmpty() && !value.IsEmpty()) << path << " did not take";
    }
    CValue Read(const std::string& path) {
        int node = -1, member = -1;
        PathKind kind = PathKind::Nothing;
        LookUpPath(path, node, member, -1, kind);
        CValue result;
        if (node < 0 || member < 0) {
            ADD_FAILURE() << "no field " << path;
            return result;
        }
        return GetValue(result, node, member, false);
    }
    void Text(const std::string& path, const char* text) { Write(path, CValue::FromText(text)); }
    // Probes whether the question has the ".vraag.cAntwoord" form; if that names no member, the
    // answer goes to ".cAntwoord" directly under the question. The probe itself never reports a
    // failure.
    void Answer(const std::string& question, char answer) {
        int node = -1, member = -1;
        PathKind kind = PathKind::Nothing;
        LookUpPath(question + ".vraag.cAntwoord", node, member, -1, kind);
        Write(member >= 0 ? question + ".vraag.cAntwoord" : question + ".cAntwoord", CValue::FromChar(answer));
    }
    void Done(const std::string& node) { Write(node + ".bDone", CValue::FromBool(true)); }
    // A rule such as "ACTSetBestaand()" runs by reading its path; the result is dropped.
    void Run(const std::string& rule) { Read(rule); }
    double Amount(const std::string& path) {
        const CValue value = Read(path);
        // A value that is not a number fails the check, but its number field is still returned.
        EXPECT_EQ(ValueKind::Number, value.kind) << path;
        return value.number;
    }
};

// Clears every piece of process-wide state a headless run sets, so one run does not leak into the
// next; it runs before the start, after the figures and on a failed start.
void ResetProcess() {
    ResetEnvironmentForTesting();
    ResetMessageQueue();
    GetAnswerPath().ResetForTesting();
    CVerzend::ResetSharedForTesting();
    CHandtekening::ResetSharedForTesting();
    ResetValueStateForTesting();
    ResetDisplaySettingsForTesting();
}

void FillPerson(PathWriter& w, const std::string& person, const Household::Person& p) {
    w.Text(person + ".sVoorletters", p.initials);
    w.Text(person + ".sAchternaam", p.surname);
    w.Text(person + ".soFi.sNr", p.number);
    w.Write(person + ".geboorte.dGeboorte", CValue::FromDate(p.day, p.month, p.year));
}

// Paid employment and no benefit: nothing more is asked about work.
void FillWork(PathWriter& w, const std::string& person) {
    w.Answer(person + ".werkInkomen.uitkeringBetaald", 'N');
    w.Answer(person + ".werkInkomen.dienstbetrekking", 'J');
}

}  // namespace

std::string TypedDate(int day, int month, int year) {
    char text[16];
    // Day and month take two digits and the year four: day 7 and month 9 give "0709" followed by
    // the year.
    std::snprintf(text, sizeof text, "%02d%02d%04d", day, month, year);
    return text;
}

std::string TypedAmount(double amount) {
    char text[32];
    // A whole amount has no decimals, any other has two, and the point becomes a comma: 40.0 gives
    // "40", 12.5 gives "12,50".
    if (amount == std::floor(amount))
        std::snprintf(text, sizeof text, "%.0f", amount);
    else
        std::snprintf(text, sizeof text, "%.2f", amount);
    std::string typed = text;
    for (char& c : typed)
        if (c == '.') c = ',';
    return typed;
}

double ShownAmount(const std::string& text) {
    std::string number;
    for (const char c : text) {
        // Digits and minus are kept, a comma becomes a point, and everything else is dropped:
        // "1.234,56" gives "1234.56", that is 1234.56.
        if ((c >= '0' && c <= '9') || c == '-')
            number += c;
        else if (c == ',')
            number += '.';
    }
    // No digits at all, or a lone minus, gives NaN rather than an exception from std::stod.
    if (number.empty() || number == "-") return std::numeric_limits<double>::quiet_NaN();
    return std::stod(number);
}

// Each call makes a fresh PathWriter; it holds no state between writes.
void WritePath(const std::string& path, const CValue& value) {
    PathWriter().Write(path, value);
}

void WriteAnswer(const std::string& question, char answer) {
    PathWriter().Answer(question, answer);
}

// Needs a started environment; the order matters, because a write to a node that takes no part yet
// fails, and a part takes part only after the part before it is marked done.
void FillHousehold(const Household& h) {
    PathWriter w;
    w.Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    w.Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
    w.Answer("aangever.gaatDoen.aanvragen", 'J');
    // The start date is a day-month value with no year.
    CValue start = CValue::OfKind(ValueKind::DayMonth);
    start.day = 1;
    start.month = 1;
    w.Write("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", start);
    w.Done("aangever.gaatDoen");

    FillPerson(w, "aangever", h.applicant);
    w.Text("aangever.persoon.sStraat", h.street);
    w.Text("aangever.persoon.sHuisnummer", h.houseNumber);
    w.Text("aangever.persoon.sPostcode", h.postcode);
    w.Text("aangever.persoon.sWoonplaats", h.town);
    w.Text("aangever.persoon.sTelefoon", h.phone);
    w.Answer("aangever.persoon.isRekeningGewijzigd", 'N');
    w.Done("aangever.persoon");

    FillWork(w, "aangever");
    w.Answer("aangever.inkomen.jaarlijksAangifte", 'N');
    const std::string statements = "aangever.inkomen.jaaropgave.blok.";
    // Two visible rows are set first so that both statement amounts have a row to land in.
    w.Write(statements + "iAantalZichtbareRegels", CValue::FromInt(2));
    w.Write(statements + "regels(0).wBedrag", CValue::FromDouble(h.statements[0]));
    w.Write(statements + "regels(1).wBedrag", CValue::FromDouble(h.statements[1]));
    w.Write(statements + "wVerandering", CValue::FromDouble(h.change));
    w.Done("aangever.scherm");

    // 'J' here is what brings the partner's part into play for the writes that follow.
    w.Answer("aangever.huishouden.heeftEchtgenoot", 'J');
    w.Done("aangever.huishouden");

    FillPerson(w, "partner", h.partner);
    FillWork(w, "partner");
    w.Answer("partner.inkomen.jaarlijksAangifte", 'J');
    w.Write("partner.inkomen.inkomstenbelasting.invoer.wBedrag", CValue::FromDouble(h.partnerIncome));
    w.Done("partner.scherm");

    // The count of 2 must be set before the rows exist; the loop reads h.children[0] and [1] only.
    w.Write("aangever.kinderen.nieuw.aAantal", CValue::FromInt(2));
    w.Done("aangever.kinderen");
    for (int i = 0; i < 2; ++i) {
        const Household::Child& c = h.children[i];
        const std::string row = "aangever.kinderen.regels(" + std::to_string(i) + ").";
        w.Run(row + "ACTSetBestaand()");
        w.Text(row + "sVoornaam", c.firstName);
        w.Text(row + "sVoorletters", c.initials);
        w.Text(row + "sAchternaam", h.applicant.surname);
        w.Write(row + "dGeboortedatum", CValue::FromDate(c.day, c.month, c.year));
        w.Text(row + "soFi.sNr", c.number);
        w.Write(row + "opvang.soortKinderopvang.cAntwoord", CValue::FromChar(c.care));
        w.Text(row + "opvang.opvanginstelling.sNaam", h.careName);
        w.Text(row + "opvang.opvanginstelling.sHuisnummer", h.careNumber);
        w.Text(row + "opvang.opvanginstelling.sPostcode", h.carePostcode);
        w.Write(row + "opvang.kindercentrum.check.bGeselecteerd", CValue::FromBool(true));
        CValue rate = CValue::FromDouble(c.rate);
        w.Write(row + "opvang.kindercentrum.details.wUurtarief", rate);
        w.Write(row + "opvang.kindercentrum.details.aAantalUren", CValue::FromInt(c.hours));
        // The row path without its trailing dot names the row's node for Done.
        w.Done(row.substr(0, row.size() - 1));
        w.Run(row + "ACTSetNieuw()");
    }

    w.Text("aangever.rekening.sNr", h.account);
    w.Done("aangever.rekening");
    w.Done("aangever.tussenpersoon");
}

Figures ComputeHeadless(const Household& h, const std::string& programFolder, const std::string& home) {
    Figures figures;
    CTestVariables variables;
    variables.SetHome(home);
    fs::create_directories(home + "/Documenten");
    ResetProcess();
    // A fixed clock makes rules that depend on today's date give the same figures on every run.
    SetClockForTesting([](LocalDateTime& now) {
        now = {2008, 3, 15, 10, 30, 0};
        return true;
    });
    SetEnvironmentFactory(CreateFormEnvironment);
    CreateGuiSystem();
    // The checks stop at the first step that fails; state is reset and an empty Figures is
    // returned.
    if (!StartEnvironment(programFolder) || !GetEnvironment()->OpenComponentArchives() ||
        !GetEnvironment()->LoadAmountsAndInitialise()) {
        ADD_FAILURE() << "the headless environment did not start";
        ResetProcess();
        return figures;
    }
    FillHousehold(h);
    PathWriter w;
    // Each figure is read by running a rule through Amount.
    figures.applicantIncome = w.Amount("aangever.inkomen.toetsingsinkomen.Totaal()");
    figures.partnerIncome = w.Amount("partner.inkomen.toetsingsinkomen.Totaal()");
    figures.testIncome = w.Amount("aangever.overzicht.Toetsingsinkomen()");
    figures.allowance = w.Amount("aangever.overzicht.Toeslag()");
    for (int i = 0; i < 2; ++i)
        figures.childAllowance[i] = w.Amount("aangever.kinderen.regels(" + std::to_string(i) + ").Toeslag()");
    ResetProcess();
    return figures;
}
