// The back and forward history of visited tasks: the tasks in the order the
// user activated them, a current position and a recording switch. Going
// back or forward switches recording off, so the visit it causes is not
// recorded again.
#pragma once

#include <vector>

class CTaskEntry;

class CNavigationHistory {
public:
    // Unless recording is off or the task is the current entry already:
    // drops every entry after the current one, appends the task and makes
    // it current.
    void Record(CTaskEntry* task);
    // Whether an entry lies before (after) the current one.
    bool HasPrevious() const;
    bool HasNext() const;
    // The current entry's task; null while the history is empty.
    CTaskEntry* Current() const;
    // Entries by index from 0; the current index is -1 while empty.
    int Count() const { return static_cast<int>(m_entries.size()); }
    CTaskEntry* At(int index) const;
    int Position() const { return m_position; }
    void SetPosition(int index);
    // Forgets every entry.
    void Clear();
    void SetRecording(bool on) { m_recording = on; }
    bool IsRecording() const { return m_recording; }

private:
    std::vector<CTaskEntry*> m_entries;
    int m_position = -1;
    bool m_recording = true;
};

// The one history of the program.
CNavigationHistory& GetNavigationHistory();
// Empty, recording: the state of a fresh process.
void ResetNavigationHistoryForTesting();
