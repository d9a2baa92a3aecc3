/*
 * Resolves dotted paths one part at a time with FindChild from a start node, then matches the last
 * part against the owner's fields or rules before trying it as a child node. The person selection
 * is file-local state read by the "aangifte"/"ander" shortcut.
 */
#include "core/node/node_path.h"

#include "core/node/data_node.h"
#include "core/node/node_tree.h"

namespace {

const size_t kMaxPathLength = 255;

int g_selectedPerson = 0;  // 0 applicant, 1 partner

bool IsRuleName(std::string_view part) {
    // At least one character must precede "()", so "()" alone is no rule name.
    return part.size() > 2 && part.substr(part.size() - 2) == "()";
}

// Splits off the text before the next "." (all of it when there is none).
std::string_view NextPart(std::string_view& rest, bool& last) {
    const size_t dot = rest.find('.');
    std::string_view part = rest.substr(0, dot);
    last = dot == std::string_view::npos;
    // "a." yields "a" and then an empty final part.
    rest = last ? std::string_view() : rest.substr(dot + 1);
    return part;
}

}  // namespace

int LookUpPath(std::string_view path, int& node, int& member, int start, PathKind& kind) {
    if (!IsTreeIndexed()) return -1;
    std::string_view rest = path.substr(0, kMaxPathLength);

    const int root = GetRootIndex();
    // An invalid start falls back to the root without error.
    int current = GetNode(start) ? start : root;
    if (!rest.empty() && rest.front() == '/') {
        current = root;
        rest.remove_prefix(1);
    }

    int answer = -1;
    bool last = false;
    std::string_view part = NextPart(rest, last);

    if (current == root && (part == "aangifte" || part == "ander")) {
        // With the partner selected the names swap: "aangifte" gives the partner and "ander" the
        // applicant.
        const bool applicant = (part == "aangifte") == IsApplicantSelected();
        current = applicant ? ApplicantNodeIndex() : PartnerNodeIndex();
        answer = current;
        // A path of only the person name answers the person index but still reports node -1 and
        // kind Nothing.
        if (last) {
            node = -1;
            member = -1;
            kind = PathKind::Nothing;
            return answer;
        }
        if (!GetNode(current)) {
            node = current;
            member = -1;
            kind = PathKind::Nothing;
            return answer;
        }
        part = NextPart(rest, last);
    }

    // Every part but the last must be a child node; on a miss the answer stays -1, or the person
    // index after the shortcut.
    while (!last) {
        const int child = FindChild(part, current);
        if (child < 0) {
            node = child;
            member = -1;
            kind = PathKind::Nothing;
            return answer;
        }
        current = child;
        part = NextPart(rest, last);
    }

    const CDataNode* owner = GetNode(current);
    const bool rule = IsRuleName(part);
    // The "()" stays cut off for the child lookup below as well.
    if (rule) part.remove_suffix(2);
    const int found = owner ? owner->FindMemberByName(part, rule ? MemberKind::Rule : MemberKind::SavedField) : -1;
    if (found >= 0) {
        MemberKind memberKind = MemberKind::SavedField;
        const char* name = nullptr;
        owner->GetMemberInfo(found, memberKind, name);
        node = current;
        member = found;
        // Valid only because PathKind keeps MemberKind's numbers.
        kind = static_cast<PathKind>(memberKind);
        return found;
    }

    // With no matching member the last part is tried as a child node.
    const int child = FindChild(part, current);
    node = child;
    member = -1;
    kind = child >= 0 ? PathKind::Node : PathKind::Nothing;
    return child >= 0 ? child : answer;
}

bool SelectApplicant() {
    g_selectedPerson = 0;
    return true;
}

bool SelectPartner() {
    g_selectedPerson = 1;
    return true;
}

bool IsApplicantSelected() {
    return g_selectedPerson == 0;
}

bool IsPartnerSelected() {
    return g_selectedPerson == 1;
}
