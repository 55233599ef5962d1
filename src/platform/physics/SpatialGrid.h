// SpatialGrid: a hashed grid of columns on the x-z plane. Each cell lists the items whose boxes reach
// it, so a query only looks at the few cells it covers however long the track grows. Cells and list
// nodes are pooled: once warm, inserting and removing items allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

class SpatialGrid {
public:
    // Cells covered on x (x0..x1) and z (z0..z1), both ends included.
    struct Range {
        int x0 = 0;
        int z0 = 0;
        int x1 = -1;
        int z1 = -1;
        bool empty() const { return x1 < x0 || z1 < z0; }
        long long cells() const { return empty() ? 0 : (long long)(x1 - x0 + 1) * (z1 - z0 + 1); }
        bool operator==(const Range&) const = default;
    };

    explicit SpatialGrid(float cellSize);

    float cellSize() const { return cellSize_; }
    int CellOf(float v) const;
    // Empty when the box is not finite.
    Range RangeOf(const Aabb& b) const;

    void Insert(int item, const Range& r);
    void Remove(int item, const Range& r);
    void Clear();

    // Calls f(item) for every item listed in cell (x, z).
    template <class F>
    void ForEachInCell(int x, int z, F&& f) const {
        const int slot = Find(x, z);
        if (slot < 0) return;
        for (int n = slots_[static_cast<std::size_t>(slot)].head; n >= 0;
             n = nodes_[static_cast<std::size_t>(n)].next) {
            f(nodes_[static_cast<std::size_t>(n)].item);
        }
    }

    // The cells in use; false when the grid is empty.
    bool Extent(Range& out);
    std::size_t cellCount() const { return used_; }

private:
    struct Slot {
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::int32_t head = -1;
        bool used = false;
    };
    struct Node {
        std::int32_t item = -1;
        std::int32_t next = -1;
    };

    std::size_t Home(int x, int z) const;
    int Find(int x, int z) const;
    int FindOrAdd(int x, int z);
    void Erase(std::size_t slot);
    void Grow();
    int NewNode(int item, int next);
    void UnlinkFromCell(int item, int x, int z);

    float cellSize_;
    float invCellSize_;
    std::vector<Slot> slots_;
    std::vector<Node> nodes_;
    int freeNode_ = -1;
    std::size_t used_ = 0;
    Range extent_;
    bool extentStale_ = false;
};

}  // namespace lanehop
