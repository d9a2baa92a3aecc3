// Which keys are held down, to tell a first press from the presses the
// keyboard repeats while a key stays down. The toolkit's own repeat flag
// cannot be trusted on every platform: a text entry reports every press
// as repeated.
#pragma once

#include <set>

class CKeyRepeat {
public:
    // A key went down; true when it was already down (a repeated press).
    bool Pressed(int key);
    // A key came up.
    void Released(int key);
    // Forgets every held key: a release may have gone to another window.
    void Forget();

private:
    std::set<int> m_held;
};
