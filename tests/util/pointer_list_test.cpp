/*
 * Tests CPointerList, a list of item pointers walked with CPointerListIterator. It covers the
 * empty list, keeping order through insertion and removal at both ends, removing a pointer held
 * twice, and clearing that deletes items only when asked. Item can count its own destructor calls
 * through an optional counter, so the tests see which items were deleted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/util/pointer_list.h"

namespace {

struct Item {
    // deletions may be null, and then the destruction is not counted.
    explicit Item(int v, int* deletions = nullptr) : value(v), deleted(deletions) {}
    ~Item() {
        if (deleted) ++*deleted;
    }
    int value;
    int* deleted;
};

// Collects the values in iteration order; Next returns null once the list is exhausted, which ends
// the loop.
std::vector<int> Values(const CPointerList<Item>& list) {
    std::vector<int> values;
    CPointerListIterator<Item> it(list);
    while (Item* item = it.Next()) values.push_back(item->value);
    return values;
}

}  // namespace

TEST(PointerList, EmptyListAnswersNull) {
    CPointerList<Item> list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    EXPECT_EQ(list.GetAt(0), nullptr);
    CPointerListIterator<Item> it(list);
    EXPECT_EQ(it.Next(), nullptr);
    Item a(1);
    // Removing from an empty list, or inserting before a position in it, must leave it empty
    // without failing.
    list.Remove(&a);
    list.InsertBefore(&a, &a);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(PointerList, KeepsOrderThroughInsertAndRemove) {
    Item a(1), b(2), c(3), d(4), stranger(9);
    CPointerList<Item> list;
    list.Append(&b);
    list.InsertBefore(&a, &b);  // before the first
    list.Append(&d);
    list.InsertBefore(&c, &d);                // before the last
    list.InsertBefore(&stranger, &stranger);  // position not in the list
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.GetFirst(), &a);
    EXPECT_EQ(list.GetLast(), &d);
    EXPECT_EQ(list.GetAt(2), &c);
    // An index below zero or at the count returns null instead of failing.
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(4), nullptr);

    list.Remove(&d);  // the last: its predecessor becomes last
    EXPECT_EQ(list.GetLast(), &c);
    list.Remove(&a);  // the first
    EXPECT_EQ(list.GetFirst(), &b);
    list.Remove(&stranger);
    EXPECT_EQ(Values(list), (std::vector<int>{2, 3}));
    list.Remove(&b);
    list.Remove(&c);
    EXPECT_EQ(list.GetCount(), 0);
    list.Append(&a);
    EXPECT_EQ(Values(list), (std::vector<int>{1}));
}

TEST(PointerList, RemoveUnlinksOnlyTheFirstNodeOfAnItem) {
    Item a(1), b(2);
    CPointerList<Item> list;
    list.Append(&a);
    list.Append(&b);
    // The same pointer may be held twice; Remove unlinks only the earlier node, which leaves 2
    // then 1.
    list.Append(&a);
    list.Remove(&a);
    EXPECT_EQ(Values(list), (std::vector<int>{2, 1}));
}

TEST(PointerList, ClearFreesItemsOnlyWhenAsked) {
    int deleted = 0;
    Item kept(1, &deleted);
    {
        CPointerList<Item> list;
        list.Append(&kept);
        // RemoveAll only unlinks, which matters here because kept lives on the stack; the counter
        // must stay at 0.
        list.RemoveAll();
        EXPECT_EQ(list.GetCount(), 0);
        list.Append(&kept);
    }  // the destructor leaves items alone too
    EXPECT_EQ(deleted, 0);

    CPointerList<Item> owning;
    owning.Append(new Item(2, &deleted));
    owning.Append(new Item(3, &deleted));
    // Clear(true) deletes each item, so the counter rises from 0 to 2 for the two heap items.
    owning.Clear(true);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(owning.GetCount(), 0);
    EXPECT_EQ(owning.GetFirst(), nullptr);
}
