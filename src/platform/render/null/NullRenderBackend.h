// NullRenderBackend: draws nothing; the headless host and tests use it to run and count frames. It keeps
// the canvas batches of the frame (textures, clips, counts) so tests see what would have been drawn.
// Asked to (the headless host does), it takes textures in as a GPU backend does: a texture that does
// not keep its pixels loses them when it is first drawn, so a headless run holds no more than a window.
#pragma once

#include <span>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace lanehop {

class NullRenderBackend final : public RenderBackend {
public:
    enum class Uploads { Kept, Released };
    explicit NullRenderBackend(Uploads uploads = Uploads::Kept) : uploads_(uploads) {
        canvasBatches_.reserve(64);
    }

    const char* name() const override { return "null"; }
    bool readsPixels() const override { return uploads_ == Uploads::Kept; }
    // Nothing is drawn: the render system counts the scene's calls without sorting or gathering them.
    bool drawsScene() const override { return false; }
    // Size of the last frame it was asked for.
    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }
    // The canvas batches of the frame being drawn, or the last one after it ended.
    std::span<const CanvasBatch> canvasBatches() const { return canvasBatches_; }

protected:
    void OnBeginFrame(int width, int height) override;
    void OnBeginCamera(const CameraState& camera, const SceneLighting& lighting) override;
    void OnDrawSky(const Material& sky) override;
    void OnDrawInstanced(const Mesh& mesh, int subMesh, const Material& material,
                         std::span<const InstanceData> items) override;
    void OnDrawCanvas(std::span<const CanvasVertex> vertices, std::span<const CanvasBatch> batches) override;
    void OnEndFrame() override;
    void OnCount(const Material& material) override;

private:
    void TakeIn(const Texture* texture) const;

    Uploads uploads_ = Uploads::Kept;
    int width_ = 0;
    int height_ = 0;
    std::vector<CanvasBatch> canvasBatches_;
};

}  // namespace lanehop
