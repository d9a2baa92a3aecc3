// The answer path: which questions and screens of the form take part, from
// the answers given so far. Fifty nodes carry an index; a node with an index
// is active exactly when its index is relevant. The answers of the earlier
// indices of a table, one letter each, are compared with the table's
// pattern rows; the first row that begins with them decides.
//
// Answer codes: "J" yes (or an active screen), "N" no, "X" not active,
// "O" an active non-question node that is filled, " " active but not
// answered. No pattern holds a blank, so an unanswered question stops every
// later index of its table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/doc/yes_no_question.h"
#include "core/node/node.h"

class CPathNode;

// Total number of answer-path indices.
constexpr int kAnswerPathIndices = 50;

class CAnswerPathTable {
public:
    // patterns: rowCount rows of (last - first) letters, each followed by NUL.
    constexpr CAnswerPathTable(const char* patterns, int rowCount, int first, int last)
        : m_patterns(patterns), m_rowCount(rowCount), m_first(first), m_last(last), m_nodes{} {}

    bool Holds(int index) const { return index >= m_first && index < m_last; }
    int First() const { return m_first; }
    int Last() const { return m_last; }

    // The answer codes of the indices from the first up to n - 1.
    std::string AnswerString(int n) const;
    // codes holds one code per answer-path index, 0 where it is not known
    // yet; the codes this asks for are filled in.
    bool IsRelevant(int n, char* codes) const;

    void Register(CPathNode* node, int index) { m_nodes[static_cast<size_t>(index)] = node; }
    void Unregister(const CPathNode* node);
    void Clear() { m_nodes.fill(nullptr); }
    CPathNode* NodeAt(int index) const { return m_nodes[static_cast<size_t>(index)]; }

private:
    // Writes the codes of [first, n) into out (room for every column);
    // answers their count.
    int FillAnswers(int n, char* out) const;
    // The code of one index; an index without a node reads as unanswered,
    // which no row matches.
    char CodeAt(int index) const;
    const char* Row(int row) const { return m_patterns + row * (m_last - m_first + 1); }

    const char* m_patterns;
    int m_rowCount;
    int m_first;
    int m_last;
    std::array<CPathNode*, kAnswerPathIndices> m_nodes;
};

class CAnswerPath {
public:
    // Constant-initialised: the one answer path exists before any node.
    constexpr CAnswerPath();

    // Stores the node in the table whose range holds the index; an index
    // outside all three is ignored.
    void Register(CPathNode* node, int index);
    // Forgets the node wherever it is registered.
    void Unregister(const CPathNode* node);
    // False when no table holds the index.
    bool IsRelevant(int index);
    // The full answer strings of the three tables joined by "-".
    std::string SituationCode();

    CPathNode* NodeAt(int index) const;

    // Forgets every registration.
    void ResetForTesting();

private:
    CAnswerPathTable* TableOf(int index);
    // Before an outermost IsRelevant call: keeps what was found while the
    // calculation cache keeps its results and no field was written, and
    // forgets it otherwise.
    void KeepOrForgetFindings();

    std::array<CAnswerPathTable, 3> m_tables;

    // Answer codes (0 while unknown) and relevance (-1 while unknown) found
    // so far. The document cannot change inside one outermost IsRelevant
    // call, so its nested calls reuse them: one evaluation stays polynomial
    // even where the calculation cache holds nothing. Across calls they last
    // as long as the calculation cache's results, so a full pass computes
    // each index's answer code once.
    int m_depth = 0;
    uint64_t m_cacheStamp = 0;
    uint64_t m_fieldWrites = 0;
    std::array<char, kAnswerPathIndices> m_codes{};
    std::array<signed char, kAnswerPathIndices> m_found{};
};

// The one answer path of the program.
CAnswerPath& GetAnswerPath();

// Base of every node with an answer-path index. Its activity is its
// relevance; it does not ask its parent.
class CPathNode : public CDataNode {
    QV_NODE_CLASS(CPathNode, CDataNode)
public:
    CPathNode();
    ~CPathNode() override;

    // Stores the index and the question flag and registers the node.
    void SetPathIndex(int index, bool isQuestion);
    int PathIndex() const { return m_pathIndex; }
    bool IsQuestion() const { return m_isQuestion; }

    // IsAnswered.
    bool IsFilled() override;
    // Relevance of the index, kept in the calculation cache.
    bool IsActive() override;
    // The node's value: an empty Char unless a derived class says otherwise.
    virtual CValue& Value(CValue& result);
    // One letter: see the top of this file.
    virtual char AnswerCode();

    // The value is not empty.
    bool IsAnswered();

protected:
    void CreateChildren() override;

private:
    int m_pathIndex = -1;
    bool m_isQuestion = false;
};

// A path node asking one yes/no question in its child "vraag".
class CPathQuestion : public CPathNode {
    QV_NODE_CLASS(CPathQuestion, CPathNode)
public:
    // The cAntwoord of "vraag".
    CValue& Value(CValue& result) override;

    CYesNoQuestion* Vraag() const { return m_vraag.At(0); }
    bool IsYes();
    bool IsNo();

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CYesNoQuestion> m_vraag;
};

// A screen node of the answer path with its done mark. Active screens
// answer "J".
class CScherm : public CPathNode {
    QV_NODE_CLASS(CScherm, CPathNode)
public:
    QV_FIELD(bDone, BooleanField())

    char AnswerCode() override;
    bool IsDone();
};
