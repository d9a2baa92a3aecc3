/*
 * Decides which answer-path indices are relevant. Three tables cover the indices: the person
 * patterns for 0 to 37, and the shared work patterns for 38 to 43 and 44 to 49. Nodes register
 * under their index in the single constant-initialised CAnswerPath. A relevance question gathers
 * the answer codes of the table's earlier indices and takes the first pattern row that starts with
 * them. Codes and findings are kept while the calculation-cache stamp and field-write count stay
 * unchanged, and nested calls always reuse them.
 */
#include "form/answer_path.h"

#include <cstring>

#include "core/node/calc_cache.h"

namespace {

// Indices 0 to 37: the choice of request, the changes, both persons'
// screens and the household. Each row is 38 letters and a NUL.
const char kPersonPatterns[] =
    "JJXXOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\0"  // 1
    "JNXXOJJXXXXXXXXXXXXJJOJJXXXXXXXXXXXJJO\0"  // 2
    "JNXXOJJXXXXXXXXXXXXJJOJJXXXXXXXXXXXJNX\0"  // 3
    "JNXXOJJXXXXXXXXXXXXJJOJNJJXXXXXXXXXJJO\0"  // 4
    "JNXXOJJXXXXXXXXXXXXJJOJNJJXXXXXXXXXJNX\0"  // 5
    "JNXXOJJXXXXXXXXXXXXJJOJNJNJXXXXXXXXJJO\0"  // 6
    "JNXXOJJXXXXXXXXXXXXJJOJNJNJXXXXXXXXJNX\0"  // 7
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNJXXXXXXXJJO\0"  // 8
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNJXXXXXXXJNX\0"  // 9
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNJXXXXXXJJO\0"  // 10
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNJXXXXXXJNX\0"  // 11
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNJXXXXXJJO\0"  // 12
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNJXXXXXJNX\0"  // 13
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNJXXXXJJO\0"  // 14
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNJXXXXJNX\0"  // 15
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJJXJXXX\0"  // 16
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJJXNJJO\0"  // 17
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJJXNJNX\0"  // 18
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNJXJJO\0"  // 19
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNJXJNX\0"  // 20
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNNXJJO\0"  // 21
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNNXJNX\0"  // 22
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNNXXXXXX\0"  // 23
    "JNXXOJJXXXXXXXXXXXXJJOJNNXXXXXXXXXXXXX\0"  // 24
    "JNXXOJJXXXXXXXXXXXXJNXXXXXXXXXXXXXXXXX\0"  // 25
    "JNXXOJNJXJXJJXOOOOOJJOXXXXXXXXXXXXXJJO\0"  // 26
    "JNXXOJNJXJXJJXOOOOOJJOXXXXXXXXXXXXXJNX\0"  // 27
    "JNXXOJNJXJXJJXOOOOOJNXXXXXXXXXXXXXXXXX\0"  // 28
    "JNXXOJNJXJXJNJOOOOOJJOXXXXXXXXXXXXXJXO\0"  // 29
    "JNXXOJNJXJXJNJOOOOOJNXXXXXXXXXXXXXXXXX\0"  // 30
    "JNXXOJNJXJXJNNOOOOOJJOXXXXXXXXXXXXXJXX\0"  // 31
    "JNXXOJNJXJXJNNOOOOOJNXXXXXXXXXXXXXXXXX\0"  // 32
    "JNXXOJNJXJXNXXOOOOOJJOXXXXXXXXXXXXXJJO\0"  // 33
    "JNXXOJNJXJXNXXOOOOOJJOXXXXXXXXXXXXXJNX\0"  // 34
    "JNXXOJNJXJXNXXOOOOOJNXXXXXXXXXXXXXXXXX\0"  // 35
    "JNXXOJNJXNOXXXOOOOOJJOXXXXXXXXXXXXXXXX\0"  // 36
    "JNXXOJNJXNOXXXOOOOOJNXXXXXXXXXXXXXXXXX\0"  // 37
    "JNXXOJNNJJXJJXOOOOOJXOXXXXXXXXXXXXXJJO\0"  // 38
    "JNXXOJNNJJXJJXOOOOOJXOXXXXXXXXXXXXXJNX\0"  // 39
    "JNXXOJNNJJXJNJOOOOOJXOXXXXXXXXXXXXXJXO\0"  // 40
    "JNXXOJNNJJXJNNOOOOOJXOXXXXXXXXXXXXXJXX\0"  // 41
    "JNXXOJNNJJXNXXOOOOOJXOXXXXXXXXXXXXXJJO\0"  // 42
    "JNXXOJNNJJXNXXOOOOOJXOXXXXXXXXXXXXXJNX\0"  // 43
    "JNXXOJNNJNOXXXOOOOOJXOXXXXXXXXXXXXXXXX\0"  // 44
    "JNXXOJNNNJXJJXOOOOOXXXXXXXXXXXXXXXXJJO\0"  // 45
    "JNXXOJNNNJXJJXOOOOOXXXXXXXXXXXXXXXXJNX\0"  // 46
    "JNXXOJNNNJXJNJOOOOOXXXXXXXXXXXXXXXXJXO\0"  // 47
    "JNXXOJNNNJXJNNOOOOOXXXXXXXXXXXXXXXXJXX\0"  // 48
    "JNXXOJNNNJXNXXOOOOOXXXXXXXXXXXXXXXXJJO\0"  // 49
    "JNXXOJNNNJXNXXOOOOOXXXXXXXXXXXXXXXXJNX\0"  // 50
    "JNXXOJNNNNOXXXOOOOOXXXXXXXXXXXXXXXXXXX\0"  // 51
    "NXJJOXXXXXXXXXXXXXXJJOJJXXXXXXXXXXXJJO\0"  // 52
    "NXJJOXXXXXXXXXXXXXXJJOJJXXXXXXXXXXXJNX\0"  // 53
    "NXJJOXXXXXXXXXXXXXXJJOJNJJXXXXXXXXXJJO\0"  // 54
    "NXJJOXXXXXXXXXXXXXXJJOJNJJXXXXXXXXXJNX\0"  // 55
    "NXJJOXXXXXXXXXXXXXXJJOJNJNJXXXXXXXXJJO\0"  // 56
    "NXJJOXXXXXXXXXXXXXXJJOJNJNJXXXXXXXXJNX\0"  // 57
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNJXXXXXXXJJO\0"  // 58
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNJXXXXXXXJNX\0"  // 59
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNJXXXXXXJJO\0"  // 60
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNJXXXXXXJNX\0"  // 61
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNJXXXXXJJO\0"  // 62
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNJXXXXXJNX\0"  // 63
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNJXXXXJJO\0"  // 64
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNJXXXXJNX\0"  // 65
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJJXJXXX\0"  // 66
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJJXNJJO\0"  // 67
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJJXNJNX\0"  // 68
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNJXJJO\0"  // 69
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNJXJNX\0"  // 70
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNNXJJO\0"  // 71
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNNXJNX\0"  // 72
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNNXXXXXX\0"  // 73
    "NXJJOXXXXXXXXXXXXXXJJOJNNXXXXXXXXXXXXX\0"  // 74
    "NXJJOXXXXXXXXXXXXXXJNXXXXXXXXXXXXXXXXX\0"  // 75
    "NXJNXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\0"  // 76
    "NXNXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\0"  // 77
    ;
// Must equal the number of rows above; the static_assert below checks it through the array's size.
constexpr int kPersonRows = 77;

// Indices 38 to 43 and 44 to 49: one person's work and target group. Both
// persons use the same rows.
const char kWorkPatterns[] =
    "JOJXXX\0"
    "JONJXX\0"
    "JONNJX\0"
    "JONNNX\0"
    "NXJXXX\0"
    "NXNJXX\0"
    "NXNNJX\0"
    "NXNNNO\0";
constexpr int kWorkRows = 8;

// Each row takes its letters plus its NUL, and the literal adds one final NUL. That gives 77 × 39
// + 1 = 3004 bytes and 8 × 7 + 1 = 57.
static_assert(sizeof kPersonPatterns == kPersonRows * 39 + 1, "every person row holds 38 letters");
static_assert(sizeof kWorkPatterns == kWorkRows * 7 + 1, "every work row holds 6 letters");

// Longest answer string of one table.
constexpr int kMaxColumns = 38;

}  // namespace

