// The track layouts keep every block fair: rows far enough apart to land a jump or finish a roll and
// still make the next move, a lane open in every row, movers only where a neighbouring lane is free,
// and coins that never lead into a wall.
#include "content/BlockLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TrackContent.h"

namespace lanehop::test {
namespace {

using K = TrackObstacle;

struct Stretch {
    std::string name;
    BlockLayout layout;
    float blockLength;  // of the blocks that follow on
};

std::vector<Stretch> AllStretches() {
    std::vector<Stretch> all;
    for (int c = 0; c < 3; ++c) {
        const ChapterTrack& t = TrackContent::Chapter(c);
        for (int n = 1; n <= t.blockCount; ++n) {
            all.push_back(
                {TrackContent::BlockName(c, n), BlockLayouts::Block(c, n, t.blockLength), t.blockLength});
        }
        all.push_back({"StartArea" + std::to_string(c + 1),
                       BlockLayouts::StartArea(c, t.startAreaEnd - t.startAreaBegin), t.blockLength});
    }
    for (int n = 1; n <= 12; ++n)
        all.push_back(
            {"BikeGroup" + std::to_string(n), BlockLayouts::BikeGroup(n), BlockLayouts::kBikeGroupLength});
    return all;
}

bool IsPadRow(const LayoutRow& r) {
    return r.lanes[0] == K::JumpPad || r.lanes[1] == K::JumpPad || r.lanes[2] == K::JumpPad;
}

std::vector<float> MainRows(const BlockLayout& l) {
    std::vector<float> ds;
    for (const LayoutRow& r : l.rows) {
        if (!IsPadRow(r)) ds.push_back(r.d);
    }
    return ds;
}

TEST(BlockLayoutsTest, EveryRowLeavesALaneAndMoversRunBesideAnOpenLane) {
    for (const Stretch& s : AllStretches()) {
        for (const LayoutRow& r : s.layout.rows) {
            EXPECT_TRUE(BlockLayouts::RowIsFair(r)) << s.name << " row at " << r.d;
            int blockers = 0;
            for (K k : r.lanes) blockers += k == K::Blocker;
            EXPECT_LT(blockers, 3) << s.name;  // the group's own thinning never has to step in
        }
    }
}

TEST(BlockLayoutsTest, RowSpacingHoldsInsideBlocksAndAcrossTheirEnds) {
    for (const Stretch& s : AllStretches()) {
        const std::vector<float> ds = MainRows(s.layout);
        ASSERT_FALSE(ds.empty()) << s.name;
        const float spacing = BlockLayouts::RowSpacing(s.blockLength);
        for (std::size_t i = 1; i < ds.size(); ++i) EXPECT_GE(ds[i] - ds[i - 1], spacing - 0.01f) << s.name;
        // The next stretch's first row lies FirstRow past this one's end.
        if (s.name.rfind("StartArea", 0) != 0) {
            const float across = s.layout.length - ds.back() + BlockLayouts::FirstRow(s.layout.length);
            EXPECT_GE(across, spacing - 0.01f) << s.name;
        }
    }
    // A jump takes 16 units and a roll 14: the spacing leaves at least half a jump after either.
    EXPECT_GE(BlockLayouts::kRowSpacingShort, 16.0f + 8.0f);
}

TEST(BlockLayoutsTest, StartAreasKeepTheFirstSixtyUnitsClearAndHandOverAtTheBlockSpacing) {
    for (int c = 0; c < 3; ++c) {
        const ChapterTrack& t = TrackContent::Chapter(c);
        const float length = t.startAreaEnd - t.startAreaBegin;
        const BlockLayout l = BlockLayouts::StartArea(c, length);
        for (const LayoutRow& r : l.rows) EXPECT_GE(r.d, BlockLayouts::kClearStart) << c;
        for (const auto& pair : l.coinPairs) {
            for (const CoinLine& line : pair) EXPECT_GE(line.d0, BlockLayouts::kClearStart) << c;
        }
        const float handover = length - MainRows(l).back() + BlockLayouts::FirstRow(t.blockLength);
        EXPECT_NEAR(handover, BlockLayouts::RowSpacing(t.blockLength), 0.01f) << c;
        EXPECT_GE(l.gift.lane, 0) << c;  // each chapter's run opens with a power-up in view
    }
}

TEST(BlockLayoutsTest, CoinLinesNeverEndInAWallOrAMoversLane) {
    for (const Stretch& s : AllStretches()) {
        for (const auto& pair : s.layout.coinPairs) {
            for (const CoinLine& line : pair) {
                EXPECT_LE(line.d0, line.d1) << s.name;
                for (const LayoutRow& r : s.layout.rows) {
                    const K k = r.lanes[line.lane];
                    const bool crossed = r.d >= line.d0 - 1.0f && r.d <= line.d1 + 1.0f;
                    if (!crossed) continue;
                    EXPECT_FALSE(ObstacleCatalogue::IsMoving(k)) << s.name;
                    // A wall on a coin line is only one a pad carries the runner over.
                    if (ObstacleCatalogue::IsHard(k)) {
                        EXPECT_GT(BlockLayouts::CoinLift(s.layout, line.lane, r.d), 2.6f)
                            << s.name << " at " << r.d;
                    }
                }
            }
        }
    }
}

TEST(BlockLayoutsTest, CoinsRiseOverHurdlesAndStayLowUnderBars) {
    BlockLayout l;
    l.length = 64.0f;
    l.rows = {{16.0f, {K::Hurdle, K::HighBar, K::None}}};
    EXPECT_NEAR(BlockLayouts::CoinLift(l, 0, 16.0f), BlockLayouts::kArcHeight, 1e-4f);
    EXPECT_NEAR(BlockLayouts::CoinLift(l, 0, 16.0f + BlockLayouts::kArcHalf), 0.0f, 1e-4f);
    EXPECT_GT(BlockLayouts::CoinLift(l, 0, 12.0f), 1.0f);
    EXPECT_EQ(BlockLayouts::CoinLift(l, 1, 16.0f), 0.0f);
    EXPECT_EQ(BlockLayouts::CoinLift(l, 2, 16.0f), 0.0f);
}

TEST(BlockLayoutsTest, RowRulesRejectWhatCannotBePassed) {
    struct Case {
        const char* name;
        std::array<K, 3> lanes;
        bool fair;
    };
    const Case cases[] = {
        {"three walls", {K::Blocker, K::Train, K::Car}, false},
        {"two walls around an open middle", {K::Blocker, K::None, K::Train}, true},
        {"two walls leaving only a side", {K::Blocker, K::Blocker, K::None}, false},
        {"a mover in the middle", {K::None, K::Cart, K::None}, false},
        {"a mover beside a wall", {K::Rocket, K::Blocker, K::None}, false},
        {"a mover beside a hurdle", {K::Attacker, K::Hurdle, K::None}, true},
        {"jumps everywhere", {K::Hurdle, K::Hurdle, K::Hurdle}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockLayouts::RowIsFair({10.0f, c.lanes}), c.fair) << c.name;
}

TEST(BlockLayoutsTest, ABlockIsTheSameEveryTimeAndBlocksDiffer) {
    auto key = [](const BlockLayout& l) {
        std::string k;
        for (const LayoutRow& r : l.rows) {
            for (K o : r.lanes) k += static_cast<char>('a' + static_cast<int>(o));
        }
        return k;
    };
    EXPECT_EQ(key(BlockLayouts::Block(0, 3, 64.0f)), key(BlockLayouts::Block(0, 3, 64.0f)));
    std::vector<std::string> seen;
    for (int n = 1; n <= 10; ++n) seen.push_back(key(BlockLayouts::Block(1, n, 100.0f)));
    std::sort(seen.begin(), seen.end());
    EXPECT_GE(std::unique(seen.begin(), seen.end()) - seen.begin(), 7);
}

}  // namespace
}  // namespace lanehop::test
