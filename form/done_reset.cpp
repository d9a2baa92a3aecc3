/*
 * Keeps a table of the done marks that each task screen takes back when it is accepted. The rows
 * are built once, and each is tagged with a screen code on the first row of its group only. Every
 * row names a bDone path, plus an optional condition path. The paths are resolved to node and
 * member indices the first time their group is used. ResolveDoneResetGroup takes snapshots of the
 * conditions when a screen loads, and ResetLaterScreensDone compares against them on accept. All
 * of this state lives in function-local statics until ResetDoneResetTable clears it.
 */
#include "form/done_reset.h"

#include <vector>

#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/value/value.h"

namespace {

// Marks a cell that has not been looked up yet. This is distinct from -1, which Resolve stores for
// a path that did not resolve, so a failed lookup is not repeated.
constexpr int kUnresolved = -2;
// There is one done row and one selection for each child row, numbered 0 to 9.
constexpr int kChildRows = 10;

struct DoneResetRow {
    std::string group;      // the screen name on a group's first row only
    std::string condition;  // empty: the mark is always cleared
    std::string done;
};

struct FieldIndex {
    int node = kUnresolved;
    int member = -1;
};

struct DoneResetCell {
    FieldIndex condition;
    FieldIndex done;
    CValue snapshot;
    bool hasSnapshot = false;
};

std::string ChildRow(int row) {
    return "aangever.kinderen.regels(" + std::to_string(row) + ").bDone";
}

std::string ChildSelection(int row) {
    return "aangever.kinderen.bestaand(" + std::to_string(row) + ").bGeselecteerd";
}

// Every screen clears the marks of the screens after it in task order;
// each group is a tail of this list, except the children's choice.
std::vector<std::string> LaterScreens() {
    // The list has 18 paths: the four person screens, the ten child rows, then the bank,
    // intermediary, overview and send screens. The overview is at index 16 and send at index 17.
    std::vector<std::string> paths = {"aangever.wijzig.bDone", "aangever.scherm.bDone", "aangever.huishouden.bDone",
                                      "partner.scherm.bDone"};
    for (int row = 0; row < kChildRows; ++row) paths.push_back(ChildRow(row));
    for (const char* path : {"aangever.rekening.bDone", "aangever.tussenpersoon.bDone", "aangever.overzicht.bDone",
                             "aangever.verzend.bDone"})
        paths.push_back(path);
    return paths;
}

void AddGroup(std::vector<DoneResetRow>& rows, const char* group, const std::vector<std::string>& later, size_t from) {
    // Only the first row carries the group code. The empty codes after it are what FindGroup
    // extends the group over.
    for (size_t i = from; i < later.size(); ++i) rows.push_back({i == from ? group : "", "", later[i]});
}

// The group sizes are: GAATDOEN 18, WIJZIG 17, AANGEVER 16, HUISHDN 15 and PARTNER 14. VKIND has
// the 10 conditional child rows plus the unconditional overview and send rows, 12 in all. KIND,
// REKENING and INTMED have 2 rows each, and OVERZCHT has 1.
std::vector<DoneResetRow> BuildRows() {
    const std::vector<std::string> later = LaterScreens();
    const size_t overview = later.size() - 2;
    const size_t send = later.size() - 1;
    std::vector<DoneResetRow> rows;
    AddGroup(rows, "GAATDOEN", later, 0);
    AddGroup(rows, "WIJZIG", later, 1);
    AddGroup(rows, "AANGEVER", later, 2);
    AddGroup(rows, "HUISHDN", later, 3);
    AddGroup(rows, "PARTNER", later, 4);
    for (int row = 0; row < kChildRows; ++row)
        rows.push_back({row == 0 ? "VKIND" : "", ChildSelection(row), ChildRow(row)});
    rows.push_back({"", "", later[overview]});
    rows.push_back({"", "", later[send]});
    for (const char* group : {"KIND", "REKENING", "INTMED"}) AddGroup(rows, group, later, overview);
    AddGroup(rows, "OVERZCHT", later, send);
    return rows;
}

const std::vector<DoneResetRow>& Rows() {
    static const std::vector<DoneResetRow> rows = BuildRows();
    return rows;
}

std::vector<DoneResetCell>& Cells() {
    // There is one cell per row, at the same index as its row.
    static std::vector<DoneResetCell> cells(Rows().size());
    return cells;
}

// The rows [first, end) of the screen's group; first == end when the name
// is no group code.
void FindGroup(const std::string& screenName, size_t& first, size_t& end) {
    const std::vector<DoneResetRow>& rows = Rows();
    // When no group is found, first and end are both the row count, so the callers' loops do
    // nothing.
    first = end = rows.size();
    // An empty name has to stop here, because it would otherwise match the first continuation row,
    // whose code is empty.
    if (screenName.empty()) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].group != screenName) continue;
        first = i;
        end = i + 1;
        while (end < rows.size() && rows[end].group.empty()) ++end;
        return;
    }
}

