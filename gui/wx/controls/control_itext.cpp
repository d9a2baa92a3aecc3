#include "gui/wx/controls/control_itext.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dc.h>
#include <wx/valtext.h>

#include "core/text/message_queue.h"
#include "core/value/wipe.h"
#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/control_text.h"
#include "gui/creation_context.h"
#include "gui/deferred_messages.h"
#include "gui/display_settings.h"
#include "gui/entry_tool_tips.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/input_event.h"
#include "gui/keys.h"
#include "gui/numeric_keys.h"
#include "gui/pasted_figure.h"
#include "gui/wx/controls/char_class_validator.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/desktop_paste.h"
#include "gui/wx/controls/entry_notice.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/numeric_validator.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlIText, wxTextCtrl);

namespace {

constexpr int kTextSlot = 19;

// A read-only entry has a background of its own.
int BackgroundSlot(bool readOnly) {
    return readOnly ? 23 : 22;
}

// The text on the clipboard; empty when it holds none.
wxString ClipboardText() {
    wxString text;
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return text;
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) text = data.GetText();
    return text;
}

}  // namespace

void WxTextEntryControl::Destroy() {
    BeforeDestroy();
    WxControlBase::Destroy();
}

WxControlIText::WxControlIText() : WxTextEntryControl(this, true) {
    Bind(wxEVT_PAINT, &WxControlIText::OnPaint, this);
    Bind(ControlEvent::IdleCommit, &WxControlIText::OnDrawFrameEvent, this);
    Bind(wxEVT_TEXT_MAXLEN, [](wxCommandEvent& event) { event.Skip(); });
    Bind(wxEVT_TEXT, &WxControlIText::OnTextUpdated, this);
    Bind(wxEVT_TEXT_PASTE, &WxControlIText::OnPaste, this);
    Bind(wxEVT_MIDDLE_DOWN, &WxControlIText::OnMiddleDown, this);
    // The toolkit pastes at the first press; the second of a double click
    // is no paste of its own.
    Bind(wxEVT_MIDDLE_DCLICK, [this](wxMouseEvent& event) { event.Skip(!TakesPastesItsOwnWay()); });
    Bind(wxEVT_TIMER, &WxControlIText::OnCommitTimer, this, kCommitTimerId);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlIText::OnSysColourChanged, this);
    Bind(ControlEvent::LookChanged, &WxControlIText::OnLookChanged, this);
}

WxControlIText::~WxControlIText() {
    StopCommitTimer();
}

bool WxControlIText::Create(CControlOwner* owner, int maxLength, int columns, int rows, int charClass, long style) {
    CGuiSystem* gui = GetGuiSystem();
    CCreationContext* context = gui ? gui->GetCreationContext() : nullptr;
    auto* parent = context ? dynamic_cast<WxControlBase*>(context->GetParent()) : nullptr;
    if (!parent || !parent->GetWindow()) return false;

    wxPoint position(context->GetX(), context->GetY());
    wxSize size;
    ComputeSize(position, size, columns, rows);
    // The toolkit keeps a copy of the validator.
    std::unique_ptr<wxValidator> validator(CreateValidator(charClass));
    // Without a font set the entry keeps its parent's font. (The toolkit's
    // style for appended text stays empty: an entry never appends.)
    const CFontSet* fonts = GetFontSet();
    StyleBeforeCreation(
        this, parent->GetWindow(), fonts && fonts->HasFonts() ? fonts->Get(FontKind::SecondNormal) : wxNullFont,
        ToWxColour(GetColour(kTextSlot)), ToWxColour(GetColour(BackgroundSlot((style & wxTE_READONLY) != 0))));
    if (!wxTextCtrl::Create(parent->GetWindow(), GetId(), wxString(), position, size, AdjustStyle(style),
                            validator ? *validator : wxDefaultValidator))
        return false;
    HideUntilShown();
    SetOwner(owner);
    m_maxLength = maxLength;
    if (!IsMultiLine()) SetMaxLength(maxLength > 0 ? static_cast<unsigned long>(maxLength) : 0);
    // A PIN's drop is never copied out of the toolkit's string.
    if (TakesPastesItsOwnWay()) RouteDropsToEntry(*this);
    return true;
}

