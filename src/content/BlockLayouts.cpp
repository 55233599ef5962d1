#include "content/BlockLayouts.h"

#include <algorithm>
#include <cmath>

#include "content/look/LookRandom.h"
#include "platform/engine/Random.h"

namespace lanehop {

namespace {
using K = TrackObstacle;
using Lanes = std::array<TrackObstacle, 3>;

// Layout seeds stay apart from the scenery's, so both can change without touching the other.
constexpr int kSeedOffset = 7000;
constexpr int kStartAreaNumber = 900;
constexpr int kBikeChapter = 3;
constexpr float kPadArcHeight = 3.0f;  // a pad jump peaks 3 above the road over its wall
constexpr float kCoinAfterRow = 5.0f;  // coin lines start this far past a row
constexpr float kCoinBeforeRow = 4.0f;
constexpr float kShortestLine = 6.0f;

enum class Pattern { OneWall, TwoWalls, Jumps, Rolls, Mixed, PadWall, Moving };

struct Weighted {
    Pattern pattern;
    int weight;
};

TrackObstacle Wall(LookRandom& rng, int chapter) {
    // The city has its cars and trains; the desert and the forest more plain walls.
    static constexpr K kCity[] = {K::Blocker, K::Train, K::Car, K::Blocker, K::Train};
    static constexpr K kWild[] = {K::Blocker, K::Blocker, K::Train, K::Car};
    return chapter == 0 ? rng.Pick(kCity) : rng.Pick(kWild);
}

TrackObstacle Mover(LookRandom& rng, int chapter) {
    static constexpr K kByChapter[4][2] = {
        {K::Attacker, K::Cart}, {K::Cart, K::Rocket}, {K::Rocket, K::Cart}, {K::Attacker, K::Rocket}};
    return rng.Pick(kByChapter[std::clamp(chapter, 0, 3)]);
}

TrackObstacle Filler(LookRandom& rng) {
    static constexpr K kFill[] = {K::None, K::None, K::None, K::Hurdle, K::HighBar, K::Barrel, K::Pot};
    return rng.Pick(kFill);
}

TrackObstacle Action(LookRandom& rng) {
    return rng.Chance(0.5f) ? K::Hurdle : K::HighBar;
}

Pattern Draw(LookRandom& rng, bool alternate, bool allowMoving) {
    const Weighted table[] = {{Pattern::OneWall, 5},
                              {Pattern::TwoWalls, 4},
                              {Pattern::Jumps, 2},
                              {Pattern::Rolls, 2},
                              {Pattern::Mixed, 3},
                              {Pattern::PadWall, alternate ? 3 : 1},
                              {Pattern::Moving, allowMoving ? 2 : 0}};
    int total = 0;
    for (const Weighted& w : table) total += w.weight;
    int pick = rng.Range(0, total);
    for (const Weighted& w : table) {
        if (pick < w.weight) return w.pattern;
        pick -= w.weight;
    }
    return Pattern::OneWall;
}

Lanes Fill(Pattern p, LookRandom& rng, int chapter) {
    Lanes lanes{K::None, K::None, K::None};
    switch (p) {
        case Pattern::OneWall: {
            const int wall = rng.Range(0, 3);
            for (int l = 0; l < 3; ++l) lanes[l] = l == wall ? Wall(rng, chapter) : Filler(rng);
            break;
        }
        case Pattern::TwoWalls:
            lanes = {Wall(rng, chapter), rng.Chance(0.5f) ? K::None : Action(rng), Wall(rng, chapter)};
            break;
        case Pattern::Jumps:
            lanes = {K::Hurdle, K::Hurdle, K::Hurdle};
            lanes[rng.Range(0, 3)] = rng.Chance(0.5f) ? K::Hurdle : K::None;
            break;
        case Pattern::Rolls:
            lanes = {K::HighBar, K::HighBar, K::HighBar};
            lanes[rng.Range(0, 3)] = rng.Chance(0.5f) ? K::HighBar : K::None;
            break;
        case Pattern::Mixed: {
            Lanes set{K::Blocker, K::Hurdle, K::HighBar};
            for (int i = 2; i > 0; --i) std::swap(set[i], set[rng.Range(0, i + 1)]);
            lanes = set;
            break;
        }
        case Pattern::PadWall: {
            // The wall in the middle has a pad before it; one side asks for a move of its own.
            const int side = rng.Chance(0.5f) ? 0 : 2;
            lanes[1] = K::Blocker;
            lanes[side] = Action(rng);
            break;
        }
        case Pattern::Moving: {
            const int side = rng.Chance(0.5f) ? 0 : 2;
            lanes[side] = Mover(rng, chapter);
            lanes[2 - side] = rng.Chance(0.5f) ? K::Hurdle : K::None;
            break;
        }
    }
    return lanes;
}

bool IsMainRow(const LayoutRow& r) {
    return std::none_of(r.lanes.begin(), r.lanes.end(), [](K k) { return k == K::JumpPad; });
}

bool PadBefore(const BlockLayout& layout, const LayoutRow& wall, int lane) {
    return std::any_of(layout.rows.begin(), layout.rows.end(), [&](const LayoutRow& r) {
        return r.lanes[lane] == K::JumpPad && std::abs(r.d + BlockLayouts::kPadLead - wall.d) < 0.01f;
    });
}

bool PaddedMiddle(const BlockLayout& layout, const LayoutRow& row) {
    return row.lanes[1] == K::Blocker && PadBefore(layout, row, 1);
}

// A padded wall is passable: the pad before it carries the runner over.
bool FairBeside(const BlockLayout& layout, const LayoutRow& row, int lane) {
    LayoutRow seen = row;
    if (PaddedMiddle(layout, row)) seen.lanes[1] = K::None;
    return BlockLayouts::RowIsFairBeside(seen, lane);
}

// Opening the middle lane always makes a row fair beside a mover in an outer lane.
void KeepFairBeside(const BlockLayout& layout, LayoutRow& row, int lane) {
    if (!FairBeside(layout, row, lane)) row.lanes[1] = K::None;
}

bool HasPaddedWall(const BlockLayout& layout, const LayoutRow& pad) {
    return std::any_of(layout.rows.begin(), layout.rows.end(), [&](const LayoutRow& w) {
        return w.lanes[1] == K::Blocker && std::abs(pad.d + BlockLayouts::kPadLead - w.d) < 0.01f;
    });
}

// A pad whose wall gave way would launch the runner over nothing. Walls always stay, so the rows
// looked through while the kept ones move up still hold every wall.
void DropLonePads(BlockLayout& layout) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const LayoutRow r = layout.rows[i];
        if (r.lanes[1] == K::JumpPad && !HasPaddedWall(layout, r)) continue;
        layout.rows[kept++] = r;
    }
    layout.rows.resize(kept);
}

