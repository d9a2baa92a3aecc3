/*
 * Each array owns one block of elements that were allocated together, and it frees them through a
 * deleter that matches their class. Every array is kept in the node book's chain. Attach hands the
 * new elements their children, names and parent.
 */
#include "core/node/node_array.h"

#include <cstdint>
#include <string>

#include "core/node/node_book.h"

// Only the tagged constructor waits for an explicit Register.
CNodeArray::CNodeArray() {
    Register();
}

CNodeArray::CNodeArray(DeferRegistrationTag) {}

CNodeArray::~CNodeArray() {
    // The elements are deleted while the array is still in the chain, and it holds none by then.
    Clear();
    CNodeBook::Get().Remove(this);
}

void CNodeArray::Register() {
    Clear();
    CNodeBook& book = CNodeBook::Get();
    // Removing before appending means a second Register moves the array to the end and never adds
    // it twice.
    book.Remove(this);
    m_static = book.staticFlag;
    book.Append(this);
}

CDataNode* CNodeArray::At(int i) const {
    if (m_elements.empty()) return nullptr;
    // Example: with 3 elements, i = -1 becomes 65535 and is clamped to element 2.
    size_t index = static_cast<uint16_t>(i);
    if (index >= m_elements.size()) index = m_elements.size() - 1;
    return m_elements[index];
}

void CNodeArray::Clear() {
    // Detach first: the elements' destructors look through the arrays.
    void* memory = m_memory;
    ElementDeleter deleter = m_deleter;
    m_memory = nullptr;
    m_deleter = nullptr;
    m_elements.clear();
    // The deleter frees the whole block in one call, because the elements were created together.
    if (memory && deleter) deleter(memory);
}

void CNodeArray::Attach(void* memory, ElementDeleter deleter, std::vector<CDataNode*> elements, std::string_view name,
                        CDataNode* parent) {
    Clear();
    m_memory = memory;
    m_deleter = deleter;
    m_elements = std::move(elements);

    // Last to first, so the last element's children are created first.
    const int count = Count();
    for (int i = count - 1; i >= 0; --i) {
        CDataNode* element = m_elements[static_cast<size_t>(i)];
        element->CreateChildren();
        // Only elements without a name are named, so a name given earlier stays; with count 3 and
        // name "row" they become "row(0)" to "row(2)".
        if (element->Name().empty()) {
            if (count >= 2) {
                std::string numbered(name);
                numbered += '(';
                numbered += std::to_string(i);
                numbered += ')';
                element->SetName(numbered);
            } else {
                element->SetName(name);
            }
        }
        if (parent) CNodeBook::SetParent(element, parent);
        // Called last, after the element has been named and parented.
        element->OnAttached();
    }
}
