/*
 * Records the size and canvas batches of a frame and draws nothing; camera, sky and frame-end
 * calls are empty. Instanced draws, canvas batches and counted materials all pass their texture to
 * TakeIn, the one place that decides whether pixels are released.
 */
#include "platform/render/null/NullRenderBackend.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace lanehop {

void NullRenderBackend::OnBeginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    // Clearing here and not in OnEndFrame keeps the batches readable between frames.
    canvasBatches_.clear();
}

void NullRenderBackend::OnBeginCamera(const CameraState&, const SceneLighting&) {}
void NullRenderBackend::OnDrawSky(const Material&) {}
void NullRenderBackend::OnDrawInstanced(const Mesh&, int, const Material& material,
                                        std::span<const InstanceData>) {
    TakeIn(material.mainTexture.get());
}
void NullRenderBackend::OnDrawCanvas(std::span<const CanvasVertex>, std::span<const CanvasBatch> batches) {
    canvasBatches_.insert(canvasBatches_.end(), batches.begin(), batches.end());
    for (const CanvasBatch& b : batches) TakeIn(b.texture);
}
void NullRenderBackend::OnEndFrame() {}
void NullRenderBackend::OnCount(const Material& material) {
    TakeIn(material.mainTexture.get());
}

void NullRenderBackend::TakeIn(const Texture* texture) const {
    // A null texture, from a material or batch without one, is skipped.
    if (uploads_ == Uploads::Released && texture) texture->ReleasePixels();
}

}  // namespace lanehop