// The farthest row of a stretch of this length: where its mover stands, if it has one.
float LastRow(float length) {
    const float spacing = BlockLayouts::RowSpacing(length);
    float d = BlockLayouts::FirstRow(length);
    while (d + spacing < length) d += spacing;
    return d;
}

// How far past row b a coin line in that lane may run: over a hurdle, under a bar, over a padded wall.
float LineEnd(const BlockLayout& layout, const LayoutRow& b, int lane) {
    switch (b.lanes[lane]) {
        case K::Hurdle:
            return b.d + BlockLayouts::kArcHalf - 1.0f;
        case K::HighBar:
            return b.d + 3.0f;
        case K::Blocker:
            return PadBefore(layout, b, lane) ? b.d + BlockLayouts::kPadLead - 2.0f : b.d - kCoinBeforeRow;
        default:
            return b.d - kCoinBeforeRow;
    }
}

// Lanes a coin line may take toward row b: not into a wall, a moving lane or a breakable.
bool LineLaneOk(const BlockLayout& layout, const LayoutRow* b, int lane, int movingLane) {
    if (lane == movingLane) return false;
    if (!b) return true;
    const K k = b->lanes[lane];
    if (k == K::Barrel || k == K::Pot) return false;
    return !ObstacleCatalogue::IsHard(k) || (k == K::Blocker && PadBefore(layout, *b, lane));
}

int PickLane(LookRandom& rng, const bool ok[3], int avoid) {
    int lanes[3], n = 0;
    for (int l = 0; l < 3; ++l) {
        if (ok[l] && l != avoid) lanes[n++] = l;
    }
    if (n == 0) return avoid >= 0 && ok[avoid] ? avoid : -1;
    return lanes[rng.Range(0, n)];
}

// One gap between main rows a and b (null before the first and after the last): a pair of coin
// lines and, while markers are left, a power-up marker off them.
void AddGap(BlockLayout& layout, LookRandom& rng, const LayoutRow* a, const LayoutRow* b, int movingLane,
            int& markers, float clearUntil) {
    const float start =
        std::max(clearUntil, a ? a->d + kCoinAfterRow + ObstacleCatalogue::Depth(K::Train) * 0.5f : 2.0f);
    bool ok[3];
    for (int l = 0; l < 3; ++l) ok[l] = LineLaneOk(layout, b, l, movingLane);
    const int first = PickLane(rng, ok, -1);
    if (first < 0) return;
    const int second = PickLane(rng, ok, first);
    std::array<CoinLine, 2> pair;
    const int chosen[2] = {first, second < 0 ? first : second};
    for (int i = 0; i < 2; ++i) {
        const float end = b ? LineEnd(layout, *b, chosen[i]) : layout.length - 1.0f;
        pair[static_cast<std::size_t>(i)] = CoinLine{chosen[i], start, std::max(start, end)};
    }
    if (pair[0].d1 - pair[0].d0 >= kShortestLine) layout.coinPairs.push_back(pair);
    // Markers in the first gaps that are wholly inside the stretch, off the coin lines.
    if (markers > 0 && a && b) {
        bool free[3];
        for (int l = 0; l < 3; ++l) free[l] = l != movingLane && l != first && l != second;
        int lane = PickLane(rng, free, -1);
        if (lane < 0) lane = first;
        layout.markers.push_back(PowerUpMarker{lane, (a->d + b->d) * 0.5f});
        --markers;
    }
}

