// BlockLayouts: where a stretch of track puts its obstacles, coins and power-up markers. Positions
// are distances d from the stretch's near end (the end the runner reaches first), lanes 0..2 in the
// order of the obstacle groups' lanes. A layout is drawn from a generator seeded by chapter and block
// number, so a block is the same every time it is built and blocks differ from each other.
//
// Fairness rules every layout keeps, with the runner at up to 28 units per second of real time:
// obstacle rows stand kRowSpacing apart (a landed jump or a roll leaves time for the next move, also
// across block ends); no row holds more than two hard obstacles, and with two the middle lane is
// passable; a moving obstacle only runs in an outer lane, so any row it meets leaves a lane open
// beside it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/ObstacleCatalogue.h"

namespace lanehop {

struct LayoutRow {
    float d = 0.0f;
    std::array<TrackObstacle, 3> lanes{};
};

// A line of coins in one lane over [d0, d1]; they rise over hurdles in that lane.
struct CoinLine {
    int lane = 1;
    float d0 = 0.0f;
    float d1 = 0.0f;
};

struct PowerUpMarker {
    int lane = 1;
    float d = 0.0f;
};

// Breakables of which a block switches a few on.
struct Breakables {
    float d = 0.0f;
    std::array<TrackObstacle, 3> lanes{};
    int enabled = 1;
};

struct BlockLayout {
    float length = 0.0f;
    std::vector<LayoutRow> rows;                     // in order of d; pad rows stand before their wall
    std::vector<std::array<CoinLine, 2>> coinPairs;  // one line of each pair is switched on
    std::vector<PowerUpMarker> markers;
    std::vector<Breakables> breakables;
    // A power-up placed outright (start areas: the first thing a run offers); lane -1 for none.
    PowerUpMarker gift{-1, 0.0f};
};

class BlockLayouts {
public:
    static constexpr float kRowSpacingShort = 32.0f;  // 64-long city blocks: two rows
    static constexpr float kRowSpacingLong = 100.0f / 3.0f;
    static constexpr float kPadLead = 11.0f;     // a pad this far before a wall carries the runner over it
    static constexpr float kClearStart = 60.0f;  // nothing this near the runner's start
    static constexpr float kArcHalf = 8.0f;      // a jump over a hurdle takes 16 units
    static constexpr float kArcHeight = 1.6f;
    static constexpr float kGiftLead = 14.0f;  // the start area's power-up, before its first row

    // A world block of a chapter (0..2; the bike road's blocks are bare).
    static BlockLayout Block(int chapter, int number, float length);
    // A chapter's start area: rows from kClearStart on, spaced so the first block's rows follow on.
    static BlockLayout StartArea(int chapter, float length);
    // One obstacle group of the bike road (groups stand kBikeGroupLength apart).
    static constexpr float kBikeGroupLength = 64.0f;
    static BlockLayout BikeGroup(int number);

    // The rules above for one row.
    static bool RowIsFair(const LayoutRow& row);
    // How high a coin line rises at d over the hurdles of its lane.
    static float CoinLift(const BlockLayout& layout, int lane, float d);

    static float RowSpacing(float length);
    static float FirstRow(float length);

private:
    static BlockLayout Build(std::uint64_t seed, int chapter, float length, float firstRow, float spacing,
                             bool alternate, bool allowMoving);
};

}  // namespace lanehop
