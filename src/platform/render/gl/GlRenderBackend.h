// GlRenderBackend: draws with OpenGL 3.3 core or OpenGL ES 3.0 through libepoxy, in the context
// current when it is made (and when it is destroyed). Meshes and textures upload on first use.
//
// Init builds only the canvas's programs, which every screen needs from its first frame; the others are
// built by the shader warm-up (GlShaderWarmUp), which from the second frame on also draws each kind of
// draw the game makes once where it does not show, so the driver's compiler is done with them before
// the game needs them. A program the game needs before the warm-up got to it is built there and then.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlDrawKind.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaderWarmUp.h"

namespace lanehop {

class Texture;

class GlRenderBackend final : public RenderBackend, private GlShaderWarmUp::Target {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;

    // Builds the canvas's programs; false (reason in the log) if the context cannot run them.
    bool Init();
    const char* name() const override { return "gl"; }
    bool isEs() const { return es_; }

    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    bool warmedUp() const { return warmUp_.done(); }
    bool linked(GlProgramId id) const { return programs_[static_cast<int>(id)].gl.linked(); }
    // Every kind of draw made so far, in the order of GlDrawKind::Index.
    std::vector<GlDrawKind> KindsDrawn() const;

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
    struct Program {
        GlProgram gl;
        LitUniforms lit;           // the lit programs'
        std::uint64_t camera = 0;  // the camera whose view and light the lit uniforms hold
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

    Program& Get(GlProgramId id) { return programs_[static_cast<int>(id)]; }
    void StartProgram(GlProgramId id);
    void FindLitUniforms(Program& p);
    // Builds the program now if it is not yet; true once it is linked.
    bool Usable(GlProgramId id);
    Build BuildProgram(GlProgramId id) override;
    void DrawUnseen(const GlDrawKind& kind) override;
    const Texture& SampleOf(const GlTextureKind& kind);
    void NoteKind(const GlDrawKind& kind);

    void SetCanvasState();
    void SetSkyState();
    void SetCanvasUniforms(GlProgram& program);
    void DrawCanvasBatch(std::span<const CanvasVertex> vertices, const CanvasBatch& batch,
                         const GlProgram*& inUse);
    void DrawCanvasRange(const GlProgram& program, const GlDrawKind& kind, std::uint32_t first,
                         std::uint32_t end, const GlProgram*& inUse);
    void ClearFor(const CameraState& camera);
    void ClearIfUntouched();
    void SetLitFrameUniforms(Program& lit);
    void SetLitState(bool cullBack, bool transparent);
    void SetMaterialState(const Material& material, const Program& lit);
    void Destroy();

    std::uint32_t owner_ = 0;
    bool es_ = false;
    bool ready_ = false;
    bool cleared_ = false;  // this frame
    int width_ = 0, height_ = 0;
    std::uint64_t framesBegun_ = 0;
    std::uint64_t cameraSerial_ = 0;
    CameraState camera_;
    SceneLighting lighting_;
    Program programs_[kGlProgramCount];
    GlShaderWarmUp warmUp_;
    std::vector<std::shared_ptr<Texture>> samples_;  // a texture of each kind the warm-up drew with
    std::shared_ptr<Mesh> sampleMesh_;
    std::bitset<GlDrawKind::kIndexCount> kindsDrawn_;
    // Handles store indices into these two vectors, so entries are reused but not erased while the
    // backend lives.
    std::vector<GpuMesh> meshes_;
    std::vector<GpuTexture> textures_;
    // Scratch list for ReleaseQueued, kept as a member so its memory can be reused.
    std::vector<int> released_;
    std::shared_ptr<Texture> white_;
    unsigned emptyVao_ = 0;
    unsigned canvasVao_ = 0, canvasVbo_ = 0;
    // Largest canvas upload so far, in bytes.
    std::size_t canvasCapacity_ = 0;
    unsigned instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;  // bytes
    // Byte position where the next instances go; back to 0 at each frame start and whenever the
    // buffer grows.
    std::size_t instanceOffset_ = 0;
    bool loggedError_ = false;
};

}  // namespace lanehop
