/*
 * Holds the screen text the benchmarks load and the page and container it is shown in.
 * BenchContainer makes one BenchPage, adds it as a child and makes it its screen page. The page
 * adds one panel as its content and hands it out through GetContent until DeleteChildren clears
 * it. SelectRecord runs against the page's own field registry. A stored change makes the page
 * reset and validate itself. CountUnresolved walks an element tree to count bound elements whose
 * field reference did not resolve.
 */
#include "child_screen.h"

#include "screens/elements/element_group.h"
#include "screens/elements/field_reference.h"

// The loop runs i from 0 to 9, so the text expands to ten child rows, each bound to regels(i).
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

BenchPage::BenchPage() : m_content(new CPanelElement()) {
    AddChild(m_content, true);
}

void BenchPage::SelectRecord(const std::string& path) {
    // The page's own registry is current only while the record is selected; the caller's registry
    // is put back afterwards.
    CFieldRegistry* previous = SetCurrentRegistry(&GetRegistry());
    SelectCurrentRecord(path);
    SetCurrentRegistry(previous);
}

CScreenElement* BenchPage::GetContent() {
    return m_content;
}

void BenchPage::DeleteChildren() {
    // Cleared before the base removes the children, so GetContent then answers null rather than
    // the old panel.
    m_content = nullptr;
    CPageBase::DeleteChildren();
}

bool BenchPage::OnChildChanged(CScreenElement*) {
    Reset();
    bool hasBinding = false;
    // The binding flag is not used; the page always answers true after validating.
    Validate(&hasBinding, nullptr);
    return true;
}

BenchContainer::BenchContainer() : m_page(new BenchPage()) {
    AddChild(m_page, true);
    SetScreenPage(m_page);
}

// Counts the element itself and then every descendant. An element with no value reference adds 0.
// A panel with two bound children, one unresolved, answers 1. The element must not be null.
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