void WxControlIText::ComputeSize(wxPoint&, wxSize& size, int columns, int rows) {
    // The extra column leaves room for the caret and the frame; without
    // the native border the entry is 2 pixels narrower and 4 lower.
    const bool screenReader = GetDisplaySettings().IsScreenReaderMode();
    size.x = ScaleColumns(columns + 1) - (screenReader ? 1 : 3);
    size.y = ScaleRows(rows) + (screenReader ? 5 : 1);
}

wxValidator* WxControlIText::CreateValidator(int charClass) {
    RecordCharClass(charClass);
    return WxCharClassValidator::ForClass(charClass);
}

long WxControlIText::AdjustStyle(long style) {
    // In screen-reader mode the native border stays and no frame is drawn.
    if (GetDisplaySettings().IsScreenReaderMode()) return style;
    return (style & ~wxBORDER_MASK) | wxBORDER_NONE;
}

bool WxControlIText::HasNoBorder() const {
    return (GetWindowStyleFlag() & wxBORDER_MASK) == wxBORDER_NONE;
}

void WxControlIText::Recolour() {
    SetForegroundColour(ToWxColour(GetColour(kTextSlot)));
    const bool readOnly = !IsEditable() || (GetWindowStyleFlag() & wxTE_READONLY);
    SetBackgroundColour(ToWxColour(GetColour(BackgroundSlot(readOnly))));
}

wxString WxControlIText::GetName() const {
    CControlOwner* owner = GetOwner();
    return owner ? ToWxString(owner->GetElementLabel()) : wxString();
}

std::string WxControlIText::GetHelpText() {
    if (!(GetWindowStyleFlag() & wxTE_PASSWORD)) return WxControlBase::GetHelpText();
    // Never the typed text of a password or PIN.
    CControlOwner* owner = GetOwner();
    return owner ? ExpandControlText(owner->GetElementLabel()) : std::string();
}

// ---- Frame.

wxRect WxControlIText::GetFrameRect() {
    return GetRect();
}

void WxControlIText::DrawFrame(wxDC& dc) {
    if (!HasNoBorder() || !IsOwnerShown()) return;
    const wxRect rect = GetFrameRect().Inflate(1);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ToWxColour(GetColour(20))));
    dc.DrawRoundedRectangle(rect, 2);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void WxControlIText::OnPaint(wxPaintEvent& event) {
    // The native control paints itself; the frame follows afterwards.
    event.Skip();
    GetEventHandler()->QueueEvent(new wxCommandEvent(ControlEvent::IdleCommit, GetId()));
}

void WxControlIText::OnDrawFrameEvent(wxCommandEvent&) {
    // Drawing outside a paint event is not kept on GTK: the parent repaints
    // the frame's ring around the entry, and its paint draws the frame.
    wxWindow* parent = GetParent();
    if (!parent || !HasNoBorder() || IsBeingDeleted()) return;
    const wxRect frame = GetFrameRect().Inflate(1);
    const wxRect entry = GetRect();
    parent->RefreshRect(wxRect(frame.x, frame.y, frame.width, entry.y - frame.y), false);
    parent->RefreshRect(wxRect(frame.x, entry.GetBottom() + 1, frame.width, frame.GetBottom() - entry.GetBottom()),
                        false);
    parent->RefreshRect(wxRect(frame.x, frame.y, entry.x - frame.x, frame.height), false);
    parent->RefreshRect(wxRect(entry.GetRight() + 1, frame.y, frame.GetRight() - entry.GetRight(), frame.height),
                        false);
}

// ---- Control operations.

void WxControlIText::Hide() {
    // Wipe the drawn frame with the entry.
    if (wxWindow* parent = GetParent()) parent->RefreshRect(GetFrameRect().Inflate(1), true);
    WxControlBase::Hide();
}

void WxControlIText::Enable() {
    SetWindowStyleFlag(GetWindowStyleFlag() & ~wxTE_READONLY);
    SetEditable(true);
    Recolour();
}

void WxControlIText::Disable() {
    SetWindowStyleFlag(GetWindowStyleFlag() | wxTE_READONLY);
    SetEditable(false);
    Recolour();
}

void WxControlIText::SetLabel(const std::string& text) {
    // A label equal to the one read back from adjusted typing still has to
    // replace what the person typed.
    if (text != m_lastText || m_adjusted > 0) {
        m_lastText = text;
        m_adjusted = 0;
        ShowText(text);
    } else if (wxTextCtrl::IsModified()) {
        DiscardEdits();
    }
}

