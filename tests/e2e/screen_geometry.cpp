#include "screen_geometry.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "gui/button_kind.h"
#include "gui/colour.h"
#include "gui/wx/controls/control_button.h"
#include "gui/wx/controls/control_group.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_row.h"
#include "gui/wx/controls/control_task.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"

namespace {

// The text without mnemonic marks, as the control shows it.
wxString LabelText(wxWindow* window) {
    return wxControl::RemoveMnemonics(window->GetLabel());
}

// Rounding of the toolkit's sizes.
constexpr int kSlack = 1;
// The room a text keeps from the window's top and from what lies under it.
constexpr int kMinGap = 2;
// How far a label's middle may lie from its field's.
constexpr int kMaxMisalignment = 2;

bool IsField(wxWindow* window) {
    return dynamic_cast<wxTextCtrl*>(window) || dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxChoice*>(window) ||
           dynamic_cast<WxControlGroup*>(window);
}

bool IsBox(wxWindow* window) {
    return dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window);
}

// A control a person reads or fills in, as opposed to the panels holding them.
bool IsLeaf(wxWindow* window) {
    return dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxTextCtrl*>(window) ||
           dynamic_cast<wxChoice*>(window) || dynamic_cast<wxButton*>(window) || IsBox(window);
}

// The row a control stands in: the nearest row around it, not a task entry.
wxWindow* RowOf(wxWindow* window) {
    for (wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent()) {
        if (dynamic_cast<WxControlTask*>(parent)) return nullptr;
        if (dynamic_cast<WxControlRow*>(parent)) return parent;
    }
    return nullptr;
}

int Middle(const wxRect& rect) {
    return rect.y + rect.height / 2;
}

std::string Describe(wxWindow* window) {
    std::string text = FromWxString(window->GetClassInfo()->GetClassName());
    const std::string label = FromWxString(LabelText(window));
    if (!label.empty() && !dynamic_cast<wxTextCtrl*>(window)) text += " \"" + label.substr(0, 40) + "\"";
    return text;
}

// The text a person reads on the control; empty for controls without one.
bool ShownText(wxWindow* window, wxString& text) {
    // The instruction button shows a picture; its caption only names it.
    if (dynamic_cast<WxControlInstruction*>(window)) return false;
    if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxCheckBox*>(window) ||
        dynamic_cast<wxRadioButton*>(window) || dynamic_cast<wxButton*>(window)) {
        text = LabelText(window);
        return true;
    }
    return false;
}

// Where the window lies in its parent's area: a scrolled parent's whole
// virtual area counts, as it can be scrolled to.
wxRect PlaceInParent(wxWindow* window) {
    wxRect rect = window->GetRect();
    if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(window->GetParent()))
        rect.SetPosition(scrolled->CalcUnscrolledPosition(rect.GetPosition()));
    return rect;
}

wxSize ParentArea(wxWindow* parent) {
    const wxSize client = parent->GetClientSize();
    if (!dynamic_cast<wxScrollHelperBase*>(parent)) return client;
    const wxSize virtualSize = parent->GetVirtualSize();
    return wxSize(std::max(client.x, virtualSize.x), std::max(client.y, virtualSize.y));
}

bool Inside(const wxRect& rect, const wxSize& area) {
    return rect.x >= -kSlack && rect.y >= -kSlack && rect.GetRight() < area.x + kSlack &&
           rect.GetBottom() < area.y + kSlack;
}

class GeometryCheck {
public:
    GeometryCheck(wxWindow* top, bool popup) : m_top(top), m_popup(popup) {}

    std::vector<std::string> Run() {
        Walk(m_top);
        CheckTexts();
        if (!m_popup) CheckScreenColumn();
        return m_findings;
    }

private:
    static bool Counts(wxWindow* window) {
        return window->IsShown() && !window->IsTopLevel() && !dynamic_cast<wxStatusBar*>(window);
    }

