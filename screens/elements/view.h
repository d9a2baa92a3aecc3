// The platform-neutral half of an element on screen: asks the GUI system
// for the control of its element's kind, keeps the shown, enabled and
// caption state, and is the owner every control calls back for focus moves,
// value checks, storing, TAB, function keys, help and stopping. One view is
// the current view: the one whose control holds the focus.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/value/secret_text.h"
#include "gui/control_owner.h"

class CControl;
class CGuiSystem;
class CScreenElement;

class CElementView : public CControlOwner {
public:
    explicit CElementView(CScreenElement* element);
    // Clears the current view when it is this one, destroys the control and
    // lets the top container forget this view.
    ~CElementView() override;
    CElementView(const CElementView&) = delete;
    CElementView& operator=(const CElementView&) = delete;

    // Sets up the creation context and creates the control (once).
    virtual void Create();
    // Destroys the control through its own Destroy; not shown, enabled.
    virtual void DestroyControl();
    // Sets the control's label from the caption; nothing here.
    void RefreshCaption() override;
    // Re-expands a stale caption, shows the control (and the toggle's view).
    virtual void Show();
    virtual void Hide();
    bool IsShown() override { return m_shown; }
    void Disable() override;
    void Enable() override;
    bool IsShownAndEnabled() override { return m_shown && m_enabled; }
    // Makes this view current and selects the control, without focus events.
    virtual void Select();
    virtual void Deselect();
    bool CanClose() override { return true; }
    virtual bool CanFocus();
    // The full focus move: commit the current view, focus, KillFocus on the
    // old element, SetFocus on the new one.
    virtual bool TakeFocus();
    void MarkCaptionStale() override { m_captionStale = true; }
    // A caption given as is: never expanded (field values, file names).
    virtual void SetCaption(const std::string& text);
    // A script text with "@@" placeholders, expanded on every refresh by
    // captioned views; the base keeps it as is.
    virtual void SetTemplateCaption(const std::string& text) { SetCaption(text); }
    virtual bool IsOverflow() { return false; }
    // The control's label when there is a control, else the kept copy.
    std::string GetCaption() override;
    // A hotspot's target number; 0 here.
    virtual int GetLinkTarget() { return 0; }
    bool OnActivate() override { return true; }
    bool OnClickedFocus() override;
    bool ConfirmLeave() override;
    bool SwitchPane(bool backward) override;
    bool TabMove(bool backward) override;
    bool ArrowMove(int code) override;
    bool AllowsCommand(int code) override;
    bool HandleFunctionKey(int code, bool repeated) override;
    void ShowHelp() override;
    virtual void ShowHelpTopic(int topic);
    void ShowInstruction() override;
    bool PageMove(int code) override;
    bool NotifyParent(int code) override;
    bool NotifyParentKey(int code) override;
    virtual void EmptyHook() {}
    bool CommitValue() override;
    void ShowFormatted(std::string& /*text*/) override {}
    void ToStoredText(std::string& /*text*/) override {}
    bool CheckText(const std::string& text, bool showMessages) override;
    // CheckText without a text: passes when the control is not modified.
    bool CheckCurrentText(bool showMessages);
    void ForgetControl() override { m_control = nullptr; }
    virtual bool IsModal() { return false; }
    virtual int GetModalResult() { return 0; }
    bool Stop() override;
    std::string GetCurrencyCode() override { return "EUR"; }

    // ---- Non-virtual.
    // The own control, else the nearest ancestor view's.
    CControl* FindControl();
    std::string GetElementLabel() override;
    CControl* GetLabelControl() override;
    CScreenElement* GetElement() const { return m_element; }
    CControl* GetControl() const { return m_control; }
    bool IsEnabled() const { return m_enabled; }
    bool IsCaptionStale() const { return m_captionStale; }
    bool IsFocusLocked() const { return m_focusLock; }
    void SetFocusLock(bool lock) { m_focusLock = lock; }
    int32_t GetInteractive() const { return m_interactive; }
    void SetInteractive(int32_t word) { m_interactive = word; }
    // Gives the control the focus again, without events.
    void RestoreFocus();
    // The kept caption, without asking the control; null when none.
    const CSecretText* GetKeptCaption() const { return m_caption ? &*m_caption : nullptr; }
    // A plain copy of the kept caption; empty when none.
    std::string KeptCaptionText() const { return m_caption ? std::string(*m_caption) : std::string(); }

protected:
    // The creation context is set up; makes the control of the kind.
    virtual CControl* CreateControl(CGuiSystem& gui);
    // Takes a made control (null when the creation failed).
    void AdoptControl(CControl* control);
    // The view of the nearest ancestor element that has one.
    CElementView* FindParentView();
    // The view of the container the element lies in, else the root's.
    CElementView* FindContainerView();
    // Keeps a copy without touching the control. The copy may be a typed
    // DigiD user name: it is wiped when it is replaced or dropped.
    void KeepCaption(const std::string& text);
    void ClearKeptCaption() { m_caption.reset(); }
    void SetShownFlag(bool shown) { m_shown = shown; }

private:
    CScreenElement* m_element;
    CControl* m_control = nullptr;
    bool m_shown = false;
    bool m_enabled = true;
    bool m_captionStale = false;
    bool m_focusLock = false;
    std::optional<CSecretText> m_caption;
    int32_t m_interactive = 1;
};

// A view whose control shows the element's text: the caption is cut to 1023
// characters and shown expanded when the element's text has placeholders.
class CCaptionedView : public CElementView {
public:
    explicit CCaptionedView(CScreenElement* element) : CElementView(element) {}

    // Sets the control's label from the template, expanded anew, or from
    // the plain caption.
    void RefreshCaption() override;
    // Cut to 1023 characters; forgets a template.
    void SetCaption(const std::string& text) override;
    // Keeps the template and shows it expanded.
    void SetTemplateCaption(const std::string& text) override;
    // The empty text instead of none.
    std::string GetCaption() override;
    bool HasTemplate() const { return m_template != nullptr; }

private:
    std::unique_ptr<std::string> m_template;
};

// Whether the view still exists.
bool IsLiveView(const CElementView* view);

// ---- The current view.
CElementView* GetCurrentView();
void SetCurrentView(CElementView* view);
// No current view and no help topic override: the state of a fresh process.
void ResetCurrentViewForTesting();
// A help topic that Help shows instead of the focused element's (0 none).
void SetHelpTopicOverride(int topic);
int GetHelpTopicOverride();

// The longest caption a captioned view keeps.
constexpr size_t kMaxCaptionLength = 1023;
