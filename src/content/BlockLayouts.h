// BlockLayouts: where a stretch of track puts its obstacles, coins and power-up markers. Positions
// are distances d from the stretch's near end (the end the runner reaches first), lanes 0..2 in the
// order of the obstacle groups' lanes. A layout is drawn from the block's own patterns with a variant
// the game's generator picks each time the block is built, so a block plays differently from run to
// run; a given chapter, number and variant always gives the same layout.
//
// Fairness rules every layout keeps, with the runner at up to 28 units per second of real time:
// obstacle rows stand kRowSpacing apart (a landed jump or a roll leaves time for the next move, also
// across block ends); no row holds more than two hard obstacles, and with two the middle lane is
// passable; a moving obstacle only runs in an outer lane, and every row it can meet, in its own block
// or in the blocks before it, stays fair with the mover counted as a hard obstacle in its lane.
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

    // Movers set off when they come into view and meet the runner about halfway: this far back from
    // where they stand, with some margin, they can share a row with the runner.
    static constexpr float kMoverReach = 170.0f;

    // The variant a block built now uses, drawn from the game's generator.
    static std::uint64_t DrawVariant();

    // A world block of a chapter (0..2; the bike road's blocks are bare).
    static BlockLayout Block(int chapter, int number, float length, std::uint64_t variant);
    // The same into a layout kept for it, whose room is used again (drawing a layout then allocates
    // nothing once the room has grown to the block's largest).
    static void Block(int chapter, int number, float length, std::uint64_t variant, BlockLayout& out);
    static BlockLayout Block(int chapter, int number, float length) {
        return Block(chapter, number, length, DrawVariant());
    }
    // A chapter's start area: rows from kClearStart on, spaced so the first block's rows follow on.
    static BlockLayout StartArea(int chapter, float length, std::uint64_t variant);
    static BlockLayout StartArea(int chapter, float length) {
        return StartArea(chapter, length, DrawVariant());
    }
    // One obstacle group of the bike road (groups stand kBikeGroupLength apart).
    static constexpr float kBikeGroupLength = 64.0f;
    static BlockLayout BikeGroup(int number, std::uint64_t variant);
    static void BikeGroup(int number, std::uint64_t variant, BlockLayout& out);
    static BlockLayout BikeGroup(int number) { return BikeGroup(number, DrawVariant()); }

    // The rules above for one row.
    static bool RowIsFair(const LayoutRow& row);
    // The row is fair with a mover driving through `lane` (its own obstacle there gives way).
    static bool RowIsFairBeside(const LayoutRow& row, int lane);
    // How high a coin line rises at d over the hurdles of its lane.
    static float CoinLift(const BlockLayout& layout, int lane, float d);

    static float RowSpacing(float length);
    static float FirstRow(float length);

private:
    // followLength: the stretches that come after this one, whose movers may reach back into it.
    static void Build(std::uint64_t seed, int chapter, float length, float firstRow, float spacing,
                      float followLength, bool alternate, bool allowMoving, BlockLayout& layout);
};

}  // namespace lanehop