    void Walk(wxWindow* parent) {
        std::vector<wxWindow*> shown;
        for (wxWindow* child : parent->GetChildren())
            if (Counts(child)) shown.push_back(child);
        const wxSize area = ParentArea(parent);
        // A pop-up shows its whole content at once.
        if (m_popup && dynamic_cast<wxScrollHelperBase*>(parent) && area.y > parent->GetClientSize().y + kSlack)
            Add("the pop-up shows " + std::to_string(parent->GetClientSize().y) + " of the " + std::to_string(area.y) +
                " pixels of its content");
        for (size_t i = 0; i < shown.size(); ++i) {
            wxWindow* child = shown[i];
            const wxRect place = PlaceInParent(child);
            if (!Inside(place, area))
                Add(Describe(child) + " lies outside " + Describe(parent) + " (" + Text(place) + " in " +
                    std::to_string(area.x) + "x" + std::to_string(area.y) + ")");
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const wxRect overlap = place.Intersect(PlaceInParent(shown[j]));
                if (overlap.width > kSlack && overlap.height > kSlack)
                    Add(Describe(child) + " overlaps " + Describe(shown[j]));
            }
            if (IsLeaf(child)) m_leaves.push_back(child);
            CheckText(child);
            CheckCaption(child);
            if (m_popup) CheckCommitButton(child);
            Walk(child);
        }
        if (dynamic_cast<WxControlRow*>(parent) && !dynamic_cast<WxControlTask*>(parent)) CheckFieldLabels(parent);
    }

    void CheckText(wxWindow* window) {
        wxString text;
        if (!ShownText(window, text) || text.empty()) return;
        const wxSize size = window->GetSize();
        wxSize needed;
        if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window)) {
            // A flat button shows its caption beside its picture.
            wxClientDC dc(window);
            dc.SetFont(window->GetFont());
            wxCoord width = 0, height = 0;
            dc.GetMultiLineTextExtent(text, &width, &height);
            needed = wxSize(width, height);
            // A picture button shows its whole face.
            if (auto* button = dynamic_cast<wxBitmapButton*>(window))
                if (button->GetBitmapLabel().IsOk()) needed.IncTo(button->GetBitmapLabel().GetSize());
        } else {
            // A size taken while the box was hidden is stale once it shows.
            window->InvalidateBestSize();
            needed = window->GetBestSize();
        }
        if (needed.x > size.x + kSlack || needed.y > size.y + kSlack)
            Add(Describe(window) + " needs " + std::to_string(needed.x) + "x" + std::to_string(needed.y) + " but has " +
                std::to_string(size.x) + "x" + std::to_string(size.y));
        CheckLooseEnds(window, text);
        // A mnemonic's mark shown as it is.
        for (size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == '&' && std::isalpha(static_cast<unsigned char>(text[i + 1].GetValue()))) {
                Add(Describe(window) + " shows a literal \"&\"");
                break;
            }
    }

    // A value left empty leaves no word, comma or blank hanging: "Sanne ,
    // geboren", "Opvang:  bij ,", "A Jansen en", " Ede".
    void CheckLooseEnds(wxWindow* window, wxString text) {
        text.Replace("\n", " ");
        // One blank in front is a value left empty; the name band's indent
        // of several is meant.
        bool loose = text.StartsWith(" ") && !text.StartsWith("  ");
        text.Trim().Trim(false);
        loose = loose || text.Contains(" ,") || text.Contains("  ");
        for (const char* end : {",", ":", " en", " bij", " geboren"})
            if (text.EndsWith(end)) loose = true;
        if (loose) Add(Describe(window) + " leaves a word or comma hanging where a value is empty");
    }

    void CheckCaption(wxWindow* window) {
        if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
            if (LabelText(radio).empty()) Add(Describe(window) + " is an option without caption");
        } else if (auto* list = dynamic_cast<wxChoice*>(window)) {
            for (unsigned i = 0; i < list->GetCount(); ++i)
                if (list->GetString(i).empty()) Add(Describe(window) + " has an option without caption");
        } else if (auto* task = dynamic_cast<WxControlTask*>(window)) {
            WxControlBase* caption = task->GetCaption();
            wxWindow* label = caption ? caption->GetWindow() : nullptr;
            if (label && label->IsShown() && LabelText(label).empty()) Add("a task entry without caption");
        }
    }

    // The commit bar shows whole, without scrolling.
    void CheckCommitButton(wxWindow* window) {
        if (!dynamic_cast<wxButton*>(window)) return;
        const wxString label = LabelText(window);
        if (label != "Akkoord" && label != "Annuleren") return;
        const wxRect rect = window->GetScreenRect();
        for (wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent()) {
            const wxRect visible(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize());
            if (!visible.Contains(rect)) {
                Add(Describe(window) + " is cut off by " + Describe(parent));
                return;
            }
            if (parent == m_top) return;
        }
    }

    // A row whose fields are all hidden shows none of its labels.
    void CheckFieldLabels(wxWindow* row) {
        bool anyField = false;
        for (wxWindow* child : row->GetChildren()) {
            if (!IsField(child)) continue;
            anyField = true;
            if (child->IsShown()) return;
        }
        if (!anyField) return;
        for (wxWindow* child : row->GetChildren())
            if (dynamic_cast<wxStaticText*>(child) && child->IsShown() && !LabelText(child).empty())
                Add(Describe(child) + " shows without its field");
    }

    // Texts keep room from the window's top and from what lies under a
    // wrapped text, and a one-line label shares its field's middle.
    void CheckTexts() {
        const int top = m_top->ClientToScreen(wxPoint(0, 0)).y;
        for (wxWindow* text : m_leaves) {
            if (!dynamic_cast<wxStaticText*>(text) || LabelText(text).empty()) continue;
            const wxRect place = text->GetScreenRect();
            if (place.y - top < kMinGap) Add(Describe(text) + " touches the window's top");
            const bool wrapped = LabelText(text).Find('\n') != wxNOT_FOUND;
            for (wxWindow* other : m_leaves) {
                if (other == text) continue;
                const wxRect rect = other->GetScreenRect();
                const bool besideHorizontally = rect.x <= place.GetRight() && rect.GetRight() >= place.x;
                if (wrapped && besideHorizontally && rect.y > place.GetBottom() - kSlack &&
                    rect.y - place.GetBottom() - 1 < kMinGap)
                    Add(Describe(text) + " touches " + Describe(other) + " under it");
                if (!wrapped && IsFieldLeaf(other) && RowOf(text) && RowOf(other) == RowOf(text) &&
                    rect.x >= place.GetRight() - kSlack && rect.y <= place.GetBottom() && rect.GetBottom() >= place.y) {
                    const int off = Middle(rect) - Middle(place);
                    if (off > kMaxMisalignment || -off > kMaxMisalignment)
                        Add(Describe(text) + " lies " + std::to_string(off) + " pixels off the middle of " +
                            Describe(other));
                }
            }
        }
    }

    // A screen has one large heading, its title, and none of its texts
    // starts left of the title's column.
    void CheckScreenColumn() {
        wxStaticText* title = nullptr;
        for (wxWindow* leaf : m_leaves) {
            auto* text = dynamic_cast<wxStaticText*>(leaf);
            if (text && !LabelText(text).empty() && ContentPanelOf(text) &&
                (!title || text->GetFont().GetPointSize() > title->GetFont().GetPointSize()))
                title = text;
        }
        if (!title) return;
        wxWindow* panel = ContentPanelOf(title);
        const int column = title->GetScreenRect().x;
        for (wxWindow* leaf : m_leaves) {
            auto* text = dynamic_cast<wxStaticText*>(leaf);
            if (!text || text == title || LabelText(text).empty() || ContentPanelOf(text) != panel) continue;
            if (text->GetFont().GetPointSize() >= title->GetFont().GetPointSize())
                Add(Describe(text) + " is a second heading as large as the title " + Describe(title));
            else if (text->GetScreenRect().x < column - kSlack)
                Add(Describe(text) + " starts left of the title's column");
        }
    }

    // The scrolled panel of the screen's content a text stands in; none for
    // the task list's entries.
    static wxWindow* ContentPanelOf(wxWindow* window) {
        for (wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent()) {
            if (dynamic_cast<WxControlTask*>(parent)) return nullptr;
            if (dynamic_cast<wxScrollHelperBase*>(parent)) return parent;
        }
        return nullptr;
    }

    static bool IsFieldLeaf(wxWindow* window) {
        return dynamic_cast<wxTextCtrl*>(window) || dynamic_cast<wxChoice*>(window) || IsBox(window);
    }

    static std::string Text(const wxRect& rect) {
        return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
               std::to_string(rect.height);
    }

    void Add(const std::string& finding) { m_findings.push_back(finding); }

    wxWindow* m_top;
    bool m_popup;
    std::vector<std::string> m_findings;
    std::vector<wxWindow*> m_leaves;
};

}  // namespace

