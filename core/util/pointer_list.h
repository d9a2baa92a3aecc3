// A small list of item pointers, kept as a circular singly linked chain
// held by its last node (whose next is the first). Screen elements, print
// items, the script lexer and the parser keep their children and tokens in
// it. The list owns its nodes; it owns the items only when Clear is asked
// to free them, and then deletes them as T.
#pragma once

template <typename T>
class CPointerListIterator;

template <typename T>
class CPointerList {
public:
    CPointerList() = default;
    CPointerList(const CPointerList&) = delete;
    CPointerList& operator=(const CPointerList&) = delete;
    ~CPointerList() { Clear(false); }

    void Append(T* item) {
        Node* node = new Node{item, nullptr};
        if (m_last == nullptr) {
            node->next = node;
        } else {
            node->next = m_last->next;
            m_last->next = node;
        }
        m_last = node;
        ++m_count;
    }

    // Puts item in front of the first node holding position; nothing
    // happens when position is not in the list.
    void InsertBefore(T* item, const T* position) {
        Node* before = FindPredecessor(position);
        if (before == nullptr) return;
        before->next = new Node{item, before->next};
        ++m_count;
    }

    // Unlinks the first node holding item; the item itself is not freed.
    void Remove(const T* item) {
        Node* before = FindPredecessor(item);
        if (before == nullptr) return;
        Node* node = before->next;
        if (node == before)
            m_last = nullptr;
        else {
            before->next = node->next;
            if (node == m_last) m_last = before;
        }
        delete node;
        --m_count;
    }

    int GetCount() const { return m_count; }
    T* GetFirst() const { return m_last ? m_last->next->item : nullptr; }
    T* GetLast() const { return m_last ? m_last->item : nullptr; }

    // Null for an index below 0 or at or beyond the count.
    T* GetAt(int index) const {
        if (index < 0 || index >= m_count) return nullptr;
        Node* node = m_last->next;
        while (index-- > 0) node = node->next;
        return node->item;
    }

    void Clear(bool freeItems) {
        if (m_last == nullptr) return;
        Node* node = m_last->next;
        m_last->next = nullptr;
        m_last = nullptr;
        m_count = 0;
        while (node != nullptr) {
            Node* next = node->next;
            if (freeItems) delete node->item;
            delete node;
            node = next;
        }
    }

    void RemoveAll() { Clear(false); }

private:
    friend class CPointerListIterator<T>;

    struct Node {
        T* item;
        Node* next;
    };

    // The node in front of the first node holding item, or null.
    Node* FindPredecessor(const T* item) const {
        if (m_last == nullptr) return nullptr;
        Node* before = m_last;
        do {
            if (before->next->item == item) return before;
            before = before->next;
        } while (before != m_last);
        return nullptr;
    }

    Node* m_last = nullptr;
    int m_count = 0;
};

// Gives the items from the first to the last, then null. The list must not
// lose the iterator's current node while the iterator is in use.
template <typename T>
class CPointerListIterator {
public:
    explicit CPointerListIterator(const CPointerList<T>& list) : m_list(list) {}

    T* Next() {
        if (m_done || m_list.m_last == nullptr) {
            m_done = true;
            return nullptr;
        }
        m_current = m_current ? m_current->next : m_list.m_last->next;
        if (m_current == m_list.m_last) m_done = true;
        return m_current->item;
    }

private:
    const CPointerList<T>& m_list;
    const typename CPointerList<T>::Node* m_current = nullptr;
    bool m_done = false;
};
