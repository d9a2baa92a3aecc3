// The toolkit's Dutch texts: every text of the catalogue reads back in
// Dutch, and no stock button caption changes, so that a button of ours whose
// caption is Dutch ("&Ja", "Annuleren") never turns into the platform's stock
// button, drawn in the desktop's language and without our key.
#include <gtest/gtest.h>

#include <vector>

#include <wx/defs.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "gui/wx/look/toolkit_texts.h"
#include "gui_test_support.h"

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

}  // namespace
