/*
 * Keeps the single program-wide history that GetNavigationHistory hands out. Lookups outside the
 * recorded range yield null, and SetPosition ignores such indexes.
 */
#include "screens/containers/navigation_history.h"

#include <cstddef>

namespace {

CNavigationHistory g_history;

}  // namespace

void CNavigationHistory::Record(CTaskEntry* task) {
    if (!m_recording || !task || Current() == task) return;
    // This drops the forward branch: with A, B, C at position 0, recording D leaves A, D at
    // position 1. From the empty state, position -1 resizes to zero entries.
    m_entries.resize(static_cast<std::size_t>(m_position + 1));
    m_entries.push_back(task);
    m_position = Count() - 1;
}

bool CNavigationHistory::HasPrevious() const {
    return m_position > 0;
}

bool CNavigationHistory::HasNext() const {
    return m_position >= 0 && m_position + 1 < Count();
}

CTaskEntry* CNavigationHistory::Current() const {
    return At(m_position);
}

CTaskEntry* CNavigationHistory::At(int index) const {
    return index >= 0 && index < Count() ? m_entries[static_cast<std::size_t>(index)] : nullptr;
}

void CNavigationHistory::SetPosition(int index) {
    if (index >= 0 && index < Count()) m_position = index;
}

void CNavigationHistory::Clear() {
    m_entries.clear();
    m_position = -1;
}

CNavigationHistory& GetNavigationHistory() {
    return g_history;
}

void ResetNavigationHistoryForTesting() {
    g_history.Clear();
    g_history.SetRecording(true);
}
