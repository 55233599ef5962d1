/*
 * Checks that SpatialGrid lists an item in the cells its box reaches and forgets it on removal.
 * One test uses a small range worked out by hand; the other runs thousands of random inserts and
 * removals beside a map of cells and compares the final contents. Remove is given the same range
 * as the matching Insert.
 */
#include "platform/physics/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace lanehop::test {
namespace {

// Sorted because the callers compare contents and should not depend on the order in which the grid
// visits items.
std::vector<int> ItemsIn(const SpatialGrid& grid, int x, int z) {
    std::vector<int> items;
    grid.ForEachInCell(x, z, [&](int item) { items.push_back(item); });
    std::sort(items.begin(), items.end());
    return items;
}

TEST(SpatialGridTest, BoxesAreListedInEveryCellTheyReach) {
    SpatialGrid grid(4.0f);
    const SpatialGrid::Range r = grid.RangeOf(Aabb{Vector3(-1, 0, 3), Vector3(4, 9, 8)});
    // With cells of 4, x from -1 to 4 covers cells -1 to 1 and z from 3 to 8 covers 0 to 2. A box
    // ending exactly on a border also counts in the next cell, which makes 3 x 3 = 9 cells.
    EXPECT_EQ(r, (SpatialGrid::Range{-1, 0, 1, 2}));
    grid.Insert(7, r);
    EXPECT_EQ(grid.cellCount(), 9u);
    EXPECT_EQ(ItemsIn(grid, -1, 0), std::vector<int>{7});
    EXPECT_EQ(ItemsIn(grid, 1, 2), std::vector<int>{7});
    EXPECT_TRUE(ItemsIn(grid, 2, 2).empty());
    grid.Remove(7, r);
    EXPECT_EQ(grid.cellCount(), 0u);
    EXPECT_TRUE(grid.RangeOf(Aabb{Vector3(0.0f), Vector3(std::numeric_limits<float>::infinity())}).empty());
}

// Random inserts and removals against a plain map: removals must never lose other cells' items,
// however the cells collide in the table, and the extent must follow.
TEST(SpatialGridTest, MatchesAReferenceUnderChurn) {
    SpatialGrid grid(4.0f);
    std::map<std::pair<int, int>, std::multiset<int>> reference;
    std::vector<std::pair<int, SpatialGrid::Range>> live;
    std::mt19937 rng(3);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 6000; ++round) {
        // Two rounds in three insert on average, so the grid keeps filling while removals go on.
        // The round number serves as a unique item id.
        if (live.empty() || pick(0, 2) > 0) {
            const int x0 = pick(-40, 40);
            const int z0 = pick(-2000, 2000);
            const SpatialGrid::Range r{x0, z0, x0 + pick(0, 2), z0 + pick(0, 3)};
            grid.Insert(round, r);
            live.emplace_back(round, r);
            for (int x = r.x0; x <= r.x1; ++x)
                for (int z = r.z0; z <= r.z1; ++z) reference[{x, z}].insert(round);
        } else {
            const std::size_t i = static_cast<std::size_t>(pick(0, static_cast<int>(live.size()) - 1));
            // This has to be a copy, as the entry is erased from live before r is used for the
            // reference.
            const auto [item, r] = live[i];
            grid.Remove(item, r);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            for (int x = r.x0; x <= r.x1; ++x) {
                for (int z = r.z0; z <= r.z1; ++z) {
                    auto& cell = reference[{x, z}];
                    cell.erase(cell.find(item));
                    // Empty cells are dropped so that reference.size() counts occupied cells, as
                    // cellCount() does.
                    if (cell.empty()) reference.erase({x, z});
                }
            }
        }
    }
    ASSERT_EQ(grid.cellCount(), reference.size());
    SpatialGrid::Range extent{};
    ASSERT_TRUE(grid.Extent(extent));
    // Starts inside out, so the first cell replaces all four limits.
    SpatialGrid::Range expected{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const auto& [cell, items] : reference) {
        const std::vector<int> want(items.begin(), items.end());
        ASSERT_EQ(ItemsIn(grid, cell.first, cell.second), want);
        expected = {std::min(expected.x0, cell.first), std::min(expected.z0, cell.second),
                    std::max(expected.x1, cell.first), std::max(expected.z1, cell.second)};
    }
    EXPECT_EQ(extent, expected);
}

}  // namespace
}  // namespace lanehop::test
