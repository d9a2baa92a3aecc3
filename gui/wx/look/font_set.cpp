/*
 * Holds the five fonts of the windowing layer, built from a table indexed by FontKind after an
 * encoding and face have been chosen. CreateFonts asks ChooseFontEncoding for the first usable
 * pair, which the toolkit's font mapper checks unless a test passes its own check, and then scales
 * each font's point size by the scale percent.
 */
#include "gui/wx/look/font_set.h"

#include <wx/fontmap.h>
#include <wx/settings.h>

namespace {

CFontSet* g_fontSet = nullptr;

// Size in points at scale 100, weight, underline; in FontKind order.
constexpr struct {
    int points;
    wxFontWeight weight;
    bool underlined;
} kFontTable[5] = {
    {8, wxFONTWEIGHT_NORMAL, false}, {9, wxFONTWEIGHT_BOLD, false},   {9, wxFONTWEIGHT_BOLD, true},
    {15, wxFONTWEIGHT_BOLD, false},  {8, wxFONTWEIGHT_NORMAL, false},
};

bool ToolkitHasEncoding(wxFontEncoding encoding, const wxString& face) {
    return wxFontMapper::Get()->IsEncodingAvailable(encoding, face);
}

}  // namespace

int EuroCodeOf(wxFontEncoding encoding) {
    switch (encoding) {
        case wxFONTENCODING_CP1252:
        case wxFONTENCODING_CP1250:
            return 0x80;
        case wxFONTENCODING_ISO8859_15:
            return 0xA4;
        default:
            return 0;
    }
}

// Encodings form the outer loop, so "sans serif" in the first encoding wins over "arial" in the
// second; `choice` is left untouched when nothing is available.
bool ChooseFontEncoding(const EncodingAvailability& available, CFontChoice& choice) {
    static const wxFontEncoding encodings[] = {wxFONTENCODING_CP1252, wxFONTENCODING_CP1250, wxFONTENCODING_ISO8859_15,
                                               wxFONTENCODING_ISO8859_1};
    static const char* const faces[] = {"arial", "sans serif"};
    for (const wxFontEncoding encoding : encodings) {
        for (const char* face : faces) {
            if (!available(encoding, face)) continue;
            choice.encoding = encoding;
            choice.face = face;
            choice.euroCode = EuroCodeOf(encoding);
            return true;
        }
    }
    return false;
}

bool CFontSet::CreateFonts(int scalePercent) {
    return CreateFonts(scalePercent, ToolkitHasEncoding);
}

bool CFontSet::CreateFonts(int scalePercent, const EncodingAvailability& available) {
    // The old fonts go first, so a failed choice leaves HasFonts false and GetNormalFont falls
    // back to the system font.
    DeleteFonts();
    if (!ChooseFontEncoding(available, m_choice)) return false;
    for (int i = 0; i < 5; ++i) {
        // Integer arithmetic truncates, e.g. 9 points at scale 150 gives 1350/100 = 13.
        const int points = scalePercent * kFontTable[i].points / 100;
        // The toolkit's fonts are Unicode on this platform: the encoding only
        // decides which euro code the model's texts use.
        m_fonts[i] = wxFont(wxFontInfo(points)
                                .Family(wxFONTFAMILY_SWISS)
                                .FaceName(m_choice.face)
                                .Bold(kFontTable[i].weight == wxFONTWEIGHT_BOLD)
                                .Underlined(kFontTable[i].underlined));
    }
    m_created = true;
    // Grows only on success, so a changed generation tells holders of fonts that new ones exist.
    ++m_generation;
    return true;
}

void CFontSet::DeleteFonts() {
    for (wxFont& font : m_fonts) font = wxNullFont;
    m_created = false;
}

const wxFont& CFontSet::Get(FontKind kind) const {
    return m_fonts[static_cast<int>(kind)];
}

CFontSet* GetFontSet() {
    return g_fontSet;
}

void SetFontSet(CFontSet* fonts) {
    g_fontSet = fonts;
}

wxFont GetNormalFont() {
    if (g_fontSet && g_fontSet->HasFonts()) return g_fontSet->Get(FontKind::Normal);
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}
