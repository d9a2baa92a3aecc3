// A fully filled application: every field can be written where the screens
// would write it, and a complete recalculation stays within the calculation
// cache's slots, so that no rule is computed more than once per pass;
// without the cache the answer path still asks each index a bounded number
// of times.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/node/calc_cache.h"
#include "core/node/node_tree.h"
#include "form/answer_path.h"
#include "form_fixture.h"
#include "full_application.h"

namespace {

// Stands in for a node of the answer path and counts how often its answer
// code is read. Past the budget it answers "not answered", which stops every
// later index: a run-away evaluation ends at once instead of hanging.
class CCountingPathNode : public CPathNode {
public:
    CCountingPathNode(CPathNode* real, long& reads, long budget) : m_real(real), m_reads(reads), m_budget(budget) {}
    char AnswerCode() override {
        if (++m_reads > m_budget) return ' ';
        return m_real ? m_real->AnswerCode() : ' ';
    }

private:
    CPathNode* m_real;
    long& m_reads;
    long m_budget;
};

class FullApplicationTest : public FormTest {
protected:
    // The answer-path node at a dotted path; fails the test when there is
    // none.
    CPathNode* PathNode(const std::string& path) {
        int node = -1;
        int member = -1;
        if (!Resolve(path, node, member) || member >= 0) {
            ADD_FAILURE() << "no node " << path;
            return nullptr;
        }
        auto* pathNode = dynamic_cast<CPathNode*>(GetNode(node));
        if (!pathNode) ADD_FAILURE() << path << " has no answer-path index";
        return pathNode;
    }