// The gaps lie before the first main row (pads aside), between each two and after the last.
void AddCoinsAndMarkers(BlockLayout& layout, LookRandom& rng, int movingLane, int markers, float clearUntil) {
    const LayoutRow* a = nullptr;
    for (const LayoutRow& r : layout.rows) {
        if (!IsMainRow(r)) continue;
        AddGap(layout, rng, a, &r, movingLane, markers, clearUntil);
        a = &r;
    }
    AddGap(layout, rng, a, nullptr, movingLane, markers, clearUntil);
}
}  // namespace

float BlockLayouts::RowSpacing(float length) {
    return length < 80.0f ? kRowSpacingShort : kRowSpacingLong;
}

float BlockLayouts::FirstRow(float length) {
    return RowSpacing(length) * 0.5f;
}

std::uint64_t BlockLayouts::DrawVariant() {
    return Random::NextU32();
}

bool BlockLayouts::RowIsFairBeside(const LayoutRow& row, int lane) {
    if (lane == 1 || ObstacleCatalogue::IsMoving(row.lanes[1])) return false;
    int hard = 0;
    for (int l = 0; l < 3; ++l) hard += l == lane || ObstacleCatalogue::IsHard(row.lanes[l]);
    return hard < 2 || (hard == 2 && !ObstacleCatalogue::IsHard(row.lanes[1]));
}

bool BlockLayouts::RowIsFair(const LayoutRow& row) {
    int hard = 0, moving = 0;
    for (int l = 0; l < 3; ++l) {
        const K k = row.lanes[l];
        if (ObstacleCatalogue::IsHard(k)) ++hard;
        if (ObstacleCatalogue::IsMoving(k)) {
            ++moving;
            if (l == 1) return false;
        }
    }
    if (hard > 2) return false;
    if (hard == 2 && ObstacleCatalogue::IsHard(row.lanes[1])) return false;
    return moving == 0 || hard == 1;
}

float BlockLayouts::CoinLift(const BlockLayout& layout, int lane, float d) {
    float lift = 0.0f;
    for (const LayoutRow& r : layout.rows) {
        const K k = r.lanes[lane];
        float centre = r.d, half = kArcHalf, height = kArcHeight;
        if (k == K::JumpPad) {
            centre = r.d + kPadLead;
            half = kPadLead;
            height = kPadArcHeight;
        } else if (k != K::Hurdle) {
            continue;
        }
        const float u = (d - centre) / half;
        if (std::abs(u) < 1.0f) lift = std::max(lift, height * (1.0f - u * u));
    }
    return lift;
}

