// Checks shared by the member-table tests: a class's own rows with their
// kinds and its chained base table, the table each node of the started form
// uses, and the value kind and length limit of each field.
#pragma once

#include <initializer_list>
#include <string>

#include "core/node/reflection.h"
#include "core/value/value.h"
#include "form_fixture.h"

// The class's own rows as "name:S" (saved), "name:U" (unsaved) or
// "name:R" (rule), in table order, separated by spaces.
std::string OwnRows(const CClassDescriptor& descriptor);

struct MemberTableCase {
    const char* label;
    const CClassDescriptor& descriptor;
    const CClassDescriptor& base;
    const char* rows;
};

// Each class has exactly these own rows (names and kinds, in any order),
// this base table and a well-formed chain.
void ExpectMemberTables(std::initializer_list<MemberTableCase> cases);

struct NodeTableCase {
    const char* node;
    const CClassDescriptor& descriptor;
};

struct FieldKindCase {
    const char* path;
    ValueKind kind;
    int maxLength;  // Strings only
};

class MemberTablesTest : public FormTest {
protected:
    // The node at each dotted path uses exactly this table.
    void ExpectNodeTables(std::initializer_list<NodeTableCase> tables);
    // Each field has its value kind, and a String its length limit.
    void ExpectFieldKinds(std::initializer_list<FieldKindCase> fields);
};
