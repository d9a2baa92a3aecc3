// A node array whose elements may be of a class derived from Base. A node
// declares the array of a child it creates by default; a derived node that
// wants a derivation of that child fills the same array first, and the base
// then leaves it alone. One array either way, so no registered array stays
// without elements.
#pragma once

#include <string_view>
#include <type_traits>

#include "core/node/node_array.h"

template <class Base>
class CDerivableNodeArray : public CNodeArray {
public:
    using CNodeArray::CNodeArray;

    // Builds `count` elements of class T together and attaches them
    // (replacing any earlier elements). Answers the first element.
    template <class T>
    T* CreateAs(int count, std::string_view name, CDataNode* parent) {
        static_assert(std::is_base_of<Base, T>::value, "element class must derive from the array's base");
        return CreateElements<T>(count, name, parent);
    }

    // Creates one element of class T unless the array already has elements.
    template <class T>
    void CreateOnce(std::string_view name, CDataNode* parent) {
        if (!HasElements()) CreateAs<T>(1, name, parent);
    }

    Base* At(int i) const { return static_cast<Base*>(CNodeArray::At(i)); }
};
