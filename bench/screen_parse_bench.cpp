// Parsing a screen as large as the children's screen: a loop over ten child
// rows with three inputs, four rule-bound displays and three messages each
// (30 inputs, 40 displays, 30 messages), on the full document, so that every
// field name resolves as it does in the program.
#include <benchmark/benchmark.h>

#include <string>

#include "full_document.h"
#include "screens/element_group.h"
#include "screens/field_reference.h"
#include "screens/page_base.h"
#include "screens/parser.h"

namespace {

// A content page as the screen loader fills it.
class BenchPage : public CPageBase {
public:
    BenchPage() : m_content(new CPanelElement()) { AddChild(m_content, true); }

    void SelectRecord(const std::string& path) override {
        CFieldRegistry* previous = SetCurrentRegistry(&GetRegistry());
        SelectCurrentRecord(path);
        SetCurrentRegistry(previous);
    }
    void ApplyScreenFlags(int32_t) override {}
    CScreenElement* GetContent() override { return m_content; }
    void EndBlock() override {}
    int GetColumnIndent() override { return 3; }

private:
    CPanelElement* m_content;
};

const char* const kChildScreen =
    "<aangever.kinderen>\n"
    "t0100 paars ok annuleren verder toelichting wit \"Kinderen\" {\n"
    "  rubriek \"Uw kinderen\" (+)\n"
    "  \"Voornaam\" \"Achternaam\" \"Geboortedatum\" \"Toeslag\"\n"
    "  #for i = 0 #to 9\n"
    "    (+) titel \"Kind #1i#\"\n"
    "    itekst 20 alpha <regels(#i#).sVoornaam> 35 t0101 help KIND 1\n"
    "      error [] \"Vul de voornaam van kind #1i# in.\"\n"
    "      warning [regels(#i#).VoornaamZelfdeEnSoFiNrLeeg()] \"Twee kinderen met dezelfde voornaam.\"\n"
    "    itekst 25 <regels(#i#).sAchternaam> 35\n"
    "      error [] \"Vul de achternaam van kind #1i# in.\"\n"
    "    idatum <regels(#i#).dGeboortedatum> killfocus 4\n"
    "      error [regels(#i#).GeboortedatumInDeToekomst()] \"De geboortedatum ligt in de toekomst.\" t0102\n"
    "    (+) bedrag 12 <regels(#i#).Toeslag()> bedrag 12 <regels(#i#).TotaalBerekendeKosten()>\n"
    "        bedrag 12 <regels(#i#).EenZesdeDeel()> bedrag 12 <regels(#i#).EenDerdeDeel()>\n"
    "  #next\n"
    "} sokay <ACTSetBestaand()>\n";

// Bound elements whose field name did not resolve.
int CountUnresolved(CScreenElement* element) {
    int count = 0;
    CFieldReference* reference = element->GetValueReference();
    if (reference && !reference->IsResolved()) ++count;
    if (ElementList* children = element->GetChildren()) {
        CPointerListIterator<CScreenElement> it(*children);
        while (CScreenElement* child = it.Next()) count += CountUnresolved(child);
    }
    return count;
}

void BM_ParseChildScreen(benchmark::State& state) {
    const std::string& problem = PrepareFullDocument();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    int references = 0;
    for (auto _ : state) {
        BenchPage page;
        if (!ParseScript(kChildScreen, &page, true)) {
            state.SkipWithError(GetLastScriptError().text.c_str());
            return;
        }
        references = page.GetRegistry().CountReferences(ReferenceKindValue);
        if (CountUnresolved(&page) != 0) {
            state.SkipWithError("a field name of the screen does not resolve");
            return;
        }
    }
    state.counters["value_refs"] = references;
}
BENCHMARK(BM_ParseChildScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
