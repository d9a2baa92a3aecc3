/*
 * Puts Dutch texts into the toolkit's own windows. UseDutchToolkitTexts installs a wxTranslations
 * object whose loader is a DutchTextsLoader. When the toolkit asks that loader for Dutch, it reads
 * the installed wxstd catalogue, drops the stock button captions from it, lays DutchToolkitTexts
 * over the rest, and hands the built catalogue bytes back as a wxMsgCatalog. The stock captions
 * are collected once, when the loader is made, and the loader reuses that list on every load.
 */
#include "gui/wx/look/toolkit_texts.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/buffer.h>
#include <wx/stockitem.h>
#include <wx/translation.h>
#include <wx/version.h>

namespace {

// The domain that UseDutchToolkitTexts registers; the loader gives the same texts for whatever
// domain is asked.
const char kDomain[] = "kroost-toolkit";
// LoadCatalog compares each requested language with this value, so only "nl" gets a catalogue.
const char kLanguage[] = "nl";
// Where the toolkit's translations package puts its catalogues.
const char* const kLocaleFolders[] = {"/usr/share/locale", "/usr/local/share/locale"};

// The stock button captions (with their "&"), as the toolkit has them now.
std::vector<std::string> StockCaptions() {
    // Walks every id from wxID_LOWEST to wxID_HIGHEST and keeps only the stock ones, with their
    // "&" and in UTF-8, so each erase in LoadCatalog matches the caption exactly as spelled.
    std::vector<std::string> captions;
    for (int id = wxID_LOWEST; id <= wxID_HIGHEST; ++id) {
        if (wxIsStockID(id)) captions.push_back(wxGetStockLabel(id, wxSTOCK_WITH_MNEMONIC).utf8_string());
    }
    return captions;
}

// The toolkit's own Dutch catalogue, when installed; empty otherwise.
CatalogueEntries InstalledToolkitTexts() {
    // The versioned name is tried before the plain one; for example, 3.2 gives "wxstd-3.2" and
    // then "wxstd".
    const std::string names[] = {"wxstd-" + std::to_string(wxMAJOR_VERSION) + "." + std::to_string(wxMINOR_VERSION),
                                 "wxstd"};
    for (const char* folder : kLocaleFolders) {
        for (const std::string& name : names) {
            // For example "/usr/share/locale/nl/LC_MESSAGES/wxstd-3.2.mo"; both names are tried in
            // the first folder before the second folder is tried.
            std::ifstream in(std::string(folder) + "/" + kLanguage + "/LC_MESSAGES/" + name + ".mo", std::ios::binary);
            // A missing or unreadable file is skipped and the search goes on.
            if (!in) continue;
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            CatalogueEntries entries;
            // A file that reads as no whole catalogue is skipped too; the first good one wins.
            if (ReadMessageCatalogue(bytes, entries)) return entries;
        }
    }
    // With nothing found, only our own texts make up the catalogue.
    return {};
}

// Hands the toolkit, for whatever domain it asks in Dutch, its own
// catalogue without the stock captions, with our texts over it.
class DutchTextsLoader : public wxTranslationsLoader {
public:
    explicit DutchTextsLoader(std::vector<std::string> stockCaptions) : m_stockCaptions(std::move(stockCaptions)) {}

    // Called for each domain the toolkit loads; it rereads the installed file on every call.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override {
        // Null for any other language, which leaves the toolkit's English as it is.
        if (lang != kLanguage) return nullptr;
        CatalogueEntries entries = InstalledToolkitTexts();
        // Captions missing from the installed catalogue erase nothing; our texts are laid over
        // afterwards, so they win even over an erased original.
        for (const std::string& caption : m_stockCaptions) entries.erase(caption);
        for (const CatalogueText& text : DutchToolkitTexts()) entries[text.original] = text.translation;
        const std::string bytes = BuildMessageCatalogue(entries);
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(bytes.data(), bytes.size()), domain);
    }

    // Dutch is the only language offered, for any domain.
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.push_back(kLanguage);
        return languages;
    }

private:
    std::vector<std::string> m_stockCaptions;
};

}  // namespace

