// GlRenderBackend: draws with OpenGL 3.3 core or OpenGL ES 3.0 through libepoxy, in the context
// current when it is made (and when it is destroyed). Meshes and textures upload on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlProgram.h"

namespace lanehop {

class Texture;

class GlRenderBackend final : public RenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;

    // Compiles the shaders; false (reason in the log) if the context cannot run them.
    bool Init();
    const char* name() const override { return "gl"; }
    bool isEs() const { return es_; }

    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

protected:
    void OnBeginFrame(int width, int height) override;
    void OnBeginCamera(const CameraState& camera, const SceneLighting& lighting) override;
    void OnDrawSky(const Material& sky) override;
    void OnDrawInstanced(const Mesh& mesh, int subMesh, const Material& material,
                         std::span<const InstanceData> items) override;
    void OnDrawCanvas(std::span<const CanvasVertex> vertices, std::span<const CanvasBatch> batches) override;
    void OnEndFrame() override;

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        bool used = false;
    };
    struct GpuTexture {
        unsigned id = 0;
        bool used = false;
    };
    struct LitUniforms {
        int view = -1, projection = -1, bend = -1, texTransform = -1, color = -1, texture = -1,
            sunDirection = -1, sunColor = -1, ambient = -1, unlit = -1, fogColor = -1, fog = -1;
    };
    struct LitProgram {
        GlProgram program;
        LitUniforms u;
    };

    void ReleaseQueued();
    unsigned MeshVao(const Mesh& mesh);
    void UploadMesh(const Mesh& mesh, GpuMesh& gpu);
    unsigned TextureId(const Texture* texture);
    void UploadTexture(const Texture& texture, unsigned id);
    static void TexImage(const Texture& texture, int level, int width, int height,
                         const std::uint8_t* pixels);
    void UploadMipLevels(const Texture& texture);
    void StreamInstances(std::span<const InstanceData> items);
    void ApplyClip(const CanvasBatch& batch);
    bool BuildCanvas(GlProgram& program, const char* name, bool textured);
    void DrawCanvasBatch(std::span<const CanvasVertex> vertices, const CanvasBatch& batch,
                         const GlProgram*& inUse);
    void DrawCanvasRange(const GlProgram& program, std::uint32_t first, std::uint32_t end,
                         const GlProgram*& inUse);
    bool BuildLit(LitProgram& lit, const char* name, bool textured);
    void ClearFor(const CameraState& camera);
    void ClearIfUntouched();
    void SetLitFrameUniforms(LitProgram& lit);
    void SetMaterialState(const Material& material, const LitProgram& lit);
    void Destroy();

    std::uint32_t owner_ = 0;
    bool es_ = false;
    bool ready_ = false;
    bool cleared_ = false;  // this frame
    int width_ = 0, height_ = 0;
    CameraState camera_;
    SceneLighting lighting_;
    LitProgram textured_, plain_;
    GlProgram sky_, canvas_, canvasPlain_;
    std::vector<GpuMesh> meshes_;
    std::vector<GpuTexture> textures_;
    std::vector<int> released_;
    std::shared_ptr<Texture> white_;
    unsigned emptyVao_ = 0;
    unsigned canvasVao_ = 0, canvasVbo_ = 0;
    std::size_t canvasCapacity_ = 0;
    unsigned instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;  // bytes
    std::size_t instanceOffset_ = 0;
    bool loggedError_ = false;
};

}  // namespace lanehop
