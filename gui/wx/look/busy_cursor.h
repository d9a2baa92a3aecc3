// The busy cursor around a call from a toolkit event into a control.
#pragma once

class CControl;

class BusyCursorAround {
public:
    explicit BusyCursorAround(CControl* control);
    ~BusyCursorAround();
    BusyCursorAround(const BusyCursorAround&) = delete;
    BusyCursorAround& operator=(const BusyCursorAround&) = delete;

private:
    CControl* m_control;
};

// Takes the busy cursor off as often as it is on (at most `limit` times)
// for a modal dialog, and puts it back as often when it goes.
class BusyCursorPause {
public:
    explicit BusyCursorPause(int limit);
    ~BusyCursorPause();
    BusyCursorPause(const BusyCursorPause&) = delete;
    BusyCursorPause& operator=(const BusyCursorPause&) = delete;

private:
    int m_count = 0;
};
