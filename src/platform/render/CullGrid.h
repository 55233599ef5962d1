// CullGrid: the enabled renderers sorted into columns of the x-z plane by the centre of their world
// boxes, so the visibility pass tests a column's box once for all the renderers standing in it and looks
// at each of them only where a view's edge crosses the column. A renderer is measured again only when
// its transform reports a move (the grid watches renderers' transforms), its mesh is swapped
// (MeshRenderer::SetMesh) or some mesh changes shape. Renderers too big for a column, or without a mesh,
// are kept loose and tested one by one. Columns are found through an open-addressed index and made from
// a pool: once warm, adding, moving and removing renderers allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/TransformObserver.h"
#include "platform/render/Bounds.h"

namespace lanehop {

class Mesh;
class MeshRenderer;
class Transform;

class CullGrid final : public TransformObserver {
public:
    explicit CullGrid(float cellSize = 24.0f);
    ~CullGrid();
    CullGrid(const CullGrid&) = delete;
    CullGrid& operator=(const CullGrid&) = delete;

    // The grid every enabled renderer on an active object is in.
    static CullGrid& Renderers();

    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    // The renderer's mesh was swapped: it is measured again at the next Update.
    void Remeasure(MeshRenderer& r);
    void OnTransformChanged(Transform& transform) override;

    // Brings every member's box and every column's box up to date.
    void Update();

    std::size_t size() const { return members_; }
    // Columns in use, in no particular order, and the ones whose box holds every member's.
    std::size_t cellCount() const { return live_.size(); }
    const Bounds& cellBox(std::size_t i) const { return cells_[static_cast<std::size_t>(live_[i])].box; }
    // A settled column's renderers are all known unseen, until one joins it or the column is in view.
    bool settled(std::size_t i) const { return cells_[static_cast<std::size_t>(live_[i])].settled; }
    void SetSettled(std::size_t i, bool settled) {
        cells_[static_cast<std::size_t>(live_[i])].settled = settled;
    }

    // What the visibility pass reads of a renderer without touching it: its world box, and whether it
    // was in view at the last pass (kept with the renderer's own flag by whoever changes that).
    struct Member {
        MeshRenderer* renderer = nullptr;
        Bounds bounds;
        bool visible = false;
    };
    // f(Member&) for each renderer in column i.
    template <class F>
    void ForEachInCell(std::size_t i, F&& f) {
        for (int e = cells_[static_cast<std::size_t>(live_[i])].head; e >= 0;) {
            Entry& entry = entries_[static_cast<std::size_t>(e)];
            f(static_cast<Member&>(entry));
            e = entry.next;
        }
    }
    // f(Member&) for each loose renderer.
    template <class F>
    void ForEachLoose(F&& f) {
        for (int e : loose_) f(static_cast<Member&>(entries_[static_cast<std::size_t>(e)]));
    }
    void SetVisible(const MeshRenderer& r, bool visible);

private:
    static constexpr int kLoose = -2;
    static constexpr int kNowhere = -1;

    struct Entry : Member {
        Transform* transform = nullptr;
        int cell = kNowhere;  // a column, kLoose, or nowhere while free
        int prev = -1;        // neighbours in the column, or the place in loose_
        int next = -1;
        int nextOnTransform = -1;  // the next entry whose renderer shares the transform
    };
    struct Cell {
        std::int32_t x = 0;
        std::int32_t z = 0;
        Bounds box;
        int head = -1;
        int count = 0;
        int liveIndex = -1;
        bool stale = false;  // a member left or shrank: the box may be larger than needed
        bool settled = false;
    };

    int NewEntry();
    void Measure(int slot);
    void Place(int slot, int cell);
    void Unplace(int slot);
    void Watch(int slot);
    void Unwatch(int slot);
    // The column for a box, kLoose when none should hold it; current is the one it is in.
    int CellFor(const Bounds& b, int current);
    int FindOrAddCell(std::int32_t x, std::int32_t z);
    void FreeCell(int cell);
    std::size_t Home(std::int32_t x, std::int32_t z) const;
    void GrowIndex();
    void Tighten(Cell& cell);

    float cellSize_;
    float invCellSize_;
    std::vector<Entry> entries_;
    std::vector<int> freeEntries_;
    std::vector<Cell> cells_;
    std::vector<int> freeCells_;
    std::vector<int> live_;
    std::vector<int> index_;  // open-addressed: a cell, or -1 for an empty slot
    std::vector<int> loose_;
    std::vector<Handle<Transform>> moved_;
    std::vector<int> remeasure_;
    std::size_t members_ = 0;
    std::uint64_t meshShapes_ = 0;  // Mesh::ShapeChanges() when last all were measured
};

}  // namespace lanehop
