// Every picture the windows draw: the named pictures of the resource
// archive (section "GUI"), currency pictures, the background and the
// program icon. Pictures are scaled with the display, recoloured in the
// system-colour mode and made transparent where they have their key colour.
// Loads that fail are kept too, so a missing item is not read again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

#include "gui/colour.h"

class wxTopLevelWindow;

enum class NamedPicture {
    ArrowLeft,
    PercentSign,
    Background,
    OpenTask,
    OpenTaskSelected,
    Done,
    MenuLine,
    Cancel,
    Okay,
    Previous,
    Next,
    Quit,
    Help,
    Print,
    Calculator,
    Settings,
    DocumentManager,
    Popup,
    PopupNote,
    AddField,
    InfoOff,
    InfoOn,
    InfoCross,
    ThisYear,
    LastYear,
};
constexpr int kNamedPictureCount = 25;

// Reads a picture item of section "GUI" into an image. While the resource
// archive is not open yet (the splash comes first) the resource file is
// read on its own. False when the item cannot be read.
bool LoadItemImage(wxImage& image, const std::string& itemName, wxBitmapType type);

class CBitmapStore {
public:
    CBitmapStore();

    // The picture of an item (never invalid: an unreadable item gives the
    // empty 1x1 picture). Width and height as TargetPictureSize; key,
    // foreground and replacement as RecolourPicture; the mask comes from
    // the key colour after recolouring.
    wxBitmap LoadBitmapFile(const std::string& itemName, bool cache, const CColour& key, const CColour& foreground,
                            const CColour& replacement, int width = 0, int height = 0,
                            wxBitmapType type = wxBITMAP_TYPE_BMP);
    // A named picture, loaded on first use.
    wxBitmap GetPicture(NamedPicture picture);
    // The named picture at that height, its width in proportion: scaled
    // from the item itself, not from the scaled picture, so it stays sharp.
    // Kept per height. A height of 0 or less gives GetPicture's.
    wxBitmap GetPicture(NamedPicture picture, int height);
    // The height a named picture other than the background has in its
    // item, before scaling; 0 when the item cannot be read.
    int GetOwnHeight(NamedPicture picture);
    // The currency's picture "munt_<code>.bmp"; for a missing item of a
    // three-letter code the letters drawn in the glyph font.
    wxBitmap LoadCurrencyBitmap(const std::string& code, bool cache, const CColour& key, const CColour& foreground,
                                const CColour& replacement, int width = 0, int height = 0);
    // "bckgrnd.bmp" at that width (0: as loaded), with the watermark of the
    // test variant; reloaded only when a positive width differs.
    wxBitmap LoadBackgroundBitmap(int width);
    // Empties every named slot, the sized pictures, the cache and the kept
    // button faces (after a scale or colour change).
    void ClearBitmaps();
    // A button face kept under the key, or null. Buttons of one kind and
    // caption share their faces instead of drawing them each.
    const wxBitmap* FindFace(const std::string& key) const;
    void KeepFace(const std::string& key, const wxBitmap& face);
    // The program icon "idi_icon.bmp", loaded once; invalid when missing.
    wxIcon GetProgramIcon();

    // How often an item was read from the archive (tests see reloads).
    int GetLoadCount() const { return m_loadCount; }
    bool IsEmptyPicture(const wxBitmap& bitmap) const;

private:
    wxBitmap LoadNamedPicture(NamedPicture picture, int height);
    wxBitmap FinishPicture(wxImage image, const std::string& itemName, bool cache, const CColour& key,
                           const CColour& foreground, const CColour& replacement, int width, int height);

    std::optional<wxBitmap> m_slots[kNamedPictureCount];
    std::map<std::pair<NamedPicture, int>, wxBitmap> m_sized;  // by height
    int m_ownHeights[kNamedPictureCount] = {};
    std::map<std::string, wxBitmap> m_cache;
    std::map<std::string, wxBitmap> m_faces;
    wxBitmap m_empty;
    std::optional<wxIcon> m_icon;
    int m_loadCount = 0;
};

// The process-wide store of the GUI system, or null.
CBitmapStore* GetBitmapStore();
void SetBitmapStore(CBitmapStore* store);
// Gives the window the program icon, when the store has one; a window
// without keeps the desktop's generic icon in its title bar.
void SetProgramIcon(wxTopLevelWindow* window);