FieldIndex Resolve(const std::string& path) {
    FieldIndex index;
    // Setting node to -1 marks the path as resolved even when the lookup fails. Both indices stay
    // -1 unless a node and a member are both found.
    index.node = -1;
    if (path.empty()) return index;
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, -1, kind);
    if (node >= 0 && member >= 0) {
        index.node = node;
        index.member = member;
    }
    return index;
}

void ResolveCell(size_t row) {
    DoneResetCell& cell = Cells()[row];
    // Each row is resolved only once, until ResetDoneResetTable sets done.node back to
    // kUnresolved.
    if (cell.done.node != kUnresolved) return;
    cell.condition = Resolve(Rows()[row].condition);
    cell.done = Resolve(Rows()[row].done);
}

bool HasCondition(const DoneResetCell& cell) {
    return cell.condition.node >= 0;
}

CValue ConditionValue(const DoneResetCell& cell) {
    CValue value;
    GetValue(value, cell.condition.node, cell.condition.member, false);
    return value;
}

void ClearDone(const DoneResetCell& cell) {
    CValue ignored;
    AccessValue(ignored, cell.done.node, cell.done.member, CValue::FromBool(false), true);
}

}  // namespace

void ResolveDoneResetGroup(const std::string& screenName) {
    size_t first = 0;
    size_t end = 0;
    FindGroup(screenName, first, end);
    for (size_t row = first; row < end; ++row) {
        ResolveCell(row);
        DoneResetCell& cell = Cells()[row];
        if (!HasCondition(cell)) continue;
        // Each load of the screen replaces the previous snapshot.
        cell.snapshot = ConditionValue(cell);
        cell.hasSnapshot = true;
    }
}

bool ResetLaterScreensDone(const std::string& screenName) {
    size_t first = 0;
    size_t end = 0;
    FindGroup(screenName, first, end);
    for (size_t row = first; row < end; ++row) {
        // A screen accepted without having been loaded has no snapshots:
        // its conditional rows count as changed.
        ResolveCell(row);
        DoneResetCell& cell = Cells()[row];
        // A done field that did not resolve is skipped.
        if (cell.done.node < 0) continue;
        CValue done;
        // Marks that are not set are left alone.
        if (!ValueIsTrue(GetValue(done, cell.done.node, cell.done.member, true))) continue;
        if (!HasCondition(cell)) {
            ClearDone(cell);
            continue;
        }
        CValue current = ConditionValue(cell);
        // The mark is kept only when its node is active, a snapshot exists and the selection is
        // unchanged. For example, if child 3 was selected at load and is deselected on accept, the
        // values differ and the mark is cleared.
        if (IsNodeActive(cell.done.node) && cell.hasSnapshot && !ValueDiffers(current, cell.snapshot)) continue;
        ClearDone(cell);
        // The new value becomes the snapshot, so accepting again without a reload does not clear
        // the mark a second time for the same selection.
        cell.snapshot = std::move(current);
        cell.hasSnapshot = true;
    }
    return true;
}

void ResetDoneResetTable() {
    // A default cell has done.node equal to kUnresolved, so the next use resolves the paths again.
    for (DoneResetCell& cell : Cells()) cell = DoneResetCell();
}