// The work table appears twice with different ranges, so both persons match the same rows while
// keeping separate nodes and codes.
constexpr CAnswerPath::CAnswerPath()
    : m_tables{CAnswerPathTable(kPersonPatterns, kPersonRows, 0, 38),
               CAnswerPathTable(kWorkPatterns, kWorkRows, 38, 44), CAnswerPathTable(kWorkPatterns, kWorkRows, 44, 50)} {
}

namespace {

CAnswerPath g_answerPath;

}  // namespace

CAnswerPath& GetAnswerPath() {
    return g_answerPath;
}

// index is an absolute path index, since m_nodes has a slot for every index. A missing node reads
// as a blank.
char CAnswerPathTable::CodeAt(int index) const {
    CPathNode* node = m_nodes[static_cast<size_t>(index)];
    return node ? node->AnswerCode() : ' ';
}

// Writes from out[0] onward for the indices from m_first up to the smaller of n and m_last. That
// is at most 38 codes for the person table, within kMaxColumns.
int CAnswerPathTable::FillAnswers(int n, char* out) const {
    int count = 0;
    for (int i = m_first; i < n && i < m_last; ++i) out[count++] = CodeAt(i);
    return count;
}

std::string CAnswerPathTable::AnswerString(int n) const {
    char codes[kMaxColumns];
    const int count = FillAnswers(n, codes);
    return std::string(codes, static_cast<size_t>(count));
}