std::string WxControlIText::GetLabel() {
    if (wxTextCtrl::IsModified()) m_lastText = ReadText(m_adjusted);
    return std::string(m_lastText);
}

CSecretText WxControlIText::ReadText(int& adjusted) {
    wxString typed = GetValue();
    CSecretText text = SecretFromTypedWxString(typed, adjusted);
    WipeWxString(typed);
    return text;
}

void WxControlIText::ShowText(std::string_view text) {
    wxString shown = ToWxString(text);
    // The native limit stops typing only. GTK refuses a whole text longer
    // than the limit, so a display form with dashes or dots (a date, a
    // citizen number) widens the limit until a shorter text comes.
    if (IsMultiLine() || m_maxLength <= 0) {
        SetValue(shown);
    } else {
        SetMaxLength(0);
        SetValue(shown);
        SetMaxLength(std::max(static_cast<unsigned long>(m_maxLength), static_cast<unsigned long>(shown.length())));
    }
    WipeWxString(shown);
}

bool WxControlIText::IsModified() {
    return wxTextCtrl::IsModified();
}

bool WxControlIText::SetEntryModified(bool modified) {
    const bool old = wxTextCtrl::IsModified();
    if (old != modified) {
        if (modified) {
            MarkDirty();
        } else {
            DiscardEdits();
        }
    }
    return old;
}

bool WxControlIText::Commit() {
    CControlOwner* owner = GetOwner();
    if (owner && owner->IsShownAndEnabled() && owner->IsShown()) owner->OnClickedFocus();
    return true;
}

// ---- Keys and commit points.

void WxControlIText::OnKeyDown(CInputEvent& event) {
    const int modifiers = event.GetModifiers();
    if (event.GetKeyCode() != GuiKeyTab || (modifiers & (ModifierControl | ModifierAlt)) || !GetOwner()) {
        event.Skip();
        return;
    }
    CPlainInputEvent navigation(GuiKeyTab, modifiers, !(modifiers & ModifierShift));
    OnCommand(navigation);
    event.Skip(navigation.IsSkipped());
}

void WxControlIText::OnChar(CInputEvent& event) {
    FilterKey(event);
}

void WxControlIText::FilterKey(CInputEvent& event) {
    const int key = event.GetKeyCode();
    if (IsEditingKey(key)) {
        ArmCommitTimer();
    } else if ((key == GuiKeyReturn || key == WXK_NUMPAD_ENTER) && IsValueControl() && wxTextCtrl::IsModified()) {
        // Enter is no commit point, but the sums on the screen may not stay
        // behind what the entry shows: the idle commit comes at once, once
        // the key's busy time is over.
        StopCommitTimer();
        CallAfter(&WxControlIText::CommitIdle);
    } else {
        StopCommitTimer();
    }
    event.Skip();
}

void WxControlIText::OnCommand(CInputEvent& event) {
    // TAB comes back from the toolkit's navigation: the owner commits,
    // shows its messages and moves the focus.
    StopCommitTimer();
    CControlOwner* owner = GetOwner();
    if (!owner) {
        event.Skip();
        return;
    }
    event.Skip(false);
    owner->TabMove(!event.IsForward());
}

void WxControlIText::OnFocusChanged(bool arriving) {
    if (!arriving) StopCommitTimer();
    ReformatOnFocus(arriving);
    if (arriving && !IsMultiLine() && (GetWindowStyleFlag() & wxTE_RIGHT)) SetInsertionPointEnd();
}

void WxControlIText::ReformatOnFocus(bool arriving) {
    if (!GetOwner() || IsMultiLine()) return;
    Reformat(arriving);
}

void WxControlIText::Reformat(bool toStored) {
    CControlOwner* owner = GetOwner();
    if (!owner || IsEmpty()) return;
    // The conversions work in place on a string that grows as they need.
    // Typing the model's alphabet cannot hold stays as typed until its
    // commit shows the adjusted text with its notice.
    int adjusted = 0;
    std::string text(ReadText(adjusted));
    if (adjusted > 0) {
        WipeText(text);
        return;
    }
    if (toStored) {
        owner->ToStoredText(text);
    } else {
        owner->ShowFormatted(text);
    }
    // Showing the new form is no edit: a text the owner has not stored yet
    // stays modified, so the next commit still stores it.
    const bool modified = wxTextCtrl::IsModified();
    SetLabel(text);
    if (modified) MarkDirty();
    WipeText(text);
}