// Built on the first call and kept for the program's life; callers get a reference to the same
// vector.
const std::vector<CatalogueText>& DutchToolkitTexts() {
    static const std::vector<CatalogueText> texts = {
        // The help window.
        {"Help", "Hulp"},
        {"Help: %s", "Hulp: %s"},
        {"Displays help as you browse the books on the left.", "Toont de hulp bij het onderwerp dat u links kiest."},
        {"Show/hide navigation panel", "Inhoud links tonen of verbergen"},
        {"Go back", "Terug"},
        {"Go forward", "Vooruit"},
        {"Go one level up in document hierarchy", "Naar het bovenliggende onderwerp"},
        {"Previous page", "Vorige pagina"},
        {"Next page", "Volgende pagina"},
        {"Print this page", "Deze pagina afdrukken"},
        {"Display options dialog", "Letters van de hulp instellen"},
        {"Contents", "Inhoud"},
        {"(Help)", "(Hulp)"},
        {"(bookmarks)", "(bladwijzers)"},
        {"Add current page to bookmarks", "Deze pagina aan de bladwijzers toevoegen"},
        {"Remove current page from bookmarks", "Deze pagina uit de bladwijzers verwijderen"},
        {"Index", "Trefwoorden"},
        {"Find", "Zoek"},
        {"Show all", "Alles tonen"},
        {"Display all index items that contain given substring. Search is case insensitive.",
         "Toont de trefwoorden waarin de getypte tekst voorkomt. Hoofdletters tellen niet."},
        {"Show all items in index", "Toont alle trefwoorden"},
        {"%d of %lu", "%d van %lu"},
        {"%lu of %lu", "%lu van %lu"},
        {"%i of %u", "%i van %u"},
        {"%u of %u", "%u van %u"},
        {"Please choose the page to display:", "Kies de pagina die u wilt zien:"},
        {"Help Topics", "Onderwerpen"},
        {"Search", "Zoeken"},
        {"Search in all books", "In de hele hulp zoeken"},
        {"Case sensitive", "Let op hoofdletters"},
        {"Whole words only", "Alleen hele woorden"},
        {"Search contents of help book(s) for all occurrences of the text you typed above",
         "Zoekt alle pagina's van de hulp waarop de tekst staat die u hierboven typte"},
        {"Searching...", "Zoeken..."},
        {"No matching page found yet", "Nog geen pagina gevonden"},
        {"Found %i matches", "Gevonden: %i"},
        {"Cannot open HTML document: %s", "De pagina %s kan niet worden geopend."},
        {"Unable to open requested HTML document: %s", "De pagina %s kan niet worden geopend."},
        {"Connecting...", "Verbinden..."},
        {"Loading : ", "Laden: "},
        {"Done", "Klaar"},
        {"HTML anchor %s does not exist.", "De plaats %s bestaat niet op deze pagina."},
        // The help window's options dialog.
        {"Help Browser Options", "Letters van de hulp"},
        {"Normal font:", "Gewone letter:"},
        {"Fixed font:", "Letter met vaste breedte:"},
        {"Font size:", "Lettergrootte:"},
        {"Preview:", "Voorbeeld:"},
        {"font size", "lettergrootte"},
        {"Normal face<br>and <u>underlined</u>. ", "Gewone letter<br>en <u>onderstreept</u>. "},
        {"<i>Italic face.</i> ", "<i>Schuine letter.</i> "},
        {"<b>Bold face.</b> ", "<b>Vette letter.</b> "},
        {"<b><i>Bold italic face.</i></b><br>", "<b><i>Vette schuine letter.</i></b><br>"},
        {"Fixed size face.<br> <b>bold</b> <i>italic</i> ", "Vaste breedte.<br> <b>vet</b> <i>schuin</i> "},
        {"<b><i>bold italic <u>underlined</u></i></b><br>", "<b><i>vet schuin <u>onderstreept</u></i></b><br>"},
        // Printing a help page.
        {"Help Printing", "Hulp afdrukken"},
        {"Cannot print empty page.", "Een lege pagina kan niet worden afgedrukt."},
        {"Printing", "Afdrukken"},
        {"The document \"%s\" doesn't fit on the page horizontally and will be truncated if printed.\n"
         "\n"
         "Would you like to proceed with printing it nevertheless?",
         "De pagina \"%s\" is breder dan het papier; de rechterkant valt weg.\n"
         "\n"
         "Wilt u haar toch afdrukken?"},
        {"If possible, try changing the layout parameters to make the printout more narrow.",
         "Kies zo mogelijk een smallere opmaak."},
        // The print preview.
        {"Print", "Afdrukken"},
        {"First page", "Eerste pagina"},
        {"Last page", "Laatste pagina"},
        {"Zoom Out", "Kleiner"},
        {"Zoom In", "Groter"},
        {"/ %d", "van %d"},
        {"Page %d of %d", "Pagina %d van %d"},
        {"Page %d", "Pagina %d"},
        {"Print Preview Failure", "Voorbeeld niet mogelijk"},
        {"Could not start document preview.", "Het voorbeeld kan niet worden getoond."},
        {"Sorry, not enough memory to create a preview.", "Er is te weinig geheugen om het voorbeeld te tonen."},
        // Printing.
        {"Printing Error", "Fout bij het afdrukken"},
        {"Could not start printing.", "Het afdrukken kan niet beginnen."},
        {"Error while printing: ", "Fout bij het afdrukken: "},
    };
    return texts;
}

void UseDutchToolkitTexts() {
    // Any translations already set, ours or others, are left alone, so a second call does nothing.
    if (wxTranslations::Get()) return;
    // wxTranslations::Set below takes ownership of this object.
    auto* translations = new wxTranslations;
    // Taken while no translations are installed: the English captions.
    translations->SetLoader(new DutchTextsLoader(StockCaptions()));
    // The language is set before the catalogue is added, so AddCatalog asks the loader for Dutch.
    translations->SetLanguage(kLanguage);
    translations->AddCatalog(kDomain);
    wxTranslations::Set(translations);
}
