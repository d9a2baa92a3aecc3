// Message boxes asked for while the left mouse button is down over a
// control wait here until the button is released, so that a click is not
// cut in two by a modal dialog.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class CControl;
class CMessageBox;

constexpr int kDeferredMessageLimit = 10;

class CDeferredMessageList {
public:
    ~CDeferredMessageList();

    void SetBatch(bool on) { m_batch = on; }
    bool IsBatch() const { return m_batch; }
    // The batch is on and fewer than ten boxes wait.
    bool CanDefer() const { return m_batch && Count() < kDeferredMessageLimit; }
    // While the batch is on and fewer than ten wait: keeps the box (and, for
    // an Error box, the control to refocus afterwards) and answers true.
    // Otherwise the box is handed back untouched in `box` and the answer is
    // false: the caller shows it at once.
    bool Defer(std::unique_ptr<CMessageBox>& box, CControl* currentControl);
    // Shows and deletes the waiting boxes, newest first; then the
    // remembered control gets the focus through `refocus`.
    void Flush(const std::function<void(CControl*)>& refocus);
    int Count() const { return static_cast<int>(m_boxes.size()); }
    CControl* GetRefocusControl() const { return m_refocus; }
    // The control is going away: it is not refocused.
    void Forget(const CControl* control);
    // Deletes the waiting boxes unseen and clears everything (tests).
    void Clear();

private:
    std::vector<std::unique_ptr<CMessageBox>> m_boxes;
    CControl* m_refocus = nullptr;
    bool m_batch = false;
};

CDeferredMessageList& GetDeferredMessages();
void SetMessageBatch(bool on);
bool IsMessageBatch();
// The deferred list's Defer with the current control of the focus record.
bool DeferMessageBox(std::unique_ptr<CMessageBox>& box);
// How the remembered control gets the focus back; the toolkit layer installs
// its forced focus move. Without one the control's own SetFocus runs.
void SetRefocusFunction(std::function<void(CControl*)> refocus);
void FlushDeferredMessages();

// Empties the focus record and the deferred list (tests).
void ResetFocusHandlingForTesting();