void WxControlIText::OnTextUpdated(wxCommandEvent& event) {
    event.Skip();
    auto* validator = dynamic_cast<WxCharClassValidator*>(GetValidator());
    if (validator && !validator->Validate(this) && wxTextCtrl::IsModified()) {
        // A key outside the class came in some other way (a paste): the
        // last good text comes back.
        ShowText(m_lastText);
        return;
    }
    if (wxTextCtrl::IsModified()) ArmCommitTimer();
}

void WxControlIText::OnPaste(wxClipboardTextEvent& event) {
    if (IsMultiLine() || !IsEditable()) {
        event.Skip();
        return;
    }
    wxString pasted = ClipboardText();
    if (pasted.empty()) {
        // Nothing to paste (or no text): nothing changes, and nothing is said.
        event.Skip(false);
        return;
    }
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // A PIN or password is never copied out of the toolkit's string.
    if (GetWindowStyleFlag() & wxTE_PASSWORD) {
        PasteAsTyped(pasted, from, to, event, true);
        WipeWxString(pasted);
        return;
    }
    std::string text(pasted.utf8_str());
    if (!TakePaste(text, from, to, event)) PasteAsTyped(pasted, from, to, event, true);
    WipeText(text);
    WipeWxString(pasted);
}

void WxControlIText::OnMiddleDown(wxMouseEvent& event) {
    if (!TakesPastesItsOwnWay() || !IsEditable() || !MiddleClickPastes()) {
        event.Skip();
        return;
    }
    // The toolkit would insert the selection as typed, past the paste rules.
    event.Skip(false);
    wxString pasted = PrimarySelectionText();
    PlaceText(pasted, event.GetPosition());
    WipeWxString(pasted);
}

PlacedText WxControlIText::PlaceText(const wxString& text, const wxPoint& point) {
    if (!TakesPastesItsOwnWay() || !IsEditable()) return PlacedText::ForToolkit;
    CGuiSystem* gui = GetGuiSystem();
    if (text.empty() || (gui && gui->IsBusy())) return PlacedText::Refused;
    // In an entry that had the focus a selection stays; one that gets it
    // now has the caret where the pointer is, as after a click.
    const bool hadFocus = GetFocusControl() == static_cast<CControl*>(this);
    if (!hadFocus && !TakeFocusAsClicked()) return PlacedText::Refused;
    long place = 0;
    if (HitTest(point, &place) == wxTE_HT_UNKNOWN) place = GetLastPosition();
    long from = place, to = place;
    if (hadFocus) {
        long start = 0, end = 0;
        GetSelection(&start, &end);
        if (start < end && start <= place && place <= end) {
            from = start;
            to = end;
        }
    }
    wxString before = GetValue();
    std::string pasted(text.utf8_str());
    wxCommandEvent event;
    if (!TakePaste(pasted, from, to, event)) PasteAsTyped(text, from, to, event, false);
    const bool changed = GetValue() != before;
    WipeText(pasted);
    WipeWxString(before);
    return changed ? PlacedText::Taken : PlacedText::Refused;
}

bool WxControlIText::TakeFocusAsClicked() {
    // A box about the control that had the focus waits until the toolkit
    // is done with the press or the drop, as it does for a click. The
    // application runs the flush: the focus move may rebuild the screen
    // and take this entry with it.
    if (!IsMessageBatch() && wxTheApp) {
        SetMessageBatch(true);
        wxTheApp->CallAfter([] { FlushDeferredMessages(); });
    }
    if (IsComplete()) {
        Commit();
    } else if (CControl* current = GetFocusControl()) {
        SetFocusControl(current, true);
    }
    return GetFocusControl() == static_cast<CControl*>(this);
}

bool WxControlIText::TakesPastesItsOwnWay() const {
    if (IsMultiLine() || (GetWindowStyleFlag() & wxTE_PASSWORD)) return false;
    return m_charClass == TextCharDigits || m_charClass == TextCharAlphaNumeric;
}

