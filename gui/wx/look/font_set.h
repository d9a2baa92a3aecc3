// The five fonts of the windowing layer, in the face and encoding chosen at
// start-up, sized by the current scale.
#pragma once

#include <functional>

#include <wx/font.h>
#include <wx/fontenc.h>

enum class FontKind { Normal, Bold, BoldUnderlined, Large, SecondNormal };

// Whether the toolkit can show the encoding in the face.
using EncodingAvailability = std::function<bool(wxFontEncoding encoding, const wxString& face)>;

struct CFontChoice {
    wxFontEncoding encoding = wxFONTENCODING_SYSTEM;
    wxString face;
    int euroCode = 0;  // the euro sign's byte in that encoding; 0 for none
};

// The first (encoding, face) pair the toolkit can show, encodings before
// faces: Windows-1252, Windows-1250, ISO-8859-15, ISO-8859-1, each in
// "arial", then "sans serif". False when none is available.
bool ChooseFontEncoding(const EncodingAvailability& available, CFontChoice& choice);
// The byte of the euro sign in the encoding; 0 when it has none.
int EuroCodeOf(wxFontEncoding encoding);

class CFontSet {
public:
    CFontSet() = default;
    ~CFontSet() { DeleteFonts(); }
    CFontSet(const CFontSet&) = delete;
    CFontSet& operator=(const CFontSet&) = delete;

    // Chooses face and encoding and creates the five fonts at the scale
    // percent; false when no encoding is usable (no fonts then).
    bool CreateFonts(int scalePercent);
    bool CreateFonts(int scalePercent, const EncodingAvailability& available);
    void DeleteFonts();
    bool HasFonts() const { return m_created; }

    const wxFont& Get(FontKind kind) const;
    const CFontChoice& GetChoice() const { return m_choice; }
    // How often the fonts were created; a display change re-creates them.
    int GetGeneration() const { return m_generation; }

private:
    CFontChoice m_choice;
    wxFont m_fonts[5];
    bool m_created = false;
    int m_generation = 0;
};

// The process-wide font set of the GUI system, or null while there is none.
CFontSet* GetFontSet();
void SetFontSet(CFontSet* fonts);
// The normal font, or the toolkit's normal font without a font set.
wxFont GetNormalFont();
