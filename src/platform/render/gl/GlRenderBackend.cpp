#include "platform/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/render/GpuReleaseQueue.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MipChain.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlShaderSource.h"

namespace lanehop {

namespace {
// Room for 4096 instances before StreamInstances has to grow the buffer.
constexpr std::size_t kInitialInstanceBytes = 4096 * sizeof(InstanceData);

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer, so the
// number travels as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// A plain stretch of the canvas this big (in pixels) is drawn without the texture lookup by a call of
// its own; below it, the call would cost more than the lookups it saves.
constexpr float kOwnCallPixels = 64.0f * 64.0f;

float PixelArea(std::span<const CanvasVertex> triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// A shader body with TEXTURED defined in front of it, or as it is.
std::string Defined(bool textured, const char* body) {
    std::string source;
    if (textured) source = "#define TEXTURED\n";
    source += body;
    return source;
}

void Vec3Uniform(int loc, const Vector3& v) {
    glUniform3f(loc, v.x, v.y, v.z);
}
void Vec4Uniform(int loc, const Vector4& v) {
    glUniform4f(loc, v.x, v.y, v.z, v.w);
}
}  // namespace

// owner_ goes into each handle made here, so a handle with another owner is treated as not
// uploaded. white_ replaces a null texture: multiplying by white leaves a colour unchanged, and
// the shaders need no untextured variant.
GlRenderBackend::GlRenderBackend()
    : owner_(GpuReleaseQueue::NewOwner()), white_(Texture::Solid(Colors::white)) {}

GlRenderBackend::~GlRenderBackend() {
    Destroy();
}

bool GlRenderBackend::Init() {
    es_ = !epoxy_is_desktop_gl();
    GlProgram::EnableParallelCompile();
    StartProgram(GlProgramId::Canvas);
    StartProgram(GlProgramId::CanvasPlain);
    if (!Usable(GlProgramId::Canvas) || !Usable(GlProgramId::CanvasPlain)) return false;
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &canvasVao_);
    glGenBuffers(1, &canvasVbo_);
    glBindVertexArray(canvasVao_);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(CanvasVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(CanvasVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(CanvasVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(CanvasVertex, local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(CanvasVertex, shape)));
    glBindVertexArray(0);
    glGenBuffers(1, &instanceVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    instanceCapacity_ = kInitialInstanceBytes;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ready_ = true;
    return true;
}

// The lit and canvas programs are each built twice: with TEXTURED defined, and without.
void GlRenderBackend::StartProgram(GlProgramId id) {
    GlProgram& p = Get(id).gl;
    switch (id) {
        case GlProgramId::LitTextured:
        case GlProgramId::LitPlain: {
            const bool textured = id == GlProgramId::LitTextured;
            p.Start(textured ? "lit" : "lit plain", Defined(textured, GlShaderSource::kLitVertex),
                    Defined(textured, GlShaderSource::kLitFragment), es_);
            break;
        }
        case GlProgramId::Sky:
            p.Start("sky", GlShaderSource::kSkyVertex, GlShaderSource::kSkyFragment, es_);
            break;
        case GlProgramId::Canvas:
        case GlProgramId::CanvasPlain: {
            const bool textured = id == GlProgramId::Canvas;
            p.Start(textured ? "canvas" : "canvas plain", GlShaderSource::kCanvasVertex,
                    Defined(textured, GlShaderSource::kCanvasFragment), es_);
            break;
        }
    }
}

void GlRenderBackend::FindLitUniforms(Program& lit) {
    GlProgram& p = lit.gl;
    lit.lit = LitUniforms{p.Uniform("uView"),         p.Uniform("uProjection"), p.Uniform("uBend"),
                          p.Uniform("uTexTransform"), p.Uniform("uColor"),      p.Uniform("uTexture"),
                          p.Uniform("uSunDirection"), p.Uniform("uSunColor"),   p.Uniform("uAmbient"),
                          p.Uniform("uUnlit"),        p.Uniform("uFogColor"),   p.Uniform("uFog")};
}

bool GlRenderBackend::Usable(GlProgramId id) {
    Program& p = Get(id);
    if (p.gl.linked()) return true;
    if (p.gl.state() == GlProgram::State::Failed) return false;
    StartProgram(id);
    if (!p.gl.Finish()) return false;
    if (id == GlProgramId::LitTextured || id == GlProgramId::LitPlain) FindLitUniforms(p);
    return true;
}

GlShaderWarmUp::Target::Build GlRenderBackend::BuildProgram(GlProgramId id) {
    const GlProgram& p = Get(id).gl;
    switch (p.state()) {
        case GlProgram::State::Empty:
            StartProgram(id);
            return Build::Started;
        case GlProgram::State::Started:
            if (!p.Compiled()) return Build::Compiling;
            return Usable(id) ? Build::Linked : Build::Failed;
        case GlProgram::State::Linked:
            return Build::Linked;
        case GlProgram::State::Failed:
            break;
    }
    return Build::Failed;
}

// A texture of the kind: sides of 2, or 3 where a side is not a power of two.
const Texture& GlRenderBackend::SampleOf(const GlTextureKind& kind) {
    for (const std::shared_ptr<Texture>& t : samples_) {
        if (GlTextureKind::Of(*t) == kind) return *t;
    }
    const int w = kind.potWidth ? 2 : 3, h = kind.potHeight ? 2 : 3;
    auto t = std::make_shared<Texture>(w, h, kind.alpha8 ? Texture::Format::Alpha8 : Texture::Format::Rgba8,
                                       Colors::white);
    t->mipmaps = kind.mipmaps;
    t->filter = kind.nearest ? Texture::Filter::Nearest : Texture::Filter::Linear;
    t->wrap = kind.repeat ? Texture::Wrap::Repeat : Texture::Wrap::Clamp;
    samples_.push_back(t);
    return *t;
}

// The warm-up's draw: a triangle over the bottom-left pixel alone, with the state the real draws of the
// kind set, before the frame's first clear paints over it.
void GlRenderBackend::DrawUnseen(const GlDrawKind& kind) {
    Program& p = Get(kind.program);
    p.gl.Use();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    const Texture& texture = kind.textured() ? SampleOf(kind.texture) : *white_;
    switch (kind.program) {
        case GlProgramId::LitTextured:
        case GlProgramId::LitPlain: {
            if (!sampleMesh_) {
                sampleMesh_ = std::make_shared<Mesh>();
                sampleMesh_->vertices = {{Vector3(-1, -1, 0)}, {Vector3(3, -1, 0)}, {Vector3(-1, 3, 0)}};
                sampleMesh_->indices = {0, 1, 2};
                sampleMesh_->MarkModified();
            }
            const Matrix4x4 identity(1.0f);
            glUniformMatrix4fv(p.lit.view, 1, GL_FALSE, &identity[0][0]);
            glUniformMatrix4fv(p.lit.projection, 1, GL_FALSE, &identity[0][0]);
            p.camera = 0;  // the next real draw sets the camera's again
            SetLitState(false, kind.blend);
            glBindTexture(GL_TEXTURE_2D, TextureId(&texture));
            glBindVertexArray(MeshVao(*sampleMesh_));
            const InstanceData one;
            StreamInstances({&one, 1});
            glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
            break;
        }
        case GlProgramId::Sky:
            SetSkyState();
            glBindVertexArray(emptyVao_);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case GlProgramId::Canvas:
        case GlProgramId::CanvasPlain: {
            SetCanvasState();
            SetCanvasUniforms(p.gl);
            CanvasVertex corner[3];
            corner[1].position = Vector2(4, 0);
            corner[2].position = Vector2(0, 4);
            glBindVertexArray(canvasVao_);
            glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
            glBufferData(GL_ARRAY_BUFFER, sizeof(corner), corner, GL_STREAM_DRAW);
            glBindTexture(GL_TEXTURE_2D, TextureId(&texture));
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// The first draw of each kind; one the warm-up leaves out is named in the log, once.
void GlRenderBackend::NoteKind(const GlDrawKind& kind) {
    const auto index = static_cast<std::size_t>(kind.Index());
    if (kindsDrawn_.test(index)) return;
    kindsDrawn_.set(index);
    if (!warmUp_.Covers(kind)) Debug::Log("The shader warm-up leaves out a kind of draw: " + kind.Describe());
}

std::vector<GlDrawKind> GlRenderBackend::KindsDrawn() const {
    std::vector<GlDrawKind> kinds;
    for (int i = 0; i < GlDrawKind::kIndexCount; ++i) {
        if (kindsDrawn_.test(static_cast<std::size_t>(i))) kinds.push_back(GlDrawKind::FromIndex(i));
    }
    return kinds;
}

void GlRenderBackend::Destroy() {
    samples_.clear();
    sampleMesh_.reset();
    for (GpuMesh& m : meshes_) {
        if (!m.used) continue;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (GpuTexture& t : textures_) {
        if (t.used) glDeleteTextures(1, &t.id);
    }
    meshes_.clear();
    textures_.clear();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (canvasVao_) glDeleteVertexArrays(1, &canvasVao_);
    if (canvasVbo_) glDeleteBuffers(1, &canvasVbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    emptyVao_ = canvasVao_ = canvasVbo_ = instanceVbo_ = 0;
    ready_ = false;
}

// Deletes the GL objects of the slots queued for this owner. A freed slot is reset rather than
// erased, because the handles of other meshes and textures are indices into the same vectors;
// MeshVao and TextureId later reuse it.
void GlRenderBackend::ReleaseQueued() {
    GpuReleaseQueue::Take(GpuReleaseQueue::Kind::Mesh, owner_, released_);
    for (int slot : released_) {
        GpuMesh& m = meshes_[static_cast<std::size_t>(slot)];
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        m = GpuMesh{};
    }
    GpuReleaseQueue::Take(GpuReleaseQueue::Kind::Texture, owner_, released_);
    for (int slot : released_) {
        GpuTexture& t = textures_[static_cast<std::size_t>(slot)];
        glDeleteTextures(1, &t.id);
        t = GpuTexture{};
    }
}

// Returns the mesh's vertex array, taking a slot on first use and uploading when the versions
// differ. The first free slot wins: with 0 and 2 in use, a new mesh gets 1; with 0 to 2 all in
// use, slot 3 is appended.
unsigned GlRenderBackend::MeshVao(const Mesh& mesh) {
    if (mesh.gpu.owner != owner_ || mesh.gpu.slot < 0) {
        auto it = std::find_if(meshes_.begin(), meshes_.end(), [](const GpuMesh& m) { return !m.used; });
        if (it == meshes_.end()) it = meshes_.insert(meshes_.end(), GpuMesh{});
        it->used = true;
        glGenVertexArrays(1, &it->vao);
        glGenBuffers(1, &it->vbo);
        glGenBuffers(1, &it->ibo);
        mesh.gpu = GpuHandle{owner_, static_cast<int>(it - meshes_.begin()), 0};
    }
    // Looked up only after the insert above, which may move the vector's elements.
    GpuMesh& gpu = meshes_[static_cast<std::size_t>(mesh.gpu.slot)];
    if (mesh.gpu.uploadedVersion != mesh.version()) {
        UploadMesh(mesh, gpu);
        mesh.gpu.uploadedVersion = mesh.version();
    }
    return gpu.vao;
}

// Replaces the whole content of both buffers, so a mesh may change its size between versions. The
// index buffer has to be bound while the vertex array is, since that binding is part of the vertex
// array's state.
void GlRenderBackend::UploadMesh(const Mesh& mesh, GpuMesh& gpu) {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    // Locations 4 to 7 take the columns of the model matrix and 8 the instance colour; divisor 1
    // advances them once per instance instead of once per vertex. Their pointers are left to
    // StreamInstances, because the offset changes with each draw.
    for (GLuint i = 4; i <= 8; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
    glBindVertexArray(0);
}

unsigned GlRenderBackend::TextureId(const Texture* texture) {
    const Texture& t = texture ? *texture : *white_;
    if (t.gpu.owner != owner_ || t.gpu.slot < 0) {
        auto it =
            std::find_if(textures_.begin(), textures_.end(), [](const GpuTexture& g) { return !g.used; });
        if (it == textures_.end()) it = textures_.insert(textures_.end(), GpuTexture{});
        it->used = true;
        glGenTextures(1, &it->id);
        t.gpu = GpuHandle{owner_, static_cast<int>(it - textures_.begin()), 0};
    }
    const unsigned id = textures_[static_cast<std::size_t>(t.gpu.slot)].id;
    if (t.gpu.uploadedVersion != t.version()) {
        UploadTexture(t, id);
        t.gpu.uploadedVersion = t.version();
        t.ReleasePixels();  // only a texture that does not keep them: the GL copy is the one drawn
    }
    return id;
}

void GlRenderBackend::UploadTexture(const Texture& t, unsigned id) {
    glBindTexture(GL_TEXTURE_2D, id);
    const bool alpha8 = t.format() == Texture::Format::Alpha8;
    // Alpha8: one byte a pixel, read by the shaders as white with that alpha.
    glPixelStorei(GL_UNPACK_ALIGNMENT, alpha8 ? 1 : 4);
    TexImage(t, 0, t.width(), t.height(), t.pixels().data());
    if (alpha8) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const bool nearest = t.filter == Texture::Filter::Nearest;
    const GLint mag = nearest ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (t.mipmaps) {
        UploadMipLevels(t);
        min = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlRenderBackend::TexImage(const Texture& t, int level, int width, int height,
                               const std::uint8_t* pixels) {
    const bool alpha8 = t.format() == Texture::Format::Alpha8;
    glTexImage2D(GL_TEXTURE_2D, level, alpha8 ? GL_R8 : GL_RGBA8, width, height, 0, alpha8 ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

// The levels below the first, made on the CPU where MipChain covers the size (see there why).
void GlRenderBackend::UploadMipLevels(const Texture& t) {
    if (!MipChain::Covers(t.width(), t.height())) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::vector<std::uint8_t> levels[2];  // the level above and the one being made, in turn
    const std::uint8_t* above = t.pixels().data();
    int w = t.width(), h = t.height();
    for (int level = 1; w > 1 || h > 1; ++level) {
        std::vector<std::uint8_t>& next = levels[level % 2];
        MipChain::Halve(above, w, h, t.bytesPerPixel(), next);
        w = MipChain::NextSide(w);
        h = MipChain::NextSide(h);
        TexImage(t, level, w, h, next.data());
        above = next.data();
    }
}

void GlRenderBackend::OnBeginFrame(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (!ready_) return;
    ReleaseQueued();
    glViewport(0, 0, width_, height_);
    // The first camera clears the frame (see ClearFor), so the whole screen is not cleared twice.
    cleared_ = false;
    // Orphaning the instance buffer once a frame lets the driver keep drawing last frame's data.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    instanceOffset_ = 0;
    // The first frame shows what it must at once; the warm-up starts with the second.
    if (++framesBegun_ < 2 || warmUp_.done()) return;
    warmUp_.RunFrame(*this);
    if (!warmUp_.done()) return;
    samples_.clear();
    sampleMesh_.reset();
}

void GlRenderBackend::OnBeginCamera(const CameraState& camera, const SceneLighting& lighting) {
    camera_ = camera;
    lighting_ = lighting;
    ++cameraSerial_;  // the lit programs take its view and light at their first draw under it
    if (!ready_) return;
    ClearFor(camera);
}

// Each camera clears the depth, and the colour unless it draws over what the cameras before it left. A
// frame starts black, so the first camera clears the colour either way: to its own colour or to black.
void GlRenderBackend::ClearFor(const CameraState& camera) {
    const bool colour = camera.clearColorBuffer || !cleared_;
    const Color c = camera.clearColorBuffer ? camera.clearColor : Colors::black;
    glClearColor(c.r, c.g, c.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear((colour ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
    cleared_ = true;
}

// A frame with no camera (the canvas alone, or nothing) still starts black.
void GlRenderBackend::ClearIfUntouched() {
    if (cleared_) return;
    CameraState black;
    black.clearColorBuffer = false;
    ClearFor(black);
}

void GlRenderBackend::SetLitFrameUniforms(Program& lit) {
    lit.camera = cameraSerial_;
    const LitUniforms& u = lit.lit;
    glUniformMatrix4fv(u.view, 1, GL_FALSE, &camera_.view[0][0]);
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, &camera_.projection[0][0]);
    glUniform2f(u.bend, lighting_.bend.x, lighting_.bend.y);
    Vec3Uniform(u.sunDirection, lighting_.sunDirection);
    Vec3Uniform(u.sunColor, Vector3(lighting_.sunColor));
    Vec3Uniform(u.ambient, Vector3(lighting_.ambient));
    Vec3Uniform(u.fogColor, Vector3(lighting_.fogColor));
    glUniform1i(u.texture, 0);
}

void GlRenderBackend::OnDrawSky(const Material& sky) {
    if (!ready_) return;
    ClearIfUntouched();
    if (!Usable(GlProgramId::Sky)) return;
    GlProgram& p = Get(GlProgramId::Sky).gl;
    p.Use();
    const Matrix4x4 rotation = glm::inverse(Matrix4x4(glm::mat3(camera_.view)));
    glUniformMatrix4fv(p.Uniform("uCameraRotation"), 1, GL_FALSE, &rotation[0][0]);
    glUniform2f(p.Uniform("uTanHalfFov"), 1.0f / camera_.projection[0][0], 1.0f / camera_.projection[1][1]);
    Vec3Uniform(p.Uniform("uTop"), Vector3(sky.GetColor("_SkyTop", sky.color)));
    Vec3Uniform(p.Uniform("uHorizon"), Vector3(sky.GetColor("_SkyHorizon", sky.color)));
    Vec3Uniform(p.Uniform("uBottom"), Vector3(sky.GetColor("_SkyBottom", sky.color)));
    SetSkyState();
    NoteKind(GlDrawKind::Sky());
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// At depth 1, the sky passes only where the cleared depth is left.
void GlRenderBackend::SetSkyState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

// See-through materials blend and leave the depth as it is.
void GlRenderBackend::SetLitState(bool cullBack, bool transparent) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (cullBack) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);  // the meshes' front faces wind clockwise in this left-handed view
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void GlRenderBackend::SetMaterialState(const Material& m, const Program& lit) {
    const LitUniforms& u = lit.lit;
    SetLitState(m.cullBack, m.transparent());
    Vec4Uniform(u.color, m.color);
    glUniform1f(u.unlit, m.unlit ? 1.0f : 0.0f);
    const bool fog = lighting_.fog && m.fog;
    glUniform3f(u.fog, fog ? 1.0f : 0.0f, lighting_.fogStart, lighting_.fogEnd);
    if (!m.mainTexture) return;
    const Vector2 offset = m.GetTextureOffset("_MainTex"), scale = m.GetTextureScale("_MainTex");
    glUniform4f(u.texTransform, offset.x, offset.y, scale.x, scale.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureId(m.mainTexture.get()));
}

// Appends the instances to the shared buffer and points attributes 4 to 8 at them. The mesh's
// vertex array must already be bound, because the pointers are recorded in it.
void GlRenderBackend::StreamInstances(std::span<const InstanceData> items) {
    const std::size_t bytes = items.size_bytes();
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (instanceOffset_ + bytes > instanceCapacity_) {
        // Grows to the largest frame seen, so steady frames never reallocate.
        instanceCapacity_ = std::max(instanceCapacity_ * 2, bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
        instanceOffset_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(instanceOffset_), static_cast<GLsizeiptr>(bytes),
                    items.data());
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // A matrix attribute takes four locations of one column each; column 2 starts 32 bytes into
    // model.
    for (GLuint col = 0; col < 4; ++col) {
        glVertexAttribPointer(
            4 + col, 4, GL_FLOAT, GL_FALSE, stride,
            Offset(instanceOffset_ + offsetof(InstanceData, model) + col * sizeof(Vector4)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(instanceOffset_ + offsetof(InstanceData, color)));
    instanceOffset_ += bytes;
}

void GlRenderBackend::OnDrawInstanced(const Mesh& mesh, int subMesh, const Material& material,
                                      std::span<const InstanceData> items) {
    if (!ready_) return;
    ClearIfUntouched();
    const GlTextureKind texture =
        material.mainTexture ? GlTextureKind::Of(*material.mainTexture) : GlTextureKind{};
    const GlDrawKind kind =
        GlDrawKind::Lit(material.transparent(), material.mainTexture ? &texture : nullptr);
    if (!Usable(kind.program)) return;
    Program& lit = Get(kind.program);
    lit.gl.Use();
    if (lit.camera != cameraSerial_) SetLitFrameUniforms(lit);
    SetMaterialState(material, lit);
    NoteKind(kind);
    glBindVertexArray(MeshVao(mesh));
    StreamInstances(items);
    const Mesh::SubMesh part = mesh.subMesh(subMesh);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                            Offset(part.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(items.size()));
    glBindVertexArray(0);
}

// Canvas pixels and the scissor box both count up from the bottom-left, so the clip maps straight.
void GlRenderBackend::ApplyClip(const CanvasBatch& batch) {
    if (!batch.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const ScreenRect& c = batch.clip;
    const auto x0 = static_cast<GLint>(std::lround(c.x)), y0 = static_cast<GLint>(std::lround(c.y));
    const auto x1 = static_cast<GLint>(std::lround(c.x + c.width));
    const auto y1 = static_cast<GLint>(std::lround(c.y + c.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlRenderBackend::OnDrawCanvas(std::span<const CanvasVertex> vertices,
                                   std::span<const CanvasBatch> batches) {
    if (!ready_ || vertices.empty()) return;
    ClearIfUntouched();
    SetCanvasState();
    for (GlProgramId id : {GlProgramId::Canvas, GlProgramId::CanvasPlain}) SetCanvasUniforms(Get(id).gl);
    glBindVertexArray(canvasVao_);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
    canvasCapacity_ = std::max(canvasCapacity_, vertices.size_bytes());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvasCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
    glActiveTexture(GL_TEXTURE0);
    const GlProgram* inUse = &Get(GlProgramId::CanvasPlain).gl;
    for (const CanvasBatch& b : batches) {
        if (b.vertexCount == 0) continue;
        ApplyClip(b);
        glBindTexture(GL_TEXTURE_2D, TextureId(b.texture));
        DrawCanvasBatch(vertices, b, inUse);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::SetCanvasState() {
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderBackend::SetCanvasUniforms(GlProgram& program) {
    program.Use();
    glUniform2f(program.Uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(program.Uniform("uTexture"), 0);
}

// The plain shapes of a batch (the atlas's white corner) can skip the texture lookup, which is most of
// a software rasteriser's cost for the HUD. Only stretches big enough to repay a call of their own do;
// small ones stay in the textured call, where their texel multiplies by one and they look the same.
// Everything is drawn in the batch's order, so what overlaps blends as before.
void GlRenderBackend::DrawCanvasBatch(std::span<const CanvasVertex> vertices, const CanvasBatch& batch,
                                      const GlProgram*& inUse) {
    const std::uint32_t end = batch.firstVertex + batch.vertexCount;
    const GlProgram& texturedProgram = Get(GlProgramId::Canvas).gl;
    const GlProgram& plainProgram = Get(GlProgramId::CanvasPlain).gl;
    const GlDrawKind textured =
        GlDrawKind::Canvas(GlTextureKind::Of(batch.texture ? *batch.texture : *white_));
    const auto kindOf = [&](const GlProgram* p) {
        return p == &plainProgram ? GlDrawKind::CanvasPlain() : textured;
    };
    const GlProgram* drawing = nullptr;
    std::uint32_t from = batch.firstVertex;
    for (std::uint32_t start = batch.firstVertex; start < end;) {
        const bool plain = vertices[start].plain;
        std::uint32_t stop = start + 3;
        while (stop < end && vertices[stop].plain == plain) stop += 3;
        stop = std::min(stop, end);
        const bool skipLookup = plain && PixelArea(vertices.subspan(start, stop - start)) >= kOwnCallPixels;
        const GlProgram* program = skipLookup ? &plainProgram : &texturedProgram;
        if (drawing && program != drawing) {
            DrawCanvasRange(*drawing, kindOf(drawing), from, start, inUse);
            from = start;
        }
        drawing = program;
        start = stop;
    }
    if (drawing) DrawCanvasRange(*drawing, kindOf(drawing), from, end, inUse);
}

void GlRenderBackend::DrawCanvasRange(const GlProgram& program, const GlDrawKind& kind, std::uint32_t first,
                                      std::uint32_t end, const GlProgram*& inUse) {
    NoteKind(kind);
    if (&program != inUse) {
        program.Use();
        inUse = &program;
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
}

void GlRenderBackend::OnEndFrame() {
    if (!ready_) return;
    ClearIfUntouched();
    if (loggedError_) return;
    const GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        Debug::Log("OpenGL reported error " + std::to_string(err) + " during a frame");
        loggedError_ = true;
    }
}

// Reads the size given to the last OnBeginFrame. Before a successful Init it returns false and
// leaves the arguments untouched.
bool GlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!ready_) return false;
    width = width_;
    height = height_;
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    rgba.resize(row * height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows run bottom up; images are stored top row first.
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends; with height 5, rows 0 and 4 then 1 and 3 trade places and row 2
    // stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = &rgba[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &rgba[static_cast<std::size_t>(height_ - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // Blending also changes the framebuffer's alpha, so it is overwritten to make the image
    // opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace lanehop
