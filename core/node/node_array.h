// A fixed number of child nodes of one class under one name. Every array is
// registered in one chain; the order of that chain decides the indices of
// the static containers' elements, which the document file stores.
//
// A node's own child arrays register when the node is built. A static
// container (an array that exists from program start and is shared by the
// trees that attach it) is declared with DeferRegistration and registered
// explicitly, in a fixed order, before the root document is allocated:
//
//   CNodeArrayOf<CBuitenlijn> g_buitenlijn{CNodeArray::DeferRegistration};
//   void RegisterStaticContainers() { g_buitenlijn.Register(); ... }
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/node/data_node.h"

class CNodeArray {
public:
    enum DeferRegistrationTag { DeferRegistration };

    CNodeArray();
    explicit CNodeArray(DeferRegistrationTag);
    ~CNodeArray();
    CNodeArray(const CNodeArray&) = delete;
    CNodeArray& operator=(const CNodeArray&) = delete;

    // Deletes the elements, takes the current static flag and appends the
    // array to the chain (moving it to the end when already registered).
    void Register();
    bool IsRegistered() const { return m_registered; }
    // Registered before the root document was allocated.
    bool IsStaticContainer() const { return m_static; }

    int Count() const { return static_cast<int>(m_elements.size()); }
    bool HasElements() const { return !m_elements.empty(); }
    // Element i, the last one when i (taken as unsigned 16-bit) is not below
    // the count, nullptr when there are no elements.
    CDataNode* At(int i) const;
    // Deletes the elements.
    void Clear();

protected:
    using ElementDeleter = void (*)(void* memory);

    // Takes ownership of the elements; from the last to the first: its
    // CreateChildren, its name (the plain name, or "name(i)" when there are
    // two or more), its parent (when given), its OnAttached.
    void Attach(void* memory, ElementDeleter deleter, std::vector<CDataNode*> elements, std::string_view name,
                CDataNode* parent);

    // Builds `count` elements of class T together and attaches them
    // (replacing any earlier elements). Answers the first element.
    template <class T>
    T* CreateElements(int count, std::string_view name, CDataNode* parent) {
        if (count <= 0) {
            Clear();
            return nullptr;
        }
        T* memory = new T[static_cast<size_t>(count)];
        std::vector<CDataNode*> elements(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) elements[static_cast<size_t>(i)] = &memory[i];
        Attach(memory, &DeleteElements<T>, std::move(elements), name, parent);
        return memory;
    }

private:
    friend class CNodeBook;

    template <class T>
    static void DeleteElements(void* memory) {
        delete[] static_cast<T*>(memory);
    }

    bool m_static = false;
    bool m_registered = false;
    CNodeArray* m_next = nullptr;
    CNodeArray* m_prev = nullptr;
    void* m_memory = nullptr;
    ElementDeleter m_deleter = nullptr;
    std::vector<CDataNode*> m_elements;
};

template <class T>
class CNodeArrayOf : public CNodeArray {
public:
    using CNodeArray::CNodeArray;

    // Builds `count` elements together and attaches them (replacing any
    // earlier elements). Answers the first element.
    T* Create(int count, std::string_view name, CDataNode* parent) { return CreateElements<T>(count, name, parent); }

    T* At(int i) const { return static_cast<T*>(CNodeArray::At(i)); }
};
