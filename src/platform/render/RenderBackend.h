// RenderBackend: the drawing calls the render system makes, implemented for OpenGL (gl/) and as a
// null backend that draws nothing (null/). Calls are counted here, so every backend reports the same
// draw calls and triangles for the same scene.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/CanvasTypes.h"
#include "platform/render/Color.h"
#include "platform/render/RenderStats.h"

namespace lanehop {

class Mesh;
class Material;

struct CameraState {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Vector3 position{0.0f};
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool clearColorBuffer = true;
    float farClip = 1000.0f;
};

struct SceneLighting {
    Vector2 bend{0.0f};  // sideways and vertical shift per unit of view depth squared
    bool fog = false;
    Color fogColor{1.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    Color ambient{0.4f};
    Vector3 sunDirection{0.0f, -1.0f, 0.0f};
    Color sunColor{1.0f};
};

struct InstanceData {
    Matrix4x4 model{1.0f};
    Color color{1.0f};
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;

    void BeginFrame(int width, int height);
    void BeginCamera(const CameraState& camera, const SceneLighting& lighting);
    // The gradient sky of a sky material at the far plane: drawn after the opaque scene, it fills only
    // the pixels nothing covered.
    void DrawSky(const Material& sky);
    void DrawInstanced(const Mesh& mesh, int subMesh, const Material& material,
                       std::span<const InstanceData> items);
    // Whether the backend puts the scene anywhere. One that does not (the null backend) is only
    // counted: the render system then tells it what it would have drawn with Count.
    virtual bool drawsScene() const { return true; }
    // Counts `calls` calls of `instances` copies of a mesh part in a material, as DrawInstanced does,
    // drawing nothing; the material is taken in (OnCount) once a call.
    void Count(const Mesh& mesh, int subMesh, const Material& material, int calls, std::size_t instances);
    void DrawCanvas(std::span<const CanvasVertex> vertices, std::span<const CanvasBatch> batches);
    void EndFrame();

    // Counts of the frame being drawn (or the last one, after EndFrame).
    int drawCalls() const { return drawCalls_; }
    std::int64_t triangles() const { return triangles_; }
    int instances() const { return instances_; }

    // False for a backend that never reads a texture's pixels (the headless host's null backend):
    // the glyph atlas then keeps none.
    virtual bool readsPixels() const { return true; }

    // The pixels of the frame just drawn, RGBA8, top row first. False if the backend has none.
    virtual bool ReadPixels(std::vector<std::uint8_t>& /*rgba*/, int& /*width*/, int& /*height*/) {
        return false;
    }

protected:
    virtual void OnBeginFrame(int width, int height) = 0;
    virtual void OnBeginCamera(const CameraState& camera, const SceneLighting& lighting) = 0;
    virtual void OnDrawSky(const Material& sky) = 0;
    virtual void OnDrawInstanced(const Mesh& mesh, int subMesh, const Material& material,
                                 std::span<const InstanceData> items) = 0;
    virtual void OnDrawCanvas(std::span<const CanvasVertex> vertices,
                              std::span<const CanvasBatch> batches) = 0;
    virtual void OnEndFrame() = 0;
    // A material a counted call would have drawn with.
    virtual void OnCount(const Material& /*material*/) {}

private:
    int drawCalls_ = 0;
    std::int64_t triangles_ = 0;
    int instances_ = 0;
};

}  // namespace lanehop
