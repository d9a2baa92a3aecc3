// The toolkit's Dutch texts: every text of the catalogue reads back in
// Dutch, and no stock button caption changes, so that a button of ours whose
// caption is Dutch ("&Ja", "Annuleren") never turns into the platform's stock
// button, drawn in the desktop's language and without our key. The dialogs
// the toolkit and the platform build themselves (printer, file and font
// dialogs) speak Dutch whatever language the desktop uses, while number
// texts keep their decimal point.
#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/defs.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "gui/wx/look/toolkit_texts.h"
#include "gui/wx/system/toolkit_environment.h"
#include "gui_test_support.h"
#include "support/test_variables.h"

namespace {

// The captions a button's caption is compared with (with and without its
// "&") to make it a stock button.
std::vector<wxString> StockCaptions() {
    std::vector<wxString> captions;
    for (int id = wxID_LOWEST; id <= wxID_HIGHEST; ++id) {
        if (wxIsStockID(id)) captions.push_back(wxGetStockLabel(id, wxSTOCK_WITH_MNEMONIC));
    }
    return captions;
}

TEST(ToolkitTextsTest, TranslatesItsTextsAndNoStockCaption) {
    ASSERT_TRUE(ToolkitStarted());
    wxTranslations::Set(nullptr);
    const std::vector<wxString> english = StockCaptions();
    ASSERT_FALSE(english.empty());

    UseDutchToolkitTexts();
    ASSERT_NE(nullptr, wxTranslations::Get());
    for (const CatalogueText& text : DutchToolkitTexts())
        EXPECT_EQ(wxString::FromUTF8(text.translation), wxGetTranslation(wxString::FromUTF8(text.original)))
            << text.original;
    EXPECT_EQ(english, StockCaptions());
}

TEST(ToolkitTextsTest, TheToolkitsOwnDialogsSpeakDutchWhateverTheDesktopsLanguage) {
    ASSERT_TRUE(ToolkitStarted());
    if (!std::setlocale(LC_MESSAGES, "nl_NL.UTF-8")) GTEST_SKIP() << "no Dutch locale installed";
    std::setlocale(LC_MESSAGES, "C");
    // An English desktop.
    CTestVariables variables;
    variables.Set("LANGUAGE", "en_GB:en");
    variables.Set("LANG", "en_GB.UTF-8");
    wxTranslations::Set(nullptr);
    const std::vector<wxString> english = StockCaptions();

    // As the program's start does.
    EXPECT_TRUE(UseDutchPlatformTexts());
    UseDutchToolkitTexts();
    // The platform's print dialog, file chooser and font dialog.
    EXPECT_STREQ("Afdrukken", dgettext("gtk30", "Print"));
    EXPECT_STREQ("_Annuleren", dgettext("gtk30", "_Cancel"));
    // The toolkit's own catalogue, with our texts over it.
    EXPECT_EQ(wxString("Afdrukvoorbeeld"), wxGetTranslation("Print Preview"));
    EXPECT_EQ(wxString("Voortgang:"), wxGetTranslation("Progress:"));
    EXPECT_EQ(wxString("Hulp"), wxGetTranslation("Help"));
    EXPECT_EQ(english, StockCaptions());
    // Number texts keep the point that the code reads and writes.
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 1.5);
    EXPECT_STREQ("1.5", number);
    EXPECT_DOUBLE_EQ(1.5, std::strtod("1.5", nullptr));
}

// The catalogue reader, for the toolkit's installed catalogue: it reads back
// what the builder wrote, plural forms included, and refuses cut bytes.
TEST(MessageCatalogueTest, ReadsBackWhatItBuildsAndRefusesCutBytes) {
    const CatalogueEntries entries = {
        {"Print", "Afdrukken"},
        {std::string("%d file\0%d files", 16), std::string("%d bestand\0%d bestanden", 23)},
    };
    const std::string bytes = BuildMessageCatalogue(entries);
    CatalogueEntries read;
    ASSERT_TRUE(ReadMessageCatalogue(bytes, read));
    EXPECT_EQ(entries, read);
    for (const size_t size : {size_t{0}, size_t{27}, bytes.size() - 2}) {
        CatalogueEntries none;
        EXPECT_FALSE(ReadMessageCatalogue(bytes.substr(0, size), none)) << size;
        EXPECT_TRUE(none.empty());
    }
}

}  // namespace
