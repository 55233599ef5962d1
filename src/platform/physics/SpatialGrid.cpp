/*
 * Maps x-z cells to lists of item numbers. Cells live in an open-addressed hash table with linear
 * probing, and their lists run through a shared node pool whose freed nodes form a chain; -1 ends
 * either kind of list. The grid doesn't remember where an item went, so Remove needs the same
 * range that Insert received. Slot indices hold only until the next cell is added or erased, since
 * both can move slots.
 */
#include "platform/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace lanehop {

namespace {
constexpr float kCellLimit = 1.0e9f;  // keeps cell numbers of absurd boxes inside int
// Must be a power of two: Home and the probe loops wrap with size - 1 as a mask, and Grow only
// doubles.
constexpr std::size_t kFirstSlots = 1024;

// Folds the high half of the key, which holds x, into the low bits, the only ones Home keeps.
std::uint64_t Mix(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

// Height is left out because the grid has no y.
bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.z);
}
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize_(cellSize), invCellSize_(1.0f / cellSize) {}

int SpatialGrid::CellOf(float v) const {
    // Floor, unlike a bare cast, keeps cells even across zero: with cell size 4, v = -1 gives
    // -0.25 and so cell -1, not 0.
    const float c = std::floor(std::clamp(v * invCellSize_, -kCellLimit, kCellLimit));
    return static_cast<int>(c);
}

SpatialGrid::Range SpatialGrid::RangeOf(const Aabb& b) const {
    // The default range ends before it starts, so Insert and Remove do nothing with it.
    if (!Finite(b)) return Range{};
    return Range{CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
}

std::size_t SpatialGrid::Home(int x, int z) const {
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
    return static_cast<std::size_t>(Mix(key)) & (slots_.size() - 1);
}

int SpatialGrid::Find(int x, int z) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    // Ends at the first free slot. There is one, because FindOrAdd keeps the table at most half
    // full.
    for (std::size_t i = Home(x, z);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used) return -1;
        if (s.x == x && s.z == z) return static_cast<int>(i);
    }
}

int SpatialGrid::FindOrAdd(int x, int z) {
    // Grows before probing, as growth moves slots. An empty table gets its first 1024 here, and
    // with 512 cells in use the next call doubles them.
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(x, z);
    for (; slots_[i].used; i = (i + 1) & mask) {
        if (slots_[i].x == x && slots_[i].z == z) return static_cast<int>(i);
    }
    slots_[i] = Slot{x, z, -1, true};
    ++used_;
    // The first cell restarts the extent, discarding whatever an emptied grid left behind. A stale
    // extent isn't widened, since Extent rescans it anyway.
    if (used_ == 1) {
        extent_ = Range{x, z, x, z};
        extentStale_ = false;
    } else if (!extentStale_) {
        extent_ = Range{std::min(extent_.x0, x), std::min(extent_.z0, z), std::max(extent_.x1, x),
                        std::max(extent_.z1, z)};
    }
    return static_cast<int>(i);
}

void SpatialGrid::Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(std::max(kFirstSlots, old.size() * 2), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (!s.used) continue;
        // Cells in the old table are distinct, so the first free slot will do without comparing
        // keys.
        std::size_t i = Home(s.x, s.z);
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void SpatialGrid::Erase(std::size_t slot) {
    const Slot gone = slots_[slot];
    // Only a cell on the border can shrink the extent; the rescan waits until someone asks.
    if (gone.x == extent_.x0 || gone.x == extent_.x1 || gone.z == extent_.z0 || gone.z == extent_.z1) {
        extentStale_ = true;
    }
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = slot;
    slots_[hole].used = false;
    --used_;
    for (std::size_t j = (hole + 1) & mask; slots_[j].used; j = (j + 1) & mask) {
        const std::size_t home = Home(slots_[j].x, slots_[j].z);
        // An entry whose home lies after the hole, up to its own slot, must stay, or probing would
        // miss it. With hole 3 and j 5, home 4 stays while home 2 moves into 3. The second form
        // handles a gap that wraps past the table's end.
        const bool homeInGap = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (homeInGap) continue;
        slots_[hole] = slots_[j];
        slots_[j].used = false;
        hole = j;
    }
}

int SpatialGrid::NewNode(int item, int next) {
    if (freeNode_ >= 0) {
        const int n = freeNode_;
        freeNode_ = nodes_[static_cast<std::size_t>(n)].next;
        nodes_[static_cast<std::size_t>(n)] = Node{item, next};
        return n;
    }
    nodes_.push_back(Node{item, next});
    return static_cast<int>(nodes_.size() - 1);
}

void SpatialGrid::Insert(int item, const Range& r) {
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int z = r.z0; z <= r.z1; ++z) {
            const auto s = static_cast<std::size_t>(FindOrAdd(x, z));
            // New items go to the front of the list. Inserting an item twice lists it twice, and
            // Remove takes out one entry per cell.
            slots_[s].head = NewNode(item, slots_[s].head);
        }
    }
}

void SpatialGrid::UnlinkFromCell(int item, int x, int z) {
    const int found = Find(x, z);
    if (found < 0) return;
    const auto s = static_cast<std::size_t>(found);
    int prev = -1;
    for (int n = slots_[s].head; n >= 0; prev = n, n = nodes_[static_cast<std::size_t>(n)].next) {
        Node& node = nodes_[static_cast<std::size_t>(n)];
        if (node.item != item) continue;
        if (prev < 0) {
            slots_[s].head = node.next;
        } else {
            nodes_[static_cast<std::size_t>(prev)].next = node.next;
        }
        node.next = freeNode_;
        freeNode_ = n;
        // Stopping here matters: node.next now leads into the free chain, not along the cell's
        // list.
        break;
    }
    // A cell without items gives its slot back, so the cell count and extent cover occupied cells
    // only.
    if (slots_[s].head < 0) Erase(s);
}

void SpatialGrid::Remove(int item, const Range& r) {
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int z = r.z0; z <= r.z1; ++z) UnlinkFromCell(item, x, z);
    }
}

void SpatialGrid::Clear() {
    // Overwrites the slots instead of dropping them, so the grown table size is kept.
    std::fill(slots_.begin(), slots_.end(), Slot{});
    nodes_.clear();
    freeNode_ = -1;
    used_ = 0;
    extentStale_ = false;
}

bool SpatialGrid::Extent(Range& out) {
    if (used_ == 0) return false;
    if (extentStale_) {
        bool first = true;
        for (const Slot& s : slots_) {
            if (!s.used) continue;
            if (first) {
                extent_ = Range{s.x, s.z, s.x, s.z};
                first = false;
                continue;
            }
            extent_ = Range{std::min(extent_.x0, s.x), std::min(extent_.z0, s.z), std::max(extent_.x1, s.x),
                            std::max(extent_.z1, s.z)};
        }
        extentStale_ = false;
    }
    out = extent_;
    return true;
}

}  // namespace lanehop
