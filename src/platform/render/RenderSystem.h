// Render: meshes, materials, cameras, sky and fog, shader globals, particles and the 2D canvas,
// drawn through a backend (OpenGL in the window, null headless and in tests).
//
// RenderSystem is the frame loop's rendering step. Visibility() culls the enabled renderers against
// every enabled camera (with the field of view each camera's OnPreCull hooks leave), a column of the
// culling grid at a time, and tells the renderer's object when it enters any view or leaves all of
// them; disabled renderers are not walked. Render() draws each camera's visible renderers and the particles:
// opaque ones in one instanced call per mesh and material, the calls ordered by their nearest instance and
// each call's instances nearest first, so the depth test spares what they hide; then the sky where nothing
// opaque covers it; then see-through ones farthest first; then the 2D canvas. A backend that draws nothing is
// only counted: it is told the calls, instances and triangles those lists would make, without the
// opaque sort or the instances. A steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/CanvasPainter.h"
#include "platform/render/CullGrid.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderStats.h"

namespace lanehop {

class Camera;
class MeshRenderer;

class RenderSystem final : public EngineSystem {
public:
    // Without a backend it counts on a null one.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() const { return *backend_; }
    Canvas2D& canvas() { return canvas_; }
    void AddPainter(CanvasPainter* painter, int order = 0);
    void RemovePainter(CanvasPainter* painter);

    void Visibility() override;
    void Render() override;

    const RenderStats& stats() const { return stats_; }
    // The render system most recently made and still alive (the host's), or nullptr.
    static RenderSystem* Current();

private:
    struct Seen {
        MeshRenderer* renderer = nullptr;
        Vector3 centre{0.0f};  // of its world bounds
    };
    struct CameraView {
        Camera* camera = nullptr;
        Frustum frustum;
        Frustum::Side side = Frustum::Side::Across;  // of the column being culled
        std::vector<Seen> visible;
    };
    struct Transition {
        Handle<MeshRenderer> renderer;
        const MeshRenderer* at = nullptr;  // for the order they are told in
        bool visible = false;
    };
    struct DrawSource {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        int subMesh = 0;
        const MeshRenderer* renderer = nullptr;  // its transform and tint make the instance
        std::uint32_t particle = 0;              // else the instance in particles_
    };
    // Opaque items sort by one packed key, the material and then the mesh and sub-mesh, then by distance,
    // so each call draws its instances nearest first. See-through items sort by distance alone, farthest
    // first. Ids beyond their fields wrap, which can only cost a batch, never a wrong draw (batches
    // compare the real ones). The source keeps submission order among equals.
    struct DrawItem {
        std::uint64_t key = 0;
        float distance = 0.0f;  // squared, from the camera to the centre of the bounds
        std::uint32_t source = 0;
        static std::uint64_t Key(std::uint64_t material, std::uint64_t mesh);
        static bool NearFirst(const DrawItem& a, const DrawItem& b) {
            if (a.key != b.key) return a.key < b.key;
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.source < b.source;
        }
        static bool FarFirst(const DrawItem& a, const DrawItem& b) {
            if (a.distance != b.distance) return a.distance > b.distance;
            if (a.key != b.key) return a.key < b.key;
            return a.source < b.source;
        }
    };
    // Items [start, end) of a sorted list that share mesh and material: one instanced call.
    struct Run {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        float nearest = 0.0f;
        static bool NearFirst(const Run& a, const Run& b) {
            return a.nearest != b.nearest ? a.nearest < b.nearest : a.start < b.start;
        }
    };
    struct Painter {
        CanvasPainter* painter = nullptr;
        int order = 0;
    };

    void GatherViews();
    void CullCell(CullGrid& grid, std::size_t cell);
    bool CullRenderer(const CullGrid::Member& m);
    void NoteTransition(CullGrid::Member& m, bool seen);
    void DeliverTransitions();
    void DrawCamera(CameraView& view);
    void CollectRenderers(const std::vector<Seen>& visible);
    void CollectParticles();
    void AddSource(const DrawSource& source, const Vector3& centre);
    void SortOpaque();
    static void InsertionSort(std::vector<DrawItem>& items);
    void FindRuns(const std::vector<DrawItem>& items);
    void SubmitRun(const std::vector<DrawItem>& items, const Run& run);
    void CountCamera(const CameraView& view, bool sky);
    void CountSource(const DrawSource& source, const Vector3& centre);
    void StartKeyCount(std::size_t most);
    bool FirstOfKey(std::uint64_t key);
    static std::size_t KeySlot(std::uint64_t key, std::size_t mask);
    void GrowKeyCount();
    static bool Drawable(const MeshRenderer& r);
    void DrawCanvasLayer();
    void UpdateStats();

    std::unique_ptr<RenderBackend> backend_;
    Canvas2D canvas_;
    std::vector<Painter> painters_;
    std::vector<CameraView> views_;
    int viewCount_ = 0;
    std::vector<Camera*> drawOrder_;
    std::vector<Transition> transitions_;
    std::vector<DrawSource> sources_;
    std::vector<InstanceData> particles_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<Run> runs_;
    std::vector<DrawItem> ranked_;
    std::vector<DrawItem> fresh_;
    std::vector<DrawItem> merged_;
    std::vector<std::uint32_t> counts_;
    std::uint32_t sortStamp_ = 1;
    std::uint32_t lastSorted_ = 0;
    Vector3 eye_{0.0f};
    std::vector<InstanceData> batch_;
    RenderStats stats_;
    // Counting without drawing: an open-addressed set of the opaque keys met in this camera's count,
    // a slot being in the set while its mark is the count's.
    std::vector<std::uint64_t> countKeys_;
    std::vector<std::uint32_t> countMarks_;
    std::uint32_t countMark_ = 0;
    std::size_t countUsed_ = 0;  // keys in the set for this count
};

}  // namespace lanehop
