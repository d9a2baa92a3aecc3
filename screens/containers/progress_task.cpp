/*
 * Wraps an optional progress window for a long operation, and every method checks for the window
 * first, so a task made without an open dialog still answers and does nothing else.
 * CreateProgressTask fetches the window from the GUI system, gives it a title and makes the new
 * task the single current one. The destructor and Close clear that pointer only when it still
 * names this task, so a newer task stays current. SetPercent maps a per-phase percentage onto the
 * bar through the cumulative phase ends.
 */
#include "screens/containers/progress_task.h"

#include <utility>

#include "core/text/text_services.h"
#include "gui/gui_system.h"
#include "screens/templates/text_template.h"

namespace {

// The longest title the dialog is given.
constexpr size_t kTitleLength = 134;

CProgressTask* g_current = nullptr;

// Placeholders are expanded within the title's room, then any longer result is cut to kTitleLength
// characters.
std::string TitleText(int message) {
    std::string title = NumberedMessageText(message);
    ExpandPlaceholders(title, kTitleLength);
    if (title.size() > kTitleLength) title.resize(kTitleLength);
    return title;
}

}  // namespace

CProgressTask::CProgressTask(std::unique_ptr<CProgressWindow> window, std::vector<int> phaseEnds)
    : m_window(std::move(window)), m_phaseEnds(std::move(phaseEnds)) {}

CProgressTask::~CProgressTask() {
    if (g_current == this) g_current = nullptr;
}

void CProgressTask::SetMessage(const char* text) {
    if (m_window && text) m_window->SetMessage(text);
}

bool CProgressTask::SetMessageAndWait(const char* text) {
    if (!m_window) return false;
    if (text) m_window->SetMessage(text);
    m_window->WaitForOk();
    return true;
}

bool CProgressTask::SetMessageAndPoll(const char* text) {
    if (!m_window) return true;
    if (text) m_window->SetMessage(text);
    return m_window->RunModal();
}

bool CProgressTask::Poll() {
    return !m_window || m_window->Poll();
}

bool CProgressTask::IsCancelled() {
    return !m_window || m_window->IsCancelled();
}

void CProgressTask::SetPercent(int percent) {
    // A value not above the last one is dropped unless it is 0 after a nonzero value, which
    // restarts the phase; after 40, a 30 is ignored, a 0 is taken, and a second 0 is ignored
    // because m_percent is already 0.
    if (percent <= m_percent && !(percent == 0 && m_percent != 0)) return;
    m_percent = percent;
    if (!m_window) return;
    const size_t phase = static_cast<size_t>(m_phase);
    // Without phases the percentage is the overall one.
    const long start = phase > 0 && phase <= m_phaseEnds.size() ? m_phaseEnds[phase - 1] : 0;
    // With phase ends {30, 80} and m_phase 1, start is 30 and end is 80, so 50 percent shows as 30
    // + 50 * 50 / 100 = 55; when m_phase equals the number of ends, the phase runs from the last
    // end to 100.
    const long end = phase < m_phaseEnds.size() ? m_phaseEnds[phase] : 100;
    m_window->SetPercent(start + static_cast<long>(percent) * (end - start) / 100);
}

void CProgressTask::SetCancelled(bool cancelled) {
    if (m_window) m_window->SetCancelled(cancelled);
}

void CProgressTask::SetOutcome(int topic) {
    if (m_window) m_window->EnableHelp(topic);
}

void CProgressTask::Done() {
    if (m_window) m_window->Done();
}

void CProgressTask::HideButtons() {
    if (m_window) m_window->HideButtons();
}

void CProgressTask::Close() {
    m_window.reset();
    m_phaseEnds.clear();
    if (g_current == this) g_current = nullptr;
}

std::unique_ptr<CProgressTask> CreateProgressTask(int helpTopic, int titleMessage, std::vector<int> phaseEnds) {
    CGuiSystem* gui = GetGuiSystem();
    std::unique_ptr<CProgressWindow> window = gui ? gui->GetProgressInterface(helpTopic) : nullptr;
    if (window) window->SetTitle(TitleText(titleMessage));
    auto task = std::make_unique<CProgressTask>(std::move(window), std::move(phaseEnds));
    // The task is current from here until it is closed or destroyed, or until a newer task is
    // created.
    g_current = task.get();
    return task;
}

CProgressTask* GetProgressTask() {
    return g_current;
}