std::vector<std::string> CheckScreenGeometry(wxWindow* top, bool popup) {
    if (!top) return {"no window"};
    return GeometryCheck(top, popup).Run();
}

namespace {

// Where on the control its text lies, in the control's own coordinates: a
// button's caption lies on its face beside or over the picture, a box's
// caption right of the box.
wxRect TextArea(wxWindow* window, const wxString& text) {
    const wxSize size = window->GetSize();
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    if (auto* button = dynamic_cast<WxControlButton*>(window)) {
        const wxBitmap picture = button->KindPicture();
        const CButtonFaceLayout face =
            LayoutButtonFace(button->GetButtonKind(), width, height, picture.GetWidth(), picture.GetHeight());
        const wxPoint origin((size.x - face.width) / 2, (size.y - face.height) / 2);
        return wxRect(origin.x + face.textX, origin.y + face.textY, width, height).Intersect(wxRect(size));
    }
    // The box takes what its best size leaves of one character's room.
    if (IsBox(window)) {
        const int left = std::max(0, size.x - width - dc.GetCharWidth() - kSlack);
        return wxRect(left, 0, size.x - left, size.y);
    }
    return wxRect(size);
}

// The part of the window's screen place that its parents let show.
wxRect VisiblePlace(wxWindow* window, wxWindow* top) {
    wxRect place = window->GetScreenRect();
    for (wxWindow* parent = window->GetParent(); parent && !place.IsEmpty(); parent = parent->GetParent()) {
        place.Intersect(wxRect(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize()));
        if (parent == top) break;
    }
    return place;
}

// The contrast of the area's text: the colour most of the area shows is
// what lies behind it; the text's is the one that stands out most from it
// among those on at least two pixels (whole strokes show the text's own
// colour, the edges smoothed towards the background do not count) and the
// text colour the control was given (the strokes of one small digit may
// all be smoothed).
double AreaContrast(const wxImage& picture, const wxRect& area, const wxColour& given) {
    std::map<unsigned long, int> counts;
    const unsigned char* data = picture.GetData();
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x) {
            const unsigned char* p = data + 3 * (y * picture.GetWidth() + x);
            ++counts[static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2]];
        }
    if (counts.empty()) return 0;
    const auto colourOf = [](unsigned long key) {
        return CColour::Rgb(key >> 16 & 0xFF, key >> 8 & 0xFF, key & 0xFF);
    };
    const auto behind = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const CColour background = colourOf(behind->first);
    double best = given.IsOk() ? ContrastRatio(background, FromWxColour(given)) : 1;
    for (const auto& [key, count] : counts)
        if (count >= 2) best = std::max(best, ContrastRatio(background, colourOf(key)));
    return best;
}

