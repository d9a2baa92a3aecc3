/*
 * Implements the member-table checks. OwnRows flattens a class descriptor's own rows into a
 * space-separated "name:kind" line, and ExpectMemberTables compares that line with the expected
 * one in any order, then checks the base table and IsWellFormed. The MemberTablesTest methods
 * resolve dotted paths in the started form and check the descriptor each node uses and each
 * field's value kind.
 */
#include "member_table_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/node/data_node.h"
#include "core/node/node_tree.h"

// For example, a saved row "a" followed by a rule "b" gives "a:S b:R". The space goes only between
// entries, and a kind outside the three cases adds the bare name.
std::string OwnRows(const CClassDescriptor& descriptor) {
    std::string rows;
    for (int i = 0; i < descriptor.RowCount(); ++i) {
        const CMemberEntry& row = descriptor.Rows()[i];
        if (!rows.empty()) rows += ' ';
        rows += row.name;
        switch (row.kind) {
            case MemberKind::SavedField:
                rows += ":S";
                break;
            case MemberKind::UnsavedField:
                rows += ":U";
                break;
            case MemberKind::Rule:
                rows += ":R";
                break;
        }
    }
    return rows;
}

namespace {

// The words of a row list, sorted: the rows without their order.
std::vector<std::string> SortedRows(const std::string& rows) {
    std::vector<std::string> words;
    std::istringstream in(rows);
    // Splitting on whitespace means the spacing of an expected string does not matter.
    for (std::string word; in >> word;) words.push_back(word);
    // Sorting removes the order but keeps duplicates, so a row listed twice still fails against a
    // single one.
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace

void ExpectMemberTables(std::initializer_list<MemberTableCase> cases) {
    for (const MemberTableCase& c : cases) {
        EXPECT_EQ(SortedRows(OwnRows(c.descriptor)), SortedRows(c.rows)) << c.label;
        // Compares addresses: the base must be that very descriptor object, not one that is merely
        // equal.
        EXPECT_EQ(c.descriptor.Base(), &c.base) << c.label;
        EXPECT_TRUE(c.descriptor.IsWellFormed()) << c.label;
    }
}

void MemberTablesTest::ExpectNodeTables(std::initializer_list<NodeTableCase> tables) {
    for (const NodeTableCase& t : tables) {
        int node = -1;
        int member = -1;
        // An unresolved path or a missing node is recorded as a failure, and the loop continues
        // with the next case instead of stopping.
        if (!Resolve(t.node, node, member) || GetNode(node) == nullptr) {
            ADD_FAILURE() << "no node " << t.node;
            continue;
        }
        EXPECT_EQ(&GetNode(node)->GetDescriptor(), &t.descriptor) << t.node;
    }
}

void MemberTablesTest::ExpectFieldKinds(std::initializer_list<FieldKindCase> fields) {
    for (const FieldKindCase& f : fields) {
        const CValue value = Get(f.path, true);
        EXPECT_EQ(value.kind, f.kind) << f.path;
        // The length limit is compared only for String fields; for other kinds maxLength is
        // ignored.
        if (f.kind == ValueKind::String) {
            EXPECT_EQ(value.maxLength, f.maxLength) << f.path;
        }
    }
}
