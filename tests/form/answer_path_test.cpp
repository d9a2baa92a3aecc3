// The answer path decides relevance from the answers of the earlier
// indices. Stand-in nodes carry the answers, so that every pattern row of
// the three tables can be driven exactly.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/node/node_state.h"
#include "form/answer_path.h"

namespace {

// Pattern rows of indices 0 to 37.
const char* const kPersonRows[] = {
    "JJXXOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "JNXXOJJXXXXXXXXXXXXJJOJJXXXXXXXXXXXJJO",
    "JNXXOJJXXXXXXXXXXXXJJOJJXXXXXXXXXXXJNX", "JNXXOJJXXXXXXXXXXXXJJOJNJJXXXXXXXXXJJO",
    "JNXXOJJXXXXXXXXXXXXJJOJNJJXXXXXXXXXJNX", "JNXXOJJXXXXXXXXXXXXJJOJNJNJXXXXXXXXJJO",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNJXXXXXXXXJNX", "JNXXOJJXXXXXXXXXXXXJJOJNJNNJXXXXXXXJJO",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNJXXXXXXXJNX", "JNXXOJJXXXXXXXXXXXXJJOJNJNNNJXXXXXXJJO",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNJXXXXXXJNX", "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNJXXXXXJJO",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNJXXXXXJNX", "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNJXXXXJJO",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNJXXXXJNX", "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJJXJXXX",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJJXNJJO", "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJJXNJNX",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNJXJJO", "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNJXJNX",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNNXJJO", "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNJNNXJNX",
    "JNXXOJJXXXXXXXXXXXXJJOJNJNNNNNNNXXXXXX", "JNXXOJJXXXXXXXXXXXXJJOJNNXXXXXXXXXXXXX",
    "JNXXOJJXXXXXXXXXXXXJNXXXXXXXXXXXXXXXXX", "JNXXOJNJXJXJJXOOOOOJJOXXXXXXXXXXXXXJJO",
    "JNXXOJNJXJXJJXOOOOOJJOXXXXXXXXXXXXXJNX", "JNXXOJNJXJXJJXOOOOOJNXXXXXXXXXXXXXXXXX",
    "JNXXOJNJXJXJNJOOOOOJJOXXXXXXXXXXXXXJXO", "JNXXOJNJXJXJNJOOOOOJNXXXXXXXXXXXXXXXXX",
    "JNXXOJNJXJXJNNOOOOOJJOXXXXXXXXXXXXXJXX", "JNXXOJNJXJXJNNOOOOOJNXXXXXXXXXXXXXXXXX",
    "JNXXOJNJXJXNXXOOOOOJJOXXXXXXXXXXXXXJJO", "JNXXOJNJXJXNXXOOOOOJJOXXXXXXXXXXXXXJNX",
    "JNXXOJNJXJXNXXOOOOOJNXXXXXXXXXXXXXXXXX", "JNXXOJNJXNOXXXOOOOOJJOXXXXXXXXXXXXXXXX",
    "JNXXOJNJXNOXXXOOOOOJNXXXXXXXXXXXXXXXXX", "JNXXOJNNJJXJJXOOOOOJXOXXXXXXXXXXXXXJJO",
    "JNXXOJNNJJXJJXOOOOOJXOXXXXXXXXXXXXXJNX", "JNXXOJNNJJXJNJOOOOOJXOXXXXXXXXXXXXXJXO",
    "JNXXOJNNJJXJNNOOOOOJXOXXXXXXXXXXXXXJXX", "JNXXOJNNJJXNXXOOOOOJXOXXXXXXXXXXXXXJJO",
    "JNXXOJNNJJXNXXOOOOOJXOXXXXXXXXXXXXXJNX", "JNXXOJNNJNOXXXOOOOOJXOXXXXXXXXXXXXXXXX",
    "JNXXOJNNNJXJJXOOOOOXXXXXXXXXXXXXXXXJJO", "JNXXOJNNNJXJJXOOOOOXXXXXXXXXXXXXXXXJNX",
    "JNXXOJNNNJXJNJOOOOOXXXXXXXXXXXXXXXXJXO", "JNXXOJNNNJXJNNOOOOOXXXXXXXXXXXXXXXXJXX",
    "JNXXOJNNNJXNXXOOOOOXXXXXXXXXXXXXXXXJJO", "JNXXOJNNNJXNXXOOOOOXXXXXXXXXXXXXXXXJNX",
    "JNXXOJNNNNOXXXOOOOOXXXXXXXXXXXXXXXXXXX", "NXJJOXXXXXXXXXXXXXXJJOJJXXXXXXXXXXXJJO",
    "NXJJOXXXXXXXXXXXXXXJJOJJXXXXXXXXXXXJNX", "NXJJOXXXXXXXXXXXXXXJJOJNJJXXXXXXXXXJJO",
    "NXJJOXXXXXXXXXXXXXXJJOJNJJXXXXXXXXXJNX", "NXJJOXXXXXXXXXXXXXXJJOJNJNJXXXXXXXXJJO",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNJXXXXXXXXJNX", "NXJJOXXXXXXXXXXXXXXJJOJNJNNJXXXXXXXJJO",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNJXXXXXXXJNX", "NXJJOXXXXXXXXXXXXXXJJOJNJNNNJXXXXXXJJO",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNJXXXXXXJNX", "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNJXXXXXJJO",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNJXXXXXJNX", "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNJXXXXJJO",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNJXXXXJNX", "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJJXJXXX",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJJXNJJO", "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJJXNJNX",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNJXJJO", "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNJXJNX",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNNXJJO", "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNJNNXJNX",
    "NXJJOXXXXXXXXXXXXXXJJOJNJNNNNNNNXXXXXX", "NXJJOXXXXXXXXXXXXXXJJOJNNXXXXXXXXXXXXX",
    "NXJJOXXXXXXXXXXXXXXJNXXXXXXXXXXXXXXXXX", "NXJNXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
    "NXNXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
};

// Pattern rows of indices 38 to 43, and of 44 to 49.
const char* const kWorkRows[] = {"JOJXXX", "JONJXX", "JONNJX", "JONNNX", "NXJXXX", "NXNJXX", "NXNNJX", "NXNNNO"};

// The index kinds: S a screen, O a node that is filled when it takes part,
// Q a question.
const char kKinds[] = "QQQQOSQQQQOQQQOOOOOSQOSQQQQQQQQQQQQSQOQOQQQOQOQQQO";

// Stands in for a question node: Value yields an empty char value while answer is blank and the
// answer letter once it is set, so the path sees both unanswered and answered indices.
class CStandInQuestion : public CPathNode {
public:
    // A blank means unanswered; Drive only ever stores 'J' or 'N'.
    char answer = ' ';
    CValue& Value(CValue& result) override {
        return result = answer == ' ' ? CValue::OfKind(ValueKind::Char) : CValue::FromChar(answer);
    }
};

// Stands in for the 'O' indices, which always report filled.
class CStandInFilled : public CPathNode {
public:
    bool IsFilled() override { return true; }
};

// Builds one node per path index, with its kind taken from kKinds, so index i of every pattern row
// maps onto nodes[i].
class AnswerPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both resets run before any node is made, so nothing registered by an earlier test is
        // still on the path.
        ResetNodeStateForTesting();
        GetAnswerPath().ResetForTesting();
        for (int i = 0; i < kAnswerPathIndices; ++i) {
            std::unique_ptr<CPathNode> node;
            switch (kKinds[i]) {
                case 'S':
                    node = std::make_unique<CScherm>();
                    break;
                case 'O':
                    node = std::make_unique<CStandInFilled>();
                    break;
                default:
                    node = std::make_unique<CStandInQuestion>();
                    break;
            }
            // Registering the index is what lets the answer path reach the node; only 'Q' indices
            // are flagged as questions.
            node->SetPathIndex(i, kKinds[i] == 'Q');
            nodes.push_back(std::move(node));
        }
    }

    void TearDown() override {
        // The nodes go before the state reset; destroying a node takes it off the path, as
        // ANodeThatGoesIsForgotten shows.
        nodes.clear();
        ResetNodeStateForTesting();
    }

    CStandInQuestion* Question(int i) { return dynamic_cast<CStandInQuestion*>(nodes[static_cast<size_t>(i)].get()); }

    // Answers every question of [first, first + row length) with the row's
    // letter; where the row says "X" the question is answered "J" anyway,
    // which must not leak into the path.
    void Drive(int first, const std::string& row) {
        // Only the row's range is overwritten; answers elsewhere stay as the previous Drive left
        // them, so a work row can be driven on top of a person row.
        for (size_t c = 0; c < row.size(); ++c) {
            if (CStandInQuestion* question = Question(first + static_cast<int>(c)))
                question->answer = row[c] == 'N' ? 'N' : 'J';
        }
    }

    std::string Relevance(int first, int last) {
        std::string marks;
        for (int i = first; i < last; ++i) marks += GetAnswerPath().IsRelevant(i) ? 'R' : '-';
        return marks;
    }

    // Any letter but X (J, N or O) counts as relevant, so the expected marks follow directly from
    // the pattern row.
    static std::string Expected(const std::string& row) {
        std::string marks;
        for (char c : row) marks += c == 'X' ? '-' : 'R';
        return marks;
    }

    std::vector<std::unique_ptr<CPathNode>> nodes;
};

