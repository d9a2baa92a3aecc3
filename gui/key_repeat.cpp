/*
 * Keeps held keys in a set; inserting a key already present signals a repeat.
 */
#include "gui/key_repeat.h"

bool CKeyRepeat::Pressed(int key) {
    return !m_held.insert(key).second;
}

void CKeyRepeat::Released(int key) {
    m_held.erase(key);
}

void CKeyRepeat::Forget() {
    m_held.clear();
}