class ContrastCheck {
public:
    ContrastCheck(wxWindow* top, const wxImage& picture)
        : m_top(top), m_picture(picture), m_origin(top->GetScreenRect().GetPosition()) {}

    std::vector<std::string> Run() {
        Walk(m_top);
        return m_findings;
    }

private:
    void Walk(wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel()) continue;
            Check(child);
            Walk(child);
        }
    }

    void Check(wxWindow* window) {
        // Switched-off controls need not stand out.
        if (!window->IsThisEnabled()) return;
        wxString text;
        std::string name = Describe(window);
        if (auto* entry = dynamic_cast<wxTextCtrl*>(window)) {
            // Selected text shows in the toolkit's own selection colours.
            if (entry->HasSelection()) return;
            text = entry->GetValue();
            name += " \"" + FromWxString(text) + "\"";
        } else if (!ShownText(window, text)) {
            return;
        }
        if (text.Strip(wxString::both).empty()) return;
        wxRect area = TextArea(window, text);
        area.Offset(window->GetScreenPosition() - m_origin);
        wxRect visible = VisiblePlace(window, m_top);
        visible.Offset(-m_origin);
        area.Intersect(visible).Intersect(wxRect(m_picture.GetSize()));
        if (area.width < 2 || area.height < 2) return;
        // A picture button's caption colour is its face's, not the window's.
        const bool given = window->UseForegroundColour() && !dynamic_cast<wxBitmapButton*>(window);
        const double contrast = AreaContrast(m_picture, area, given ? window->GetForegroundColour() : wxNullColour);
        if (contrast < kReadableContrast) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
            m_findings.push_back(name + " reads at a contrast of " + ratio + ":1");
        }
    }

    wxWindow* m_top;
    const wxImage& m_picture;
    wxPoint m_origin;
    std::vector<std::string> m_findings;
};

}  // namespace

std::vector<std::string> CheckTextContrast(wxWindow* top, const wxImage& picture) {
    if (!top || !picture.IsOk()) return {"no picture of the window"};
    return ContrastCheck(top, picture).Run();
}
