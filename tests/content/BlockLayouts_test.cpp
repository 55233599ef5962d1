// The track layouts keep every block fair: rows far enough apart to land a jump or finish a roll and
// still make the next move, a lane open in every row, movers only where a neighbouring lane is free,
// and coins that never lead into a wall.
#include "content/BlockLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Each stretch in a spread of the variants a run may build.
std::vector<Stretch> AllStretches() {
    constexpr std::uint64_t kVariants = 40;
    std::vector<Stretch> all;
    for (std::uint64_t v = 0; v < kVariants; ++v) {
        const std::string tail = " variant " + std::to_string(v);
        for (int c = 0; c < 3; ++c) {
            const ChapterTrack& t = TrackContent::Chapter(c);
            for (int n = 1; n <= t.blockCount; ++n) {
                all.push_back({TrackContent::BlockName(c, n) + tail,
                               BlockLayouts::Block(c, n, t.blockLength, v), t.blockLength});
            }
            all.push_back({"StartArea" + std::to_string(c + 1) + tail,
                           BlockLayouts::StartArea(c, t.startAreaEnd - t.startAreaBegin, v), t.blockLength});
        }
        for (int n = 1; n <= 12; ++n) {
            all.push_back({"BikeGroup" + std::to_string(n) + tail, BlockLayouts::BikeGroup(n, v),
                           BlockLayouts::kBikeGroupLength});
        }
    }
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
        for (std::uint64_t v = 0; v < 200; ++v) {
            const BlockLayout l = BlockLayouts::StartArea(c, length, v);
            for (const LayoutRow& r : l.rows) EXPECT_GE(r.d, BlockLayouts::kClearStart) << c;
            for (const auto& pair : l.coinPairs) {
                for (const CoinLine& line : pair) EXPECT_GE(line.d0, BlockLayouts::kClearStart) << c;
            }
            const float handover = length - MainRows(l).back() + BlockLayouts::FirstRow(t.blockLength);
            EXPECT_NEAR(handover, BlockLayouts::RowSpacing(t.blockLength), 0.01f) << c;
            EXPECT_GE(l.gift.lane, 0) << c;  // each chapter's run opens with a power-up in view
        }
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

std::string RowsKey(const BlockLayout& l) {
    std::string k;
    for (const LayoutRow& r : l.rows) {
        for (K o : r.lanes) k += static_cast<char>('a' + static_cast<int>(o));
    }
    return k;
}

std::size_t Distinct(std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end());
    return static_cast<std::size_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
}

TEST(BlockLayoutsTest, AVariantIsTheSameEveryTimeAndVariantsAndBlocksDiffer) {
    EXPECT_EQ(RowsKey(BlockLayouts::Block(0, 3, 64.0f, 5)), RowsKey(BlockLayouts::Block(0, 3, 64.0f, 5)));
    std::vector<std::string> blocks, variants, starts, groups;
    for (int n = 1; n <= 10; ++n) blocks.push_back(RowsKey(BlockLayouts::Block(1, n, 100.0f, 0)));
    for (std::uint64_t v = 0; v < 20; ++v) {
        variants.push_back(RowsKey(BlockLayouts::Block(1, 4, 100.0f, v)));
        starts.push_back(RowsKey(BlockLayouts::StartArea(0, 192.0f, v)));
        groups.push_back(RowsKey(BlockLayouts::BikeGroup(2, v)));
    }
    EXPECT_GE(Distinct(blocks), 7u);
    EXPECT_GE(Distinct(variants), 12u);
    EXPECT_GE(Distinct(starts), 8u);
    EXPECT_GE(Distinct(groups), 8u);
}

// A padded middle wall is passable: the pad carries the runner over it.
LayoutRow AsPassed(const BlockLayout& l, const LayoutRow& r) {
    LayoutRow seen = r;
    const bool padded = std::any_of(l.rows.begin(), l.rows.end(), [&](const LayoutRow& p) {
        return p.lanes[1] == K::JumpPad && std::abs(p.d + BlockLayouts::kPadLead - r.d) < 0.01f;
    });
    if (padded) seen.lanes[1] = K::None;
    return seen;
}

// Every row a mover can meet keeps a passable lane that is not the mover's, in its own block and
// in the rows of whatever stretch comes before it.
TEST(BlockLayoutsTest, RowsAMoverReachesStayFairWithTheMoverCounted) {
    struct Kind {
        const char* name;
        int chapter;
        float length;
    };
    const Kind kinds[] = {{"city", 0, 64.0f}, {"desert", 1, 100.0f}, {"forest", 2, 100.0f}};
    int movers = 0;
    for (const Kind& k : kinds) {
        for (std::uint64_t v = 0; v < 300; ++v) {
            const BlockLayout l = BlockLayouts::Block(k.chapter, 1 + static_cast<int>(v % 8), k.length, v);
            for (const LayoutRow& m : l.rows) {
                for (int lane = 0; lane < 3; ++lane) {
                    if (!ObstacleCatalogue::IsMoving(m.lanes[lane])) continue;
                    ++movers;
                    for (const LayoutRow& r : l.rows) {
                        if (r.d >= m.d || r.lanes[1] == K::JumpPad) continue;
                        EXPECT_EQ(r.lanes[lane], K::None) << k.name << " variant " << v << " row " << r.d;
                        EXPECT_TRUE(BlockLayouts::RowIsFairBeside(AsPassed(l, r), lane))
                            << k.name << " variant " << v << " row " << r.d;
                    }
                }
            }
            // The previous stretch's far rows, for a mover of the next block in either outer lane.
            const float reach = BlockLayouts::kMoverReach - (k.length - BlockLayouts::FirstRow(k.length));
            for (const LayoutRow& r : l.rows) {
                if (r.d <= l.length - reach || r.lanes[1] == K::JumpPad) continue;
                for (int lane : {0, 2}) {
                    EXPECT_TRUE(BlockLayouts::RowIsFairBeside(AsPassed(l, r), lane))
                        << k.name << " variant " << v << " row " << r.d << " lane " << lane;
                }
            }
        }
    }
    EXPECT_GT(movers, 50);
}

TEST(BlockLayoutsTest, TheRowSeenWithACartAlongsideIsRejected) {
    // A bar, a wall, and the cart's lane: the only way on is two lanes over, across the wall.
    EXPECT_FALSE(BlockLayouts::RowIsFairBeside({14.0f, {K::HighBar, K::Blocker, K::None}}, 2));
    EXPECT_TRUE(BlockLayouts::RowIsFairBeside({14.0f, {K::HighBar, K::None, K::None}}, 2));
    EXPECT_TRUE(BlockLayouts::RowIsFairBeside({14.0f, {K::Blocker, K::Hurdle, K::None}}, 2));
    EXPECT_FALSE(BlockLayouts::RowIsFairBeside({14.0f, {K::None, K::None, K::None}}, 1));
}

}  // namespace
}  // namespace lanehop::test