bool WxControlIText::TakePaste(const std::string& pasted, long from, long to, wxEvent& event) {
    if (m_charClass == TextCharDigits) {
        std::string text = FromWxString(GetValue());
        CarryOut(DigitsPaste(text, static_cast<int>(from), static_cast<int>(to), m_maxLength, false, pasted), event,
                 false);
        WipeText(text);
        return true;
    }
    auto* validator = dynamic_cast<WxCharClassValidator*>(GetValidator());
    if (m_charClass != TextCharAlphaNumeric || !validator) return false;
    // A postcode copied as "1234 AB" loses its blank in sight; blanks
    // around what was copied go without a word.
    wxString whole = wxString::FromUTF8(pasted.data(), pasted.size());
    wxString trimmed = whole;
    trimmed.Trim(true).Trim(false);
    wxString taken;
    bool leftOut = false;
    for (const wxUniChar c : trimmed) {
        if (validator->TakesCharacter(c))
            taken += c;
        else
            leftOut = true;
    }
    const bool asPasted = taken == whole;
    if (!asPasted) {
        if (leftOut) ShowEntryNotice(this, EntryNoticeText(EntryNotice::LettersAndDigitsOnly, false));
        PasteAsTyped(taken, from, to, event, false);
    }
    WipeWxString(whole);
    WipeWxString(trimmed);
    WipeWxString(taken);
    return !asPasted;
}

void WxControlIText::PasteAsTyped(const wxString& taken, long from, long to, wxEvent& event, bool asOnClipboard) {
    // GTK's limit refuses an insertion that does not fit as a whole, after
    // the selection it was to replace is gone. A paste goes in as typing
    // does: what fits replaces the selection, the rest is cut off aloud.
    const long length = static_cast<long>(taken.length());
    const long room = m_maxLength > 0 ? std::max(0L, m_maxLength - (GetLastPosition() - (to - from))) : length;
    if (asOnClipboard && length <= room) {
        event.Skip();
        return;
    }
    event.Skip(false);
    if (length > room && !wxValidator::IsSilent()) wxBell();
    if (room > 0 && length > 0) {
        wxString fits = taken.Left(static_cast<size_t>(room));
        Replace(from, to, fits);
        // The toolkit counts a replacement made by the program as no edit;
        // this one is the person's, and the next commit stores it.
        MarkDirty();
        ArmCommitTimer();
        WipeWxString(fits);
    }
}

void WxControlIText::CarryOut(const CNumericOutcome& outcome, wxEvent& event, bool money) {
    if (outcome.caretBefore >= 0) SetInsertionPoint(outcome.caretBefore);
    if (outcome.setText) {
        // Setting the value clears the modified flag; a change that is not
        // marked leaves the flag as it was.
        const bool wasModified = wxTextCtrl::IsModified();
        wxString text = ToWxString(outcome.text);
        SetValue(text);
        WipeWxString(text);
        SetInsertionPoint(outcome.caret);
        if (outcome.markModified || wasModified) MarkDirty();
    }
    if (outcome.armTimer) ArmCommitTimer();
    if (outcome.notice != EntryNotice::None) ShowEntryNotice(this, EntryNoticeText(outcome.notice, money));
    CarryOutKeyAction(outcome.action, event);
}

// ---- Idle commit.

void WxControlIText::ArmCommitTimer() {
    if (!IsValueControl()) {
        StopCommitTimer();
        return;
    }
    if (!m_commitTimer) m_commitTimer = std::make_unique<wxTimer>(this, kCommitTimerId);
    m_commitTimer->Start(kIdleCommitDelay);
}

void WxControlIText::StopCommitTimer() {
    if (m_commitTimer) m_commitTimer->Stop();
}

void WxControlIText::OnCommitTimer(wxTimerEvent&) {
    StopCommitTimer();
    CommitIdle();
}

void WxControlIText::CommitIdle() {
    if (IsBeingDeleted()) return;
    CGuiSystem* gui = GetGuiSystem();
    const bool active = wxTheApp && wxTheApp->IsActive();
    if (!active || (gui && gui->IsBusy()) || GetFocusControl() != static_cast<CControl*>(this) || !HasNativeFocus())
        return;
    CControlOwner* owner = GetOwner();
    if (IsValueControl() && owner) {
        owner->CommitValue();
        // The value comes again at the next TAB or click, with its
        // messages then.
        if (PendingMessageCount() > 0) MarkDirty();
    }
    // An idle commit never shows a message.
    DiscardMessages();
}

void WxControlIText::OnSysColourChanged(wxSysColourChangedEvent& event) {
    Recolour();
    Refresh(true);
    event.Skip();
}

void WxControlIText::OnLookChanged(wxCommandEvent&) {
    if (CFontSet* fonts = GetFontSet(); fonts && fonts->HasFonts()) SetFont(fonts->Get(FontKind::SecondNormal));
    Refresh(true);
}
