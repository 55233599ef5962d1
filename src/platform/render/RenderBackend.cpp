/*
 * Tallies a frame's calls, triangles and instances, and passes the drawing on to the hooks each
 * backend implements. BeginFrame zeroes the tally, and EndFrame leaves it in place to be read
 * until the next frame begins.
 */
#include "platform/render/RenderBackend.h"

#include "platform/render/Mesh.h"

namespace lanehop {

void RenderBackend::BeginFrame(int width, int height) {
    drawCalls_ = 0;
    triangles_ = 0;
    instances_ = 0;
    OnBeginFrame(width, height);
}

void RenderBackend::BeginCamera(const CameraState& camera, const SceneLighting& lighting) {
    OnBeginCamera(camera, lighting);
}

void RenderBackend::DrawSky(const Material& sky) {
    ++drawCalls_;
    triangles_ += 1;  // one screen-covering triangle
    OnDrawSky(sky);
}

void RenderBackend::DrawInstanced(const Mesh& mesh, int subMesh, const Material& material,
                                  std::span<const InstanceData> items) {
    // Neither an empty list nor a part without a whole triangle is counted or reaches the hook.
    if (items.empty()) return;
    const Mesh::SubMesh part = mesh.subMesh(subMesh);
    if (part.indexCount < 3) return;
    ++drawCalls_;
    instances_ += static_cast<int>(items.size());
    // Widened before multiplying, so large batches don't overflow int: 36 indices and 100 items
    // add 1200 triangles.
    triangles_ += static_cast<std::int64_t>(part.indexCount / 3) * static_cast<std::int64_t>(items.size());
    OnDrawInstanced(mesh, subMesh, material, items);
}

// With calls at 0 it adds instances to a call already counted: the render system passes 1 for the
// first opaque copy of a mesh part and material, then 0.
void RenderBackend::Count(const Mesh& mesh, int subMesh, const Material& material, int calls,
                          std::size_t instances) {
    if (instances == 0) return;
    const Mesh::SubMesh part = mesh.subMesh(subMesh);
    if (part.indexCount < 3) return;
    if (calls > 0) OnCount(material);
    drawCalls_ += calls;
    instances_ += static_cast<int>(instances);
    triangles_ += static_cast<std::int64_t>(part.indexCount / 3) * static_cast<std::int64_t>(instances);
}

void RenderBackend::DrawCanvas(std::span<const CanvasVertex> vertices, std::span<const CanvasBatch> batches) {
    if (batches.empty()) return;
    for (const CanvasBatch& b : batches) {
        // A batch whose every quad fell outside its clip is left empty and costs no call.
        if (b.vertexCount == 0) continue;
        ++drawCalls_;
        triangles_ += b.vertexCount / 3;
    }
    // Empty batches are still in the list, so the hook must accept a vertexCount of 0.
    OnDrawCanvas(vertices, batches);
}

void RenderBackend::EndFrame() {
    OnEndFrame();
}

}  // namespace lanehop