// Each row overwrites all 38 person indices, so no row inherits the answers of the one before; the
// situation code must then equal the row itself, X letters included.
TEST_F(AnswerPathTest, EveryPersonRowIsReproducedByItsOwnAnswers) {
    for (size_t r = 0; r < std::size(kPersonRows); ++r) {
        const std::string row = kPersonRows[r];
        Drive(0, row);
        EXPECT_EQ(Relevance(0, 38), Expected(row)) << "row " << r + 1;
        EXPECT_EQ(GetAnswerPath().SituationCode().substr(0, 38), row) << "row " << r + 1;
    }
}

TEST_F(AnswerPathTest, EveryWorkRowIsReproducedForBothPersons) {
    // kPersonRows[1] answers the person tables first; then every work row is driven at 38 and
    // again at 44.
    Drive(0, kPersonRows[1]);
    for (int first : {38, 44}) {
        for (size_t r = 0; r < std::size(kWorkRows); ++r) {
            const std::string row = kWorkRows[r];
            Drive(first, row);
            EXPECT_EQ(Relevance(first, first + 6), Expected(row)) << "index " << first << " row " << r + 1;
        }
    }
    // The code's tail is a '-', the six letters of 38 to 43, another '-' and the six letters of 44
    // to 49, so driving two different rows checks that each table reads only its own indices.
    Drive(38, "NXNNNO");
    Drive(44, "JOJXXX");
    const std::string code = GetAnswerPath().SituationCode();
    EXPECT_EQ(code.substr(38), "-NXNNNO-JOJXXX");
}

