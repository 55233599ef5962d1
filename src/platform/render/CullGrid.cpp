/*
 * Keeps renderers in slots of entries_, linked by index, so growth of the vector breaks no link.
 * Add gives a renderer a slot, hooks it to its transform and measures it; Remove undoes this in
 * reverse. Between frames, transform reports and mesh swaps are only queued. Update drains both
 * queues through Measure, which moves an entry between columns when CellFor names a new one, and
 * then rebuilds the boxes of columns that lost a member. Column boxes can therefore be relied on
 * only after Update, before further changes.
 */
#include "platform/render/CullGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace lanehop {

namespace {
constexpr TransformWatch kWatch = TransformWatch::Render;

// Tested before any other use of a box: comparisons with NaN are false, so a NaN centre would pass
// the limit checks in CellFor and reach an undefined cast to integer.
bool Finite(const Bounds& b) {
    return std::isfinite(b.center.x) && std::isfinite(b.center.y) && std::isfinite(b.center.z) &&
           std::isfinite(b.extents.x) && std::isfinite(b.extents.y) && std::isfinite(b.extents.z);
}

Bounds Union(const Bounds& a, const Bounds& b) {
    return Bounds::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}
}  // namespace

CullGrid::CullGrid(float cellSize) : cellSize_(cellSize), invCellSize_(1.0f / cellSize) {
    index_.assign(64, -1);
}

CullGrid::~CullGrid() {
    for (Entry& e : entries_) {
        // Entries on one transform share one observer, so after the first clears it the rest find
        // it no longer this. Free slots have a null transform.
        if (e.transform && e.transform->observer(kWatch) == this) e.transform->SetObserver(kWatch, nullptr);
    }
}

// Never destroyed: renderers freed while the process ends still leave it.
CullGrid& CullGrid::Renderers() {
    static CullGrid* const grid = new CullGrid();
    return *grid;
}

void CullGrid::Add(MeshRenderer& r) {
    // A slot of 0 or more marks a member, so adding twice changes nothing.
    if (r.cullSlot_ >= 0) return;
    const int slot = NewEntry();
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.renderer = &r;
    e.visible = r.visible_;
    e.transform = &r.transform();
    r.cullSlot_ = slot;
    ++members_;
    // Every member may report a move in one frame: room for that is made here, not in the frame.
    if (moved_.capacity() < members_) {
        moved_.reserve(members_ + members_ / 2 + 64);
        remeasure_.reserve(members_ + members_ / 2 + 64);
    }
    Watch(slot);
    Measure(slot);
}

void CullGrid::Remove(MeshRenderer& r) {
    const int slot = r.cullSlot_;
    if (slot < 0) return;
    // Unplace reads the entry's links and Unwatch its transform, so both must run before the entry
    // is wiped. The wipe also nulls renderer, which is how Update skips a slot still queued after
    // its removal.
    Unplace(slot);
    Unwatch(slot);
    entries_[static_cast<std::size_t>(slot)] = Entry{};
    freeEntries_.push_back(slot);
    r.cullSlot_ = -1;
    --members_;
}

void CullGrid::SetVisible(const MeshRenderer& r, bool visible) {
    if (r.cullSlot_ >= 0) entries_[static_cast<std::size_t>(r.cullSlot_)].visible = visible;
}

void CullGrid::Remeasure(MeshRenderer& r) {
    if (r.cullSlot_ >= 0) remeasure_.push_back(r.cullSlot_);
}

void CullGrid::OnTransformChanged(Transform& transform) {
    // Held as a handle because the transform may be destroyed before Update gets to it; such an
    // entry is skipped there.
    moved_.push_back(Handle<Transform>(&transform));
}

// Moves first, then swapped meshes; after any mesh changed shape every member is measured again.
void CullGrid::Update() {
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        Transform* t = moved_[i].get();
        if (!t) continue;
        t->AcknowledgeChange(kWatch);
        for (int slot = t->observerTag(kWatch); slot >= 0;) {
            const int next = entries_[static_cast<std::size_t>(slot)].nextOnTransform;
            Measure(slot);
            slot = next;
        }
    }
    moved_.clear();
    for (int slot : remeasure_) {
        if (entries_[static_cast<std::size_t>(slot)].renderer) Measure(slot);
    }
    remeasure_.clear();
    if (Mesh::ShapeChanges() != meshShapes_) {
        meshShapes_ = Mesh::ShapeChanges();
        for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
            if (entries_[slot].renderer) Measure(static_cast<int>(slot));
        }
    }
    // Last, when every box has been measured, so a column that lost many members is rebuilt once.
    for (int c : live_) {
        Cell& cell = cells_[static_cast<std::size_t>(c)];
        if (cell.stale) Tighten(cell);
    }
}