void BlockLayouts::Build(std::uint64_t seed, int chapter, float length, float firstRow, float spacing,
                         float followLength, bool alternate, bool allowMoving, BlockLayout& layout) {
    LookRandom rng(seed);
    layout.length = length;
    layout.rows.clear();
    layout.coinPairs.clear();
    layout.markers.clear();
    layout.breakables.clear();
    layout.gift = PowerUpMarker{-1, 0.0f};
    int rowCount = 0;
    for (float d = firstRow; d < length; d += spacing) ++rowCount;
    int movingLane = -1;
    int i = 0;
    for (float d = firstRow; d < length; d += spacing, ++i) {
        // A mover only in the farthest row, so it runs through this stretch's own rows.
        const bool last = i + 1 == rowCount;
        Pattern p = Draw(rng, alternate, allowMoving && last);
        LayoutRow row{d, Fill(p, rng, chapter)};
        if (movingLane >= 0) row.lanes[movingLane] = K::None;
        if (!RowIsFair(row)) row.lanes[1] = K::None;
        for (int l = 0; l < 3; ++l) {
            if (ObstacleCatalogue::IsMoving(row.lanes[l])) movingLane = l;
        }
        if (p == Pattern::PadWall && row.d - kPadLead > 0.0f) {
            layout.rows.push_back(LayoutRow{row.d - kPadLead, {K::None, K::JumpPad, K::None}});
        } else if (p == Pattern::PadWall) {
            row.lanes[1] = K::None;
        }
        layout.rows.push_back(row);
    }
    // Rows nearer than the mover keep its lane clear (it drives through them) and a lane beside it.
    if (movingLane >= 0) {
        for (LayoutRow& r : layout.rows) {
            if (ObstacleCatalogue::IsMoving(r.lanes[movingLane])) continue;
            r.lanes[movingLane] = K::None;
            KeepFairBeside(layout, r, movingLane);
        }
    }
    // The next stretch's mover may drive on into this one's far rows, in either outer lane.
    const float reachedFrom = length + LastRow(followLength) - kMoverReach;
    for (LayoutRow& r : layout.rows) {
        if (r.d <= reachedFrom) continue;
        KeepFairBeside(layout, r, 0);
        KeepFairBeside(layout, r, 2);
    }
    DropLonePads(layout);
    const int markers = length < 80.0f ? 1 : 2;
    // Start areas keep the runner's first stretch clear of everything.
    AddCoinsAndMarkers(layout, rng, movingLane, markers, allowMoving ? 0.0f : kClearStart);
    // A few breakables in the long blocks' second gap, off its coin lines.
    if (length >= 80.0f && layout.coinPairs.size() > 1) {
        const auto& pair = layout.coinPairs[1];
        Breakables b;
        b.d = pair[0].d0 + 3.0f;
        for (int l = 0; l < 3; ++l) {
            const bool onLine = l == pair[0].lane || l == pair[1].lane || l == movingLane;
            b.lanes[l] = onLine ? K::None : (rng.Chance(0.5f) ? K::Barrel : K::Pot);
        }
        b.enabled = alternate ? 2 : 1;
        if (std::any_of(b.lanes.begin(), b.lanes.end(), [](K k) { return k != K::None; })) {
            layout.breakables.push_back(b);
        }
    }
}

namespace {
std::uint64_t LayoutSeed(int chapter, int number, std::uint64_t variant) {
    return LookRandom::Seed(chapter, number + kSeedOffset) ^ (variant * 0x9E3779B97F4A7C15ull);
}
}  // namespace

void BlockLayouts::Block(int chapter, int number, float length, std::uint64_t variant, BlockLayout& out) {
    const bool alternate = (chapter == 0 && number >= 11) || (chapter > 0 && number >= 9);
    Build(LayoutSeed(chapter, number, variant), chapter, length, FirstRow(length), RowSpacing(length), length,
          alternate, true, out);
}

BlockLayout BlockLayouts::Block(int chapter, int number, float length, std::uint64_t variant) {
    BlockLayout layout;
    Block(chapter, number, length, variant, layout);
    return layout;
}

BlockLayout BlockLayouts::StartArea(int chapter, float length, std::uint64_t variant) {
    // The block length of the chapter decides the spacing the first block continues with.
    const float blockLength = chapter == 0 ? 64.0f : 100.0f;
    const float spacing = RowSpacing(blockLength);
    float first = length + FirstRow(blockLength);
    while (first - spacing >= kClearStart) first -= spacing;
    // No movers here: the start area is in view from the start, before the runner moves.
    BlockLayout layout;
    Build(LayoutSeed(chapter, kStartAreaNumber, variant), chapter, length, first, spacing, blockLength, false,
          false, layout);
    const LayoutRow* firstMain = nullptr;
    for (const LayoutRow& r : layout.rows) {
        if (IsMainRow(r)) {
            firstMain = &r;
            break;
        }
    }
    if (!firstMain || firstMain->d - kGiftLead < kClearStart) return layout;
    bool used[3] = {false, false, false};
    if (!layout.coinPairs.empty()) {
        for (const CoinLine& line : layout.coinPairs.front()) used[line.lane] = true;
    }
    // Off the first coin lines if it can be; on one rather than not at all.
    for (bool offCoins : {true, false}) {
        for (int lane : {1, 0, 2}) {
            if ((offCoins && used[lane]) || layout.rows.front().lanes[lane] == K::JumpPad) continue;
            layout.gift = PowerUpMarker{lane, firstMain->d - kGiftLead};
            return layout;
        }
    }
    return layout;
}

void BlockLayouts::BikeGroup(int number, std::uint64_t variant, BlockLayout& out) {
    Build(LayoutSeed(kBikeChapter, number, variant), kBikeChapter, kBikeGroupLength,
          FirstRow(kBikeGroupLength), kRowSpacingShort, kBikeGroupLength, number % 3 == 0, true, out);
}

BlockLayout BlockLayouts::BikeGroup(int number, std::uint64_t variant) {
    BlockLayout layout;
    BikeGroup(number, variant, layout);
    return layout;
}

}  // namespace lanehop
