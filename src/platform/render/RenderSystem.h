// Render: meshes, materials, cameras, sky and fog, shader globals, particles and the 2D canvas,
// drawn through a backend (OpenGL in the window, null headless and in tests).
//
// RenderSystem is the frame loop's rendering step. Visibility() culls every active renderer against
// every enabled camera (with the field of view each camera's OnPreCull hooks leave) and tells the
// renderer's object when it enters any view or leaves all of them. Render() draws each camera's
// visible renderers and the particles, grouped into one instanced call per mesh and material, then
// the 2D canvas. A steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/CanvasPainter.h"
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
    struct CameraView {
        Camera* camera = nullptr;
        std::vector<MeshRenderer*> visible;
    };
    struct Transition {
        Handle<MeshRenderer> renderer;
        bool visible = false;
    };
    struct DrawSource {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        int subMesh = 0;
        InstanceData instance;
    };
    // Sorted by one packed key: the pass (transparent, then unlit) in the top bits, then the material,
    // then the mesh and sub-mesh; the source keeps submission order among equals. Ids beyond their
    // fields wrap, which can only cost a batch, never a wrong draw (batches compare the real ones).
    struct DrawItem {
        std::uint64_t key = 0;
        std::uint32_t source = 0;
        bool operator<(const DrawItem& o) const { return key != o.key ? key < o.key : source < o.source; }
        static std::uint64_t Key(std::uint64_t pass, std::uint64_t material, std::uint64_t mesh);
    };
    struct Painter {
        CanvasPainter* painter = nullptr;
        int order = 0;
    };

    void CullCamera(Camera& camera, std::vector<MeshRenderer*>& out);
    void DeliverTransitions();
    void DrawCamera(CameraView& view);
    void CollectRenderers(const std::vector<MeshRenderer*>& visible);
    void CollectParticles();
    void AddSource(const Mesh& mesh, const Material& material, int subMesh, const InstanceData& instance);
    void SubmitBatches();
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
    std::vector<DrawItem> items_;
    std::vector<InstanceData> batch_;
    RenderStats stats_;
};

}  // namespace lanehop