int CullGrid::NewEntry() {
    if (!freeEntries_.empty()) {
        const int slot = freeEntries_.back();
        freeEntries_.pop_back();
        return slot;
    }
    // May move entries_, so a reference to an entry must be taken after this call, as Add does.
    entries_.emplace_back();
    return static_cast<int>(entries_.size() - 1);
}

// Refreshes the entry's box, then compares columns: the same column only grows its box, loose
// staying loose needs nothing more, and anything else is relinked. A new entry is in kNowhere,
// which CellFor never returns, so it is always placed.
void CullGrid::Measure(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    const MeshRenderer& r = *e.renderer;
    e.bounds = r.mesh ? r.bounds() : Bounds{};
    const int cell = r.mesh ? CellFor(e.bounds, e.cell) : kLoose;
    if (cell == e.cell && cell != kLoose) {
        // Moves within a column only grow its box; it is made tight again when a member leaves.
        Cell& c = cells_[static_cast<std::size_t>(cell)];
        c.box = Union(c.box, e.bounds);
        return;
    }
    if (cell == e.cell) return;
    // The target column was found first. Leaving the old one may free it and shift index_ slots,
    // but column numbers stay the same, so cell is still valid.
    Unplace(slot);
    Place(slot, cell);
}

void CullGrid::Place(int slot, int cell) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.cell = cell;
    if (cell == kLoose) {
        e.prev = static_cast<int>(loose_.size());
        loose_.push_back(slot);
        return;
    }
    Cell& c = cells_[static_cast<std::size_t>(cell)];
    e.prev = -1;
    e.next = c.head;
    if (c.head >= 0) entries_[static_cast<std::size_t>(c.head)].prev = slot;
    c.head = slot;
    // The first member sets the box outright; a union would take in the fresh column's default
    // box.
    c.box = c.count == 0 ? e.bounds : Union(c.box, e.bounds);
    ++c.count;
    c.settled = false;
}

void CullGrid::Unplace(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (e.cell == kLoose) {
        const auto at = static_cast<std::size_t>(e.prev);
        // The last loose entry fills the gap. With loose_ {4, 7, 9}, removing 7 at place 1 gives
        // {4, 9}, and 9's prev becomes 1.
        loose_[at] = loose_.back();
        entries_[static_cast<std::size_t>(loose_[at])].prev = e.prev;
        loose_.pop_back();
    } else if (e.cell >= 0) {
        Cell& c = cells_[static_cast<std::size_t>(e.cell)];
        if (e.prev >= 0) {
            entries_[static_cast<std::size_t>(e.prev)].next = e.next;
        } else {
            c.head = e.next;
        }
        if (e.next >= 0) entries_[static_cast<std::size_t>(e.next)].prev = e.prev;
        c.stale = true;
        if (--c.count == 0) FreeCell(e.cell);
    }
    e.cell = kNowhere;
    e.prev = -1;
    e.next = -1;
}

// The renderers on one transform are chained from its tag, as colliders are on physics' watch.
void CullGrid::Watch(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    Transform& t = *e.transform;
    // The newcomer becomes the head: slot 3 and then slot 5 on one transform give tag 5, chained 5
    // to 3 to -1.
    e.nextOnTransform = t.observer(kWatch) == this ? t.observerTag(kWatch) : -1;
    t.SetObserver(kWatch, this, slot);
}

void CullGrid::Unwatch(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    Transform& t = *e.transform;
    // Removing the head passes the tag to the next entry, or ends the watch if there is none;
    // otherwise the chain is walked to the entry before it.
    if (t.observerTag(kWatch) == slot) {
        if (e.nextOnTransform >= 0) {
            t.SetObserverTag(kWatch, e.nextOnTransform);
        } else {
            t.SetObserver(kWatch, nullptr);
        }
    } else {
        for (int s = t.observerTag(kWatch); s >= 0;) {
            Entry& before = entries_[static_cast<std::size_t>(s)];
            if (before.nextOnTransform == slot) {
                before.nextOnTransform = e.nextOnTransform;
                break;
            }
            s = before.nextOnTransform;
        }
    }
    e.nextOnTransform = -1;
}