// codes is indexed by absolute path index. With n equal to m_first the compared prefix is empty,
// so row 0 matches and its first letter decides. A prefix that no row starts with, such as one
// holding a blank, makes the index irrelevant.
bool CAnswerPathTable::IsRelevant(int n, char* codes) const {
    if (!Holds(n)) return false;
    for (int i = m_first; i < n; ++i) {
        // Asking a node may fill earlier codes, never this one.
        if (codes[i] == 0) codes[i] = CodeAt(i);
    }
    const char* answers = codes + m_first;
    const size_t count = static_cast<size_t>(n - m_first);
    for (int row = 0; row < m_rowCount; ++row) {
        const char* pattern = Row(row);
        if (std::memcmp(pattern, answers, count) == 0) return pattern[n - m_first] != 'X';
    }
    return false;
}

void CAnswerPathTable::Unregister(const CPathNode* node) {
    for (CPathNode*& slot : m_nodes) {
        if (slot == node) slot = nullptr;
    }
}

CAnswerPathTable* CAnswerPath::TableOf(int index) {
    for (CAnswerPathTable& table : m_tables) {
        if (table.Holds(index)) return &table;
    }
    return nullptr;
}

// Zeroing the stamp makes the next outermost IsRelevant forget its findings, because
// KeepOrForgetFindings never keeps them while the stored stamp is 0. This happens even when no
// table holds the index.
void CAnswerPath::Register(CPathNode* node, int index) {
    if (CAnswerPathTable* table = TableOf(index)) table->Register(node, index);
    m_cacheStamp = 0;  // another node may answer differently
}

void CAnswerPath::Unregister(const CPathNode* node) {
    for (CAnswerPathTable& table : m_tables) table.Unregister(node);
    m_cacheStamp = 0;
}

// A current stamp of 0 is never kept either, so without a cache stamp every outermost call starts
// over.
void CAnswerPath::KeepOrForgetFindings() {
    const uint64_t stamp = CCalcCache::Stamp();
    const uint64_t writes = CDataNode::FieldWrites();
    if (stamp != 0 && stamp == m_cacheStamp && writes == m_fieldWrites) return;
    m_cacheStamp = stamp;
    m_fieldWrites = writes;
    m_codes.fill(0);
    m_found.fill(-1);
}

CPathNode* CAnswerPath::NodeAt(int index) const {
    for (const CAnswerPathTable& table : m_tables) {
        if (table.Holds(index)) return table.NodeAt(index);
    }
    return nullptr;
}

// Only the outermost call, at depth 0, may forget findings. Calls nested through AnswerCode while
// earlier codes are gathered see the same codes and findings. An index outside every table answers
// false without touching any state.
bool CAnswerPath::IsRelevant(int index) {
    CAnswerPathTable* table = TableOf(index);
    if (!table) return false;
    if (m_depth == 0) KeepOrForgetFindings();
    signed char& found = m_found[static_cast<size_t>(index)];
    if (found < 0) {
        ++m_depth;
        const bool relevant = table->IsRelevant(index, m_codes.data());
        --m_depth;
        found = relevant ? 1 : 0;
    }
    return found != 0;
}

// Passing Last() reads every index of each table, with blanks for missing nodes, so the result
// always has 38 + 1 + 6 + 1 + 6 = 52 characters. The codes are read through the nodes, not taken
// from the kept m_codes.
std::string CAnswerPath::SituationCode() {
    std::string code;
    for (size_t i = 0; i < m_tables.size(); ++i) {
        if (i > 0) code += '-';
        code += m_tables[i].AnswerString(m_tables[i].Last());
    }
    return code;
}

// With the stamp at 0, the next IsRelevant also forgets the old codes and findings.
void CAnswerPath::ResetForTesting() {
    for (CAnswerPathTable& table : m_tables) table.Clear();
    m_depth = 0;
    m_cacheStamp = 0;
}