    // The node's letter in the situation code, whose three tables are
    // joined by "-".
    char CodeOf(const std::string& code, const std::string& path) {
        const CPathNode* node = PathNode(path);
        if (!node) return '?';
        std::string letters;
        for (char c : code)
            if (c != '-') letters += c;
        const size_t index = static_cast<size_t>(node->PathIndex());
        return index < letters.size() ? letters[index] : '?';
    }
};

TEST_F(FullApplicationTest, FillsEveryScreenAndIsDone) {
    ASSERT_TRUE(Started());
    const std::vector<std::string> failed = FillFullApplication();
    EXPECT_TRUE(failed.empty()) << failed.size() << " not written, first: " << (failed.empty() ? "" : failed[0]);
    EXPECT_TRUE(Truth("HeeftFiscalePartner()"));
    EXPECT_TRUE(Truth("VPersoonDone()"));
    EXPECT_TRUE(Truth("VInvoerDone()"));
    EXPECT_TRUE(Truth("VDone()"));
    for (int row = 0; row < 10; ++row) EXPECT_TRUE(IsActive("aangever.kinderen.regels(" + std::to_string(row) + ")"));

    // One letter per index: the table of the request, the changes, the
    // persons and the household (38), then each person's work table (6).
    const std::string code = GetAnswerPath().SituationCode();
    ASSERT_EQ(code.size(), 52u) << code;
    EXPECT_EQ(code[38], '-') << code;
    EXPECT_EQ(code[45], '-') << code;
    struct Letter {
        const char* node;
        char code;
    };
    const Letter letters[] = {
        // A first application for childcare: the stop question and the
        // change screen do not apply; the start date is filled.
        {"aangever.gaatDoen.eerderAangevraagd", 'N'},
        {"aangever.gaatDoen.stopzetten", 'X'},
        {"aangever.gaatDoen.gebruikKinderopvang", 'J'},
        {"aangever.gaatDoen.aanvragen", 'J'},
        {"aangever.gaatDoen.ingangsdatum", 'O'},
        {"aangever.wijzig", 'X'},
        {"aangever.wijzig.helemaalBijwerken", 'X'},
        // The applicant's screens, then a spouse: the household asks no
        // further question and the partner's screens take part.
        {"aangever.scherm", 'J'},
        {"aangever.werkInkomen", 'J'},
        {"aangever.inkomen", 'O'},
        {"aangever.huishouden", 'J'},
        {"aangever.huishouden.heeftEchtgenoot", 'J'},
        {"aangever.huishouden.andereBewoners", 'X'},
        {"aangever.huishouden.alleenNaasteFamilieleden", 'X'},
        {"partner.scherm", 'J'},
        {"partner.werkInkomen", 'J'},
        {"partner.inkomen", 'O'},
        // Both in paid employment without a benefit.
        {"aangever.werkInkomen.uitkeringBetaald", 'N'},
        {"aangever.werkInkomen.situatie", 'X'},
        {"aangever.werkInkomen.dienstbetrekking", 'J'},
        {"aangever.werkInkomen.winst", 'X'},
        {"partner.werkInkomen.uitkeringBetaald", 'N'},
        {"partner.werkInkomen.dienstbetrekking", 'J'},
        {"partner.werkInkomen.eigenrisicoDrager", 'X'},
    };
    for (const Letter& letter : letters)
        EXPECT_EQ(CodeOf(code, letter.node), letter.code) << letter.node << " in " << code;
}

TEST_F(FullApplicationTest, AFullRecalculationStaysWithinTheCacheSlots) {
    ASSERT_TRUE(Started());
    FillFullApplication();
    CCalcCache::InvalidateAll();
    const int rules = RecalculateEverything();
    EXPECT_GT(rules, 1000);
    const int used = CCalcCache::UsedSlots();
    ASSERT_LE(used, CCalcCache::Capacity()) << used << " slots asked for";

    // A second pass after a write finds every slot again: no new slots.
    SetText("aangever.sAchternaam", "Jansen");
    RecalculateEverything();
    EXPECT_EQ(CCalcCache::UsedSlots(), used);
}

TEST_F(FullApplicationTest, APassAsksEachIndexForItsAnswerOnceUntilAWrite) {
    ASSERT_TRUE(Started());
    FillFullApplication();
    long reads = 0;
    std::vector<std::unique_ptr<CCountingPathNode>> counters;
    std::vector<CPathNode*> real;
    for (int i = 0; i < kAnswerPathIndices; ++i) {
        real.push_back(GetAnswerPath().NodeAt(i));
        counters.push_back(std::make_unique<CCountingPathNode>(real.back(), reads, 1000000));
        GetAnswerPath().Register(counters.back().get(), i);
    }
    auto askAll = [&reads] {
        reads = 0;
        std::string marks;
        for (int i = 0; i < kAnswerPathIndices; ++i) marks += GetAnswerPath().IsRelevant(i) ? 'R' : '-';
        return marks;
    };

    const std::string relevance = askAll();
    EXPECT_GT(reads, 0);
    EXPECT_LE(reads, kAnswerPathIndices);
    // Nothing written since: the same answers, and nothing asked again.
    EXPECT_EQ(askAll(), relevance);
    EXPECT_EQ(reads, 0);
    // A write clears what the pass found: the answers are asked again.
    SetText("aangever.sAchternaam", "Jansen");
    EXPECT_EQ(askAll(), relevance);
    EXPECT_GT(reads, 0);

    for (int i = 0; i < kAnswerPathIndices; ++i) GetAnswerPath().Register(real[static_cast<size_t>(i)], i);
}

TEST_F(FullApplicationTest, ARecalculationWithoutCacheStaysPolynomial) {
    ASSERT_TRUE(Started());
    FillFullApplication();
    const std::string cached = GetAnswerPath().SituationCode();
    // Without slots every rule is computed on each request; the answer path
    // must still not grow exponentially with the number of indices. Each
    // index asks at most every earlier one once per outermost question:
    // no more than indices cubed answer codes for all of them.
    CCalcCache::Destroy();
    const long budget = static_cast<long>(kAnswerPathIndices) * kAnswerPathIndices * kAnswerPathIndices;
    long reads = 0;
    std::vector<std::unique_ptr<CCountingPathNode>> counters;
    std::vector<CPathNode*> real;
    for (int i = 0; i < kAnswerPathIndices; ++i) {
        real.push_back(GetAnswerPath().NodeAt(i));
        counters.push_back(std::make_unique<CCountingPathNode>(real.back(), reads, budget));
        GetAnswerPath().Register(counters.back().get(), i);
    }
    for (int i = 0; i < kAnswerPathIndices; ++i) GetAnswerPath().IsRelevant(i);
    const long counted = reads;
    reads = 0;
    const std::string uncached = GetAnswerPath().SituationCode();
    for (int i = 0; i < kAnswerPathIndices; ++i) GetAnswerPath().Register(real[static_cast<size_t>(i)], i);
    counters.clear();

    EXPECT_LE(counted, budget);
    EXPECT_GT(counted, 0);
    // The same answers as with the cache.
    EXPECT_EQ(uncached, cached);
}

}  // namespace