// A box wider than half a column on x or z would make its column's box cover its neighbours' views.
// The column it was in is looked at first: most moves stay in one.
int CullGrid::CellFor(const Bounds& b, int current) {
    if (!Finite(b)) return kLoose;
    const float most = 0.5f * cellSize_;
    if (b.extents.x > most || b.extents.z > most) return kLoose;
    // Floor, not truncation, keeps columns equally wide across zero: at size 24, a centre of 30
    // gives 1 and -5 gives -1.
    const float x = std::floor(b.center.x * invCellSize_);
    const float z = std::floor(b.center.z * invCellSize_);
    // Below the largest 32-bit integer, so the casts that follow are defined.
    constexpr float kLimit = 1e9f;
    if (std::abs(x) > kLimit || std::abs(z) > kLimit) return kLoose;
    const auto cx = static_cast<std::int32_t>(x);
    const auto cz = static_cast<std::int32_t>(z);
    if (current >= 0) {
        const Cell& c = cells_[static_cast<std::size_t>(current)];
        if (c.x == cx && c.z == cz) return current;
    }
    return FindOrAddCell(cx, cz);
}

std::size_t CullGrid::Home(std::int32_t x, std::int32_t z) const {
    // Going through uint32 stops a negative z from sign-extending over x's half of the key. The
    // mask works because the index size is a power of two: 64, then doubled.
    const auto key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (index_.size() - 1);
}

int CullGrid::FindOrAddCell(std::int32_t x, std::int32_t z) {
    const std::size_t mask = index_.size() - 1;
    std::size_t i = Home(x, z);
    for (; index_[i] >= 0; i = (i + 1) & mask) {
        const Cell& c = cells_[static_cast<std::size_t>(index_[i])];
        if (c.x == x && c.z == z) return index_[i];
    }
    int cell;
    if (!freeCells_.empty()) {
        cell = freeCells_.back();
        freeCells_.pop_back();
    } else {
        cell = static_cast<int>(cells_.size());
        cells_.emplace_back();
    }
    // Taken only now, since emplace_back may have moved cells_.
    Cell& c = cells_[static_cast<std::size_t>(cell)];
    c = Cell{};
    c.x = x;
    c.z = z;
    c.liveIndex = static_cast<int>(live_.size());
    live_.push_back(cell);
    index_[i] = cell;
    // At most half the slots stay filled, so every probe meets an empty one and ends. With 64
    // slots, the 33rd column doubles the index; it must be in live_ by then, as GrowIndex rebuilds
    // from that list.
    if (2 * live_.size() > index_.size()) GrowIndex();
    return cell;
}

// Linear probing without tombstones: the slots after the freed one move back where their home allows.
void CullGrid::FreeCell(int cell) {
    Cell& c = cells_[static_cast<std::size_t>(cell)];
    const std::size_t mask = index_.size() - 1;
    std::size_t hole = Home(c.x, c.z);
    while (index_[hole] != cell) hole = (hole + 1) & mask;
    index_[hole] = -1;
    for (std::size_t i = (hole + 1) & mask; index_[i] >= 0; i = (i + 1) & mask) {
        const Cell& other = cells_[static_cast<std::size_t>(index_[i])];
        const std::size_t home = Home(other.x, other.z);
        // The entry at i may fill the hole unless its home lies cyclically in (hole, i].
        const bool homeBetween = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        // With the hole at 5 and i at 6, a home of 6 stays but a home of 5 moves back. Across the
        // wrap, hole 62 and i 1, a home of 63 stays. Moving the wrong one would put it before its
        // home, where no probe looks.
        if (homeBetween) continue;
        index_[hole] = index_[i];
        index_[i] = -1;
        hole = i;
    }
    const auto at = static_cast<std::size_t>(c.liveIndex);
    live_[at] = live_.back();
    cells_[static_cast<std::size_t>(live_[at])].liveIndex = c.liveIndex;
    live_.pop_back();
    // Wiped last, because the coordinates and liveIndex are needed above.
    c = Cell{};
    freeCells_.push_back(cell);
}

void CullGrid::GrowIndex() {
    index_.assign(index_.size() * 2, -1);
    const std::size_t mask = index_.size() - 1;
    // Live columns have distinct coordinates, so the first empty slot will do without comparing.
    for (int cell : live_) {
        const Cell& c = cells_[static_cast<std::size_t>(cell)];
        std::size_t i = Home(c.x, c.z);
        while (index_[i] >= 0) i = (i + 1) & mask;
        index_[i] = cell;
    }
}

// Starts from the first member's box instead of the old one, which is what lets the column's box
// shrink.
void CullGrid::Tighten(Cell& cell) {
    bool first = true;
    for (int e = cell.head; e >= 0; e = entries_[static_cast<std::size_t>(e)].next) {
        const Bounds& b = entries_[static_cast<std::size_t>(e)].bounds;
        cell.box = first ? b : Union(cell.box, b);
        first = false;
    }
    cell.stale = false;
}

}  // namespace lanehop
