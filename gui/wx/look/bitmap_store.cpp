/*
 * Loads picture items from the program environment's "GUI" archive and turns them into toolkit
 * bitmaps. LoadItemImage reads the bytes, decoding true-colour BMPs itself and leaving every other
 * format to the toolkit. Each load path of CBitmapStore then hands the image to FinishPicture,
 * which scales it, recolours it and sets the mask from the key colour. Named pictures take their
 * item and colours from a table indexed by NamedPicture; they live in per-picture slots, with
 * sized variants in a map by height, while other items go to a cache by name. A failed load yields
 * the shared 1x1 empty bitmap, which is stored like any other result until ClearBitmaps empties
 * the stores.
 */
#include "gui/wx/look/bitmap_store.h"

#include <memory>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/toplevel.h>

#include "core/env/environment.h"
#include "gui/colour_table.h"
#include "gui/currency_picture.h"
#include "gui/display_settings.h"
#include "gui/picture_processing.h"

namespace {

// The process-wide store; SetBitmapStore only records the pointer and never deletes it.
CBitmapStore* g_store = nullptr;

const char kSection[] = "GUI";

// How a named picture is loaded. Colours are slots; -1 means none. Unless
// `always` is set, foreground and replacement apply only in the
// system-colour mode, where the key may also change.
struct PictureRow {
    // Read in NamedPicture order: row i describes picture i, so the rows must follow the enum and
    // number kNamedPictureCount.
    const char* item;
    int keySlot;
    // Only -1 and kRgbKey are handled specially here; a value of 0 or more selects that slot as
    // the key in system-colour mode.
    int systemKeySlot;   // -1: the key slot also in system-colour mode
    uint32_t systemKey;  // 0xRRGGBB used when systemKeySlot is -2
    int foreground;
    int replacement;
    bool always;
};

// Marks a row whose system-colour key is the literal RGB value in systemKey instead of a slot.
constexpr int kRgbKey = -2;

const PictureRow kPictures[kNamedPictureCount] = {
    {"arrwleft.bmp", 3, -1, 0, 19, -1, false},
    {"percsign.bmp", 3, -1, 0, 19, -1, false},
    {"bckgrnd.bmp", -1, -1, 0, -1, -1, false},
    {"opentask.bmp", 3, -1, 0, 26, -1, false},
    {"opentask.bmp", 3, -1, 0, 27, -1, true},
    {"done.bmp", 3, -1, 0, 26, -1, false},
    {"menuline.bmp", 3, -1, 0, 26, -1, false},
    {"cancel.bmp", 3, 4, 0, 7, 6, false},
    {"okay.bmp", 3, -1, 0, 6, -1, false},
    {"previous.bmp", 3, 4, 0, 7, 6, false},
    {"next.bmp", 3, 4, 0, 7, 6, false},
    {"quit.bmp", 3, -1, 0, 17, -1, false},
    {"help.bmp", 3, -1, 0, 17, -1, false},
    {"print.bmp", 3, -1, 0, 17, -1, false},
    {"calculat.bmp", 3, -1, 0, 17, -1, false},
    {"settings.bmp", 3, -1, 0, 17, -1, false},
    {"bbeheer.bmp", 3, -1, 0, 17, -1, false},
    {"popup.bmp", 3, kRgbKey, 0x000066, 9, 19, false},
    {"popup.bmp", 3, kRgbKey, 0x000066, 13, 14, false},
    {"addfield.bmp", 3, kRgbKey, 0xFFFE30, 19, -1, false},
    {"info_off.bmp", -1, kRgbKey, 0xFFFFAF, 6, 7, false},
    {"info_on.bmp", -1, kRgbKey, 0xFFFFAF, 6, 7, false},
    {"info_x.bmp", -1, kRgbKey, 0xFFFFAF, 6, 7, false},
    {"ditjaar.bmp", 3, -1, 0, -1, -1, false},
    {"oudjaar.bmp", 3, -1, 0, -1, -1, false},
};

// A negative slot gives an invalid colour, which RecolourPicture and the mask step treat as
// absent, e.g. keySlot -1 means no transparency.
CColour SlotColour(int slot) {
    return slot >= 0 ? GetColour(slot) : CColour::Invalid();
}

// Splits 0xRRGGBB into bytes, e.g. 0x123456 gives red 0x12, green 0x34, blue 0x56.
CColour RgbColour(uint32_t rgb) {
    return CColour::Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Copies width*height*3 bytes, the toolkit's packed RGB layout without alpha; the image must be
// valid.
CPixelImage PixelsOf(const wxImage& image) {
    CPixelImage pixels;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    const unsigned char* data = image.GetData();
    pixels.rgb.assign(data, data + static_cast<size_t>(pixels.width) * pixels.height * 3);
    return pixels;
}

// Writes the pixels back in place, so they must keep the image's size; RecolourPicture changes
// colours only.
void CopyPixels(const CPixelImage& pixels, wxImage& image) {
    std::copy(pixels.rgb.begin(), pixels.rgb.end(), image.GetData());
}

// The item's bytes from the "GUI" archive. Before the component archives
// are open (the splash and its icon come first) that archive is opened on
// its own, and the later opening of all archives keeps it.
bool ReadItemBytes(const std::string& itemName, std::string& bytes) {
    // Without an environment there is no archive to read, so every load fails and callers get the
    // empty picture.
    if (!HasEnvironment()) return false;
    CProgramEnvironment* environment = GetEnvironment();
    CComponentSet& components = environment->GetComponentSet();
    // A failed selection means the archive is not open yet; the resource file is then opened on
    // its own before the item is read.
    if (!components.SelectArchive(kSection)) {
        CComponentFile& file = environment->GetResourceFile();
        if (!file.Exists() || !components.OpenResources(file)) return false;
    }
    return environment->LoadItemText(itemName.c_str(), kSection, bytes);
}

}  // namespace

void SetProgramIcon(wxTopLevelWindow* window) {
    CBitmapStore* store = GetBitmapStore();
    if (!store || !window) return;
    const wxIcon icon = store->GetProgramIcon();
    if (icon.IsOk()) window->SetIcon(icon);
}

CBitmapStore* GetBitmapStore() {
    return g_store;
}

void SetBitmapStore(CBitmapStore* store) {
    g_store = store;
}

// An empty item counts as a failure, just like an unreadable one.
bool LoadItemImage(wxImage& image, const std::string& itemName, wxBitmapType type) {
    std::string bytes;
    if (!ReadItemBytes(itemName, bytes) || bytes.empty()) return false;
    CPixelImage pixels;
    // True-colour BMPs go through ReadTrueColourBmp and are copied straight into a fresh image; if
    // that decoder refuses the bytes, the toolkit's loader gets them next.
    if (type == wxBITMAP_TYPE_BMP && ReadTrueColourBmp(bytes, pixels)) {
        if (!image.Create(pixels.width, pixels.height, false)) return false;
        CopyPixels(pixels, image);
        return true;
    }
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    // Silences the toolkit's error log for the duration of this load, so an undecodable item fails
    // quietly.
    wxLogNull quiet;
    return image.LoadFile(stream, type) && image.IsOk();
}

// The 1x1 bitmap is the shared "empty" result; IsEmptyPicture recognises copies of it because they
// share its data, not because of their size.
CBitmapStore::CBitmapStore() : m_empty(1, 1) {}

bool CBitmapStore::IsEmptyPicture(const wxBitmap& bitmap) const {
    return bitmap.IsSameAs(m_empty);
}

wxBitmap CBitmapStore::LoadBitmapFile(const std::string& itemName, bool cache, const CColour& key,
                                      const CColour& foreground, const CColour& replacement, int width, int height,
                                      wxBitmapType type) {
    // A cache hit returns before m_loadCount grows, so the count shows only real reads.
    if (cache) {
        const auto found = m_cache.find(itemName);
        if (found != m_cache.end()) return found->second;
    }
    wxImage image;
    ++m_loadCount;
    if (!LoadItemImage(image, itemName, type)) {
        // A failure is cached as well, so a missing item is not read again until ClearBitmaps.
        if (cache) m_cache[itemName] = m_empty;
        return m_empty;
    }
    return FinishPicture(image, itemName, cache, key, foreground, replacement, width, height);
}

wxBitmap CBitmapStore::FinishPicture(wxImage image, const std::string& itemName, bool cache, const CColour& key,
                                     const CColour& foreground, const CColour& replacement, int width, int height) {
    // Rescales only when the target is positive in both sizes and differs from the image; a zero
    // or negative target keeps the loaded size.
    const CPictureSize target = TargetPictureSize({image.GetWidth(), image.GetHeight()}, width, height);
    if (target.width > 0 && target.height > 0 &&
        (target.width != image.GetWidth() || target.height != image.GetHeight()))
        image.Rescale(target.width, target.height, wxIMAGE_QUALITY_NORMAL);
    // Drops any mask from decoding so that transparency comes only from the key colour set below.
    image.SetMask(false);

    CPixelImage pixels = PixelsOf(image);
    if (RecolourPicture(pixels, key, foreground, replacement)) CopyPixels(pixels, image);
    // The mask is taken after recolouring: key pixels that took a
    // replacement colour stay visible.
    if (key.valid) image.SetMaskColour(key.red, key.green, key.blue);

    wxBitmap bitmap(image);
    if (cache) m_cache[itemName] = bitmap;
    return bitmap;
}

// The background has its own path with a width-based reload, while every other picture fills its
// slot once, even with the empty bitmap after a failed load.
wxBitmap CBitmapStore::GetPicture(NamedPicture picture) {
    const int index = static_cast<int>(picture);
    if (picture == NamedPicture::Background) return LoadBackgroundBitmap(0);
    if (!m_slots[index]) m_slots[index] = LoadNamedPicture(picture, 0);
    return *m_slots[index];
}

wxBitmap CBitmapStore::GetPicture(NamedPicture picture, int height) {
    const wxBitmap plain = GetPicture(picture);
    // The plain picture serves whenever no rescale is needed or possible: a non-positive height,
    // the background, an empty picture, or a height that already matches.
    if (height <= 0 || picture == NamedPicture::Background || IsEmptyPicture(plain) || plain.GetHeight() == height)
        return plain;
    const auto key = std::make_pair(picture, height);
    const auto found = m_sized.find(key);
    if (found != m_sized.end()) return found->second;
    // Reloads the item from the archive rather than scaling the plain bitmap, e.g. a 16-pixel
    // picture asked for at 24 is scaled from the item's own pixels; the result is kept under
    // (picture, height).
    return m_sized[key] = LoadNamedPicture(picture, height);
}

wxBitmap CBitmapStore::LoadNamedPicture(NamedPicture picture, int height) {
    const PictureRow& row = kPictures[static_cast<int>(picture)];
    // The mode is read at each load; pictures already loaded keep their colours until
    // ClearBitmaps.
    const bool system = GetDisplaySettings().IsSystemColourMode();
    CColour key = SlotColour(row.keySlot);
    CColour foreground, replacement;
    // Outside system-colour mode, foreground and replacement stay invalid, so no recolouring
    // happens unless the row sets `always`, as OpenTaskSelected does.
    if (system || row.always) {
        foreground = SlotColour(row.foreground);
        replacement = SlotColour(row.replacement);
    }
    // Only in system-colour mode can the key change, either to another slot or to the row's
    // literal RGB value.
    if (system && row.systemKeySlot >= 0) key = SlotColour(row.systemKeySlot);
    if (system && row.systemKeySlot == kRgbKey) key = RgbColour(row.systemKey);
    wxImage image;
    ++m_loadCount;
    // On failure m_ownHeights keeps its earlier value, which is 0 until a load succeeds.
    if (!LoadItemImage(image, row.item, wxBITMAP_TYPE_BMP)) return m_empty;
    // Stored before scaling, so GetOwnHeight reports the item's own height.
    m_ownHeights[static_cast<int>(picture)] = image.GetHeight();
    // Passes cache=false because the result is kept in m_slots or m_sized instead of the name
    // cache, which also lets one item serve two rows with different colours.
    return FinishPicture(image, row.item, false, key, foreground, replacement, 0, height);
}

int CBitmapStore::GetOwnHeight(NamedPicture picture) {
    // Makes sure the picture was loaded once; the background loads through LoadBackgroundBitmap,
    // so its own height stays 0.
    GetPicture(picture);
    return m_ownHeights[static_cast<int>(picture)];
}

wxBitmap CBitmapStore::LoadCurrencyBitmap(const std::string& code, bool cache, const CColour& key,
                                          const CColour& foreground, const CColour& replacement, int width,
                                          int height) {
    const std::string name = CurrencyPictureName(code);
    if (cache) {
        const auto found = m_cache.find(name);
        if (found != m_cache.end()) return found->second;
    }
    wxImage image;
    ++m_loadCount;
    if (LoadItemImage(image, name, wxBITMAP_TYPE_BMP))
        return FinishPicture(image, name, cache, key, foreground, replacement, width, height);

    // Without a picture item, the code's letters come as XPM lines coloured with the key and
    // foreground; an empty result is cached as the empty picture.
    const std::vector<std::string> lines = CurrencyPictureXpm(code, HtmlColourText(key), HtmlColourText(foreground));
    if (lines.empty()) {
        if (cache) m_cache[name] = m_empty;
        return m_empty;
    }
    std::vector<const char*> xpm;
    // The pointers stay valid while `lines` lives, which covers the toolkit's parsing in the
    // constructor below.
    for (const std::string& line : lines) xpm.push_back(line.c_str());
    wxImage glyphs(xpm.data());
    // XPM text the toolkit cannot parse gives the empty picture without caching it.
    if (!glyphs.IsOk()) return m_empty;
    return FinishPicture(glyphs, name, cache, key, foreground, replacement, width, height);
}

wxBitmap CBitmapStore::LoadBackgroundBitmap(int width) {
    std::optional<wxBitmap>& slot = m_slots[static_cast<int>(NamedPicture::Background)];
    // A kept background serves any request for width 0 or its own width; e.g. kept at 800, a
    // request for 1024 reloads the item and scales it.
    if (slot && (width <= 0 || slot->GetWidth() == width)) return *slot;
    slot = LoadBitmapFile(kPictures[static_cast<int>(NamedPicture::Background)].item, false, CColour::Invalid(),
                          CColour::Invalid(), CColour::Invalid(), width, 0);
    // The watermark is drawn into the kept bitmap itself, so it is drawn once per load, not once
    // per request.
    if (!IsEmptyPicture(*slot) && IsVariantTEST()) {
        wxMemoryDC dc(*slot);
        dc.SetFont(wxFontInfo(90).Family(wxFONTFAMILY_SWISS));
        dc.SetTextForeground(*wxRED);
        const int charHeight = dc.GetCharHeight();
        // Rotated 45 degrees and starting at the bottom-left corner, half a character height above
        // the bottom edge.
        dc.DrawRotatedText("TEST", 0, slot->GetHeight() - charHeight / 2, 45);
        // Deselects the bitmap so the memory DC releases it and the drawing is in the bitmap
        // before it is returned.
        dc.SelectObject(wxNullBitmap);
    }
    return *slot;
}

void CBitmapStore::ClearBitmaps() {
    // Leaves the program icon and m_ownHeights alone; the next use of each picture reloads it with
    // the current scale and colours.
    for (std::optional<wxBitmap>& slot : m_slots) slot.reset();
    m_sized.clear();
    m_cache.clear();
    m_faces.clear();
}

// The pointer points into m_faces and lasts only until ClearBitmaps or KeepFace for the same key.
const wxBitmap* CBitmapStore::FindFace(const std::string& key) const {
    const auto found = m_faces.find(key);
    return found == m_faces.end() ? nullptr : &found->second;
}

void CBitmapStore::KeepFace(const std::string& key, const wxBitmap& face) {
    m_faces[key] = face;
}

wxIcon CBitmapStore::GetProgramIcon() {
    // The icon is kept even when it is invalid, so a missing item is read only once; this load
    // does not add to m_loadCount.
    if (!m_icon) {
        wxImage image;
        wxIcon icon;
        if (LoadItemImage(image, "idi_icon.bmp", wxBITMAP_TYPE_BMP)) icon.CopyFromBitmap(wxBitmap(image));
        m_icon = icon;
    }
    return *m_icon;
}
