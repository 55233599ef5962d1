#include "platform/render/null/NullRenderBackend.h"

namespace lanehop {

void NullRenderBackend::OnBeginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    canvasBatches_.clear();
}

void NullRenderBackend::OnBeginCamera(const CameraState&, const SceneLighting&) {}
void NullRenderBackend::OnDrawSky(const Material&) {}
void NullRenderBackend::OnDrawInstanced(const Mesh&, int, const Material&, std::span<const InstanceData>) {}
void NullRenderBackend::OnDrawCanvas(std::span<const CanvasVertex>, std::span<const CanvasBatch> batches) {
    canvasBatches_.insert(canvasBatches_.end(), batches.begin(), batches.end());
}
void NullRenderBackend::OnEndFrame() {}

}  // namespace lanehop