TEST_F(AnswerPathTest, AnUnansweredQuestionStopsTheRestOfItsTable) {
    // Nothing answered: only the first question is asked.
    EXPECT_EQ(Relevance(0, 5), "R----");
    // An unanswered question shows as a blank: index 0 is blank and the other 37 person letters
    // are X, then each work table gives '-', a blank for its first question and five X.
    EXPECT_EQ(GetAnswerPath().SituationCode(), std::string(" ") + std::string(37, 'X') + "- XXXXX- XXXXX");

    Question(0)->answer = 'J';
    EXPECT_EQ(Relevance(0, 5), "RR---");
    Question(0)->answer = 'N';
    // Answering N skips index 1 and makes index 2 relevant instead.
    EXPECT_EQ(Relevance(0, 5), "R-R--");

    // "J", "N" and the start date (filled) make the change screen relevant.
    Question(0)->answer = 'J';
    Question(1)->answer = 'N';
    // Index 4 is a filled node and index 5 a screen, so with J then N the marks run R, R, -, -,
    // then R for indices 4, 5 and 6.
    EXPECT_EQ(Relevance(0, 7), "RR--RRR");

    // Work tables: no benefit answer yet stops the person's work questions.
    EXPECT_EQ(Relevance(38, 44), "R-----");
    // Answering N at index 38 leaves 39 out and brings 40 in, matching the work row NXJXXX.
    Question(38)->answer = 'N';
    EXPECT_EQ(Relevance(38, 41), "R-R");
}

TEST_F(AnswerPathTest, IndicesOutsideTheTablesAreNeverRelevant) {
    // The indices just outside 0 to kAnswerPathIndices-1 at both ends are rejected.
    EXPECT_FALSE(GetAnswerPath().IsRelevant(-1));
    EXPECT_FALSE(GetAnswerPath().IsRelevant(kAnswerPathIndices));
    CStandInQuestion loose;
    // A node may register an index beyond the tables; it is then never active.
    loose.SetPathIndex(77, true);
    EXPECT_FALSE(loose.IsActive());
}

TEST_F(AnswerPathTest, ANodeThatGoesIsForgotten) {
    // Resetting the unique_ptr destroys the node at index 2, which also takes it off the path.
    nodes[2].reset();
    EXPECT_EQ(GetAnswerPath().NodeAt(2), nullptr);
    // Without a node its index reads as unanswered.
    Question(0)->answer = 'N';
    // With index 0 answered N, index 2 is relevant but 3 is not, which is what an unanswered index
    // 2 gives.
    EXPECT_EQ(Relevance(0, 4), "R-R-");
}

TEST_F(AnswerPathTest, ScreensAnswerJWhileTheyTakePart) {
    // Index 5 is a screen in kKinds; before it takes part it reports X, and once row 1 makes it
    // relevant it reports J.
    CScherm* changes = dynamic_cast<CScherm*>(nodes[5].get());
    EXPECT_EQ(changes->AnswerCode(), 'X');
    Drive(0, kPersonRows[1]);
    EXPECT_EQ(changes->AnswerCode(), 'J');
    // Taking part does not mark the screen done.
    EXPECT_FALSE(changes->IsDone());
}

}  // namespace
