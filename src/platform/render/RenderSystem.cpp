#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CullGrid.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/null/NullRenderBackend.h"

namespace lanehop {

namespace {
RenderSystem* g_current = nullptr;

bool Live(const Component& c) {
    return !c.IsDestroying() && c.isActiveAndEnabled();
}
}  // namespace

// A seen renderer may have been switched off or doomed by a visibility handler since it was culled.
// Its own list flag says whether it is enabled on an active object, without a look at the object.
bool RenderSystem::Drawable(const MeshRenderer& r) {
    return r.listed_ && !r.IsDestroying() && r.mesh;
}

namespace {

template <class Hook>
void DeliverToEnabled(GameObject& go, Hook hook) {
    // Indexing and reading the size again on each pass copes with a hook that adds components,
    // where a vector iterator could be left dangling. Live is tested just before each call, so a
    // component disabled by an earlier hook is passed over.
    const auto& components = go.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (Live(c)) hook(c);
    }
}

SceneLighting CurrentLighting() {
    SceneLighting l;
    l.bend = Shader::BendPerDepthSquared();
    l.fog = RenderSettings::fog;
    l.fogColor = RenderSettings::fogColor;
    l.fogStart = RenderSettings::fogStartDistance;
    // Keeps the end beyond the start so the fog range does not shrink to zero or turn negative: a
    // start and end of 60 give an end of 60.001.
    l.fogEnd = std::max(RenderSettings::fogEndDistance, RenderSettings::fogStartDistance + 0.001f);
    l.ambient = RenderSettings::ambientLight;
    // The setting may have any length except zero, which has no direction to normalize.
    l.sunDirection = glm::normalize(RenderSettings::sunDirection);
    l.sunColor = RenderSettings::sunColor;
    return l;
}
}  // namespace

std::uint64_t RenderSystem::DrawItem::Key(std::uint64_t material, std::uint64_t mesh) {
    constexpr std::uint64_t kMeshBits = 42;
    return (material << kMeshBits) | (mesh & ((1ull << kMeshBits) - 1));
}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) {
    SetBackend(std::move(backend));
    g_current = this;
}

RenderSystem::~RenderSystem() {
    // Destroying an older system leaves a newer one registered as current.
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    canvas_.KeepAtlasPixels(backend_->readsPixels());
}

void RenderSystem::AddPainter(CanvasPainter* painter, int order) {
    // Removing first keeps a painter in the list once, so adding it again just changes its order.
    // The stable sort below lets painters of equal order paint in the order they were added. The
    // pointer is borrowed: a painter has to be removed before it is destroyed.
    RemovePainter(painter);
    painters_.push_back(Painter{painter, order});
    std::stable_sort(painters_.begin(), painters_.end(),
                     [](const Painter& a, const Painter& b) { return a.order < b.order; });
}

void RenderSystem::RemovePainter(CanvasPainter* painter) {
    std::erase_if(painters_, [&](const Painter& p) { return p.painter == painter; });
}

namespace {
// Per-frame lists grow with the number of renderers, never with what happens to be in view, so a
// steady frame does not allocate when more of the scene comes into sight.
template <class T>
void ReserveFor(std::vector<T>& v, std::size_t n) {
    // Asks for half as much again plus 64, so slow growth does not reallocate each frame: 100
    // renderers reserve 214 entries, which last until the count passes 214.
    if (v.capacity() < n) v.reserve(n + n / 2 + 64);
}
}  // namespace

// The enabled renderers are walked column by column of the culling grid: a column wholly outside every
// view is passed over (its renderers were found unseen once), one wholly inside a view puts all of its
// renderers in that view untested, and only those in columns a view's edge crosses, or kept loose, are
// tested one by one. Renderers disabled while in view come from the withdrawn list. Who entered or left
// a view is told in address order, the order the enabled list keeps.
void RenderSystem::Visibility() {
    GatherViews();
    transitions_.clear();
    CullGrid& grid = CullGrid::Renderers();
    grid.Update();
    ReserveFor(transitions_, grid.size() + MeshRenderer::Withdrawn().size());
    for (std::size_t c = 0; c < grid.cellCount(); ++c) CullCell(grid, c);
    for (int v = 0; v < viewCount_; ++v) views_[static_cast<std::size_t>(v)].side = Frustum::Side::Across;
    grid.ForEachLoose([this](CullGrid::Member& m) {
        const bool seen = m.renderer->mesh && CullRenderer(m);
        if (seen != m.visible) NoteTransition(m, seen);
    });
    std::sort(transitions_.begin(), transitions_.end(),
              [](const Transition& a, const Transition& b) { return a.at < b.at; });
    auto& withdrawn = MeshRenderer::Withdrawn();
    for (const Handle<MeshRenderer>& h : withdrawn) {
        MeshRenderer* r = h.get();
        if (!r || !r->visible_ || r->listed_ || r->IsDestroying()) continue;
        r->visible_ = false;
        transitions_.push_back(Transition{h, r, false});
    }
    withdrawn.clear();
    DeliverTransitions();
}

void RenderSystem::NoteTransition(CullGrid::Member& m, bool seen) {
    m.visible = seen;
    m.renderer->visible_ = seen;
    transitions_.push_back(Transition{Handle<MeshRenderer>(m.renderer), m.renderer, seen});
}

// Renderers whose destroy was asked for have left the grid, so what it holds is live.
void RenderSystem::CullCell(CullGrid& grid, std::size_t cell) {
    const Bounds& box = grid.cellBox(cell);
    bool anyInView = false;
    for (int v = 0; v < viewCount_; ++v) {
        CameraView& view = views_[static_cast<std::size_t>(v)];
        view.side = view.frustum.Classify(box);
        anyInView = anyInView || view.side != Frustum::Side::Outside;
    }
    if (!anyInView) {
        if (grid.settled(cell)) return;
        grid.ForEachInCell(cell, [this](CullGrid::Member& m) {
            if (m.visible) NoteTransition(m, false);
        });
        grid.SetSettled(cell, true);
        return;
    }
    grid.SetSettled(cell, false);
    grid.ForEachInCell(cell, [this](CullGrid::Member& m) {
        const bool seen = CullRenderer(m);
        if (seen != m.visible) NoteTransition(m, seen);
    });
}

void RenderSystem::GatherViews() {
    viewCount_ = 0;
    const auto& cameras = Camera::allCameras();
    const std::size_t renderers = MeshRenderer::Enabled().size();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera* cam = cameras[i];
        if (!Live(*cam)) continue;
        if (static_cast<std::size_t>(viewCount_) == views_.size()) views_.emplace_back();
        CameraView& view = views_[static_cast<std::size_t>(viewCount_++)];
        view.camera = cam;
        view.visible.clear();
        ReserveFor(view.visible, renderers);
        DeliverToEnabled(cam->gameObject(), [](Component& c) { c.OnPreCull(); });
        view.frustum = cam->frustum();
    }
}

// Views whose side for the renderer's column is known skip the test: Inside ones take it, Outside ones
// do not. Loose renderers are tested by every view (their views are marked Across).
bool RenderSystem::CullRenderer(const CullGrid::Member& m) {
    bool seen = false;
    for (int v = 0; v < viewCount_; ++v) {
        CameraView& view = views_[static_cast<std::size_t>(v)];
        if (view.side == Frustum::Side::Outside) continue;
        if (view.side == Frustum::Side::Across && !view.frustum.Intersects(m.bounds)) continue;
        // Field by field: a whole Seen built on the stack and copied cost a stalled load each time.
        Seen& s = view.visible.emplace_back();
        s.renderer = m.renderer;
        s.centre = m.bounds.center;
        seen = true;
    }
    return seen;
}

void RenderSystem::DeliverTransitions() {
    // Handlers may create or destroy objects, so the list is walked by index and each target re-checked.
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
        MeshRenderer* r = transitions_[i].renderer.get();
        if (!r || r->gameObject().IsDestroying()) continue;
        const bool visible = transitions_[i].visible;
        const auto& components = r->gameObject().components();
        // A handler that destroys the object must not rob the components after it of the call.
        std::uint64_t skip = 0;
        // Records which of the first 64 components were being destroyed before any handler ran.
        // With components 0 and 2 on their way out, skip is binary 101 and only those two are left
        // out; one that is destroyed during the loop below is still called. From index 64 on, the
        // state at the moment of the call decides. Disabled components are called too, unlike in
        // DeliverToEnabled.
        for (std::size_t k = 0; k < components.size() && k < 64; ++k) {
            if (components[k]->IsDestroying()) skip |= std::uint64_t{1} << k;
        }
        for (std::size_t k = 0; k < components.size(); ++k) {
            Component& c = *components[k];
            if (k < 64 ? (skip >> k) & 1 : c.IsDestroying()) continue;
            if (visible) {
                c.OnBecameVisible();
            } else {
                c.OnBecameInvisible();
            }
        }
    }
}

void RenderSystem::Render() {
    backend_->BeginFrame(Screen::width, Screen::height);
    drawOrder_.clear();
    for (int i = 0; i < viewCount_; ++i) drawOrder_.push_back(views_[static_cast<std::size_t>(i)].camera);
    // Few cameras: an insertion sort by depth keeps creation order among equals and never allocates.
    for (std::size_t i = 1; i < drawOrder_.size(); ++i) {
        // The strict comparison stops at equal depths: cameras A, B, C with depths 1, 0, 0 end up
        // as B, C, A.
        for (std::size_t j = i; j > 0 && drawOrder_[j]->depth < drawOrder_[j - 1]->depth; --j) {
            std::swap(drawOrder_[j], drawOrder_[j - 1]);
        }
    }
    for (Camera* cam : drawOrder_) {
        for (int i = 0; i < viewCount_; ++i) {
            if (views_[static_cast<std::size_t>(i)].camera == cam)
                DrawCamera(views_[static_cast<std::size_t>(i)]);
        }
    }
    if (drawOrder_.empty()) {
        // With no camera the default state still asks for a clear to black, so the canvas does not
        // depend on a camera being present.
        backend_->BeginCamera(CameraState{}, CurrentLighting());
    }
    DrawCanvasLayer();
    backend_->EndFrame();
    // Has to follow EndFrame and come before the next BeginFrame, while the backend's counters
    // describe this frame.
    UpdateStats();
}

// Opaque things go nearest first, so the depth test spares the pixels they cover behind them; the sky
// then fills only what they left at the far plane, and see-through things blend over both, farthest
// first.
void RenderSystem::DrawCamera(CameraView& view) {
    Camera& cam = *view.camera;
    if (!Live(cam)) return;
    DeliverToEnabled(cam.gameObject(), [](Component& c) { c.OnPreRender(); });
    const bool sky = cam.clearFlags == Camera::ClearFlags::Skybox && RenderSettings::skybox;
    if (!backend_->drawsScene()) {
        CountCamera(view, sky);
        return;
    }
    CameraState state;
    state.view = cam.worldToCameraMatrix();
    state.projection = cam.projectionMatrix();
    state.position = cam.transform().position();
    state.farClip = cam.farClipPlane;
    state.clearColor = cam.backgroundColor;
    state.clearColorBuffer = cam.clearFlags != Camera::ClearFlags::Depth;
    backend_->BeginCamera(state, CurrentLighting());
    eye_ = state.position;
    sources_.clear();
    particles_.clear();
    opaque_.clear();
    transparent_.clear();
    // Sized by renderers, as the count is: the lists grow only when a frame holds more than any before.
    const std::size_t parts = view.visible.size();
    ReserveFor(sources_, parts + 256);  // room for particles too
    ReserveFor(particles_, 256);
    ReserveFor(opaque_, parts + 256);
    ReserveFor(transparent_, parts + 256);
    ReserveFor(runs_, parts + 256);
    ReserveFor(ranked_, parts + 256);
    ReserveFor(fresh_, parts + 256);
    ReserveFor(merged_, parts + 256);
    ReserveFor(batch_, parts + 256);
    CollectRenderers(view.visible);
    CollectParticles();
    // One call per mesh and material, its instances nearest first; the calls go by their nearest one.
    SortOpaque();
    FindRuns(opaque_);
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return Run::NearFirst(a, b); });
    for (const Run& run : runs_) SubmitRun(opaque_, run);
    if (sky) backend_->DrawSky(*RenderSettings::skybox);
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return DrawItem::FarFirst(a, b); });
    FindRuns(transparent_);
    for (const Run& run : runs_) SubmitRun(transparent_, run);
}

void RenderSystem::AddSource(const DrawSource& source, const Vector3& centre) {
    DrawItem item;
    item.source = static_cast<std::uint32_t>(sources_.size());
    sources_.push_back(source);
    const Vector3 offset = centre - eye_;
    item.distance = glm::dot(offset, offset);
    const std::uint64_t meshKey =
        (source.mesh->id() << 8) | static_cast<std::uint64_t>(source.subMesh & 0xFF);
    item.key = DrawItem::Key(source.material->id(), meshKey);
    (source.material->transparent() ? transparent_ : opaque_).push_back(item);
}

void RenderSystem::CollectRenderers(const std::vector<Seen>& visible) {
    for (const Seen& seen : visible) {
        const MeshRenderer& r = *seen.renderer;
        if (!Drawable(r)) continue;
        for (std::size_t i = 0; i < r.materials.size(); ++i) {
            if (r.materials[i])
                AddSource(DrawSource{r.mesh.get(), r.materials[i].get(), static_cast<int>(i), &r, 0},
                          seen.centre);
        }
    }
}

void RenderSystem::CollectParticles() {
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (!Live(*ps) || ps->particleCount() == 0) continue;
        const Mesh& mesh = ps->mesh ? *ps->mesh : *ParticleSystem::DefaultMesh();
        const Material& material = ps->material ? *ps->material : *ParticleSystem::DefaultMaterial();
        for (const ParticleSystem::Particle& p : ps->particles()) {
            Matrix4x4 model = glm::translate(Matrix4x4(1.0f), p.position);
            model = glm::rotate(model, glm::radians(p.angle), p.spinAxis);
            model = glm::scale(model, Vector3(ps->SizeOf(p)));
            const auto index = static_cast<std::uint32_t>(particles_.size());
            particles_.push_back(InstanceData{model, ps->ColorOf(p)});
            AddSource(DrawSource{&mesh, &material, 0, nullptr, index}, p.position);
        }
    }
}

// The order changes little from one frame to the next, so the renderers drawn last time start where
// they ended (a counting pass over last frame's places) and an insertion sort mends what moved; new
// ones and particles are sorted apart and merged in. A shuffled start (another camera drew in between)
// falls back to a full sort once the mending grows long.
void RenderSystem::SortOpaque() {
    const std::uint32_t previous = sortStamp_++;
    ranked_.clear();
    fresh_.clear();
    for (const DrawItem& item : opaque_) {
        const MeshRenderer* r = sources_[item.source].renderer;
        const bool placed = r && r->rankStamp_ == previous && r->drawRank_ < lastSorted_;
        (placed ? ranked_ : fresh_).push_back(item);
    }
    auto rankOf = [this](const DrawItem& item) { return sources_[item.source].renderer->drawRank_; };
    ReserveFor(counts_, lastSorted_ + 1);
    counts_.assign(lastSorted_ + 1, 0);
    for (const DrawItem& item : ranked_) ++counts_[rankOf(item) + 1];
    for (std::size_t i = 1; i < counts_.size(); ++i) counts_[i] += counts_[i - 1];
    merged_.resize(ranked_.size());
    for (const DrawItem& item : ranked_) merged_[counts_[rankOf(item)]++] = item;
    ranked_.swap(merged_);
    InsertionSort(ranked_);
    const auto less = [](const DrawItem& a, const DrawItem& b) { return DrawItem::NearFirst(a, b); };
    std::sort(fresh_.begin(), fresh_.end(), less);
    opaque_.clear();
    std::merge(ranked_.begin(), ranked_.end(), fresh_.begin(), fresh_.end(), std::back_inserter(opaque_),
               less);
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const MeshRenderer* r = sources_[opaque_[i].source].renderer;
        if (!r || r->rankStamp_ == sortStamp_) continue;
        r->rankStamp_ = sortStamp_;
        r->drawRank_ = static_cast<std::uint32_t>(i);
    }
    lastSorted_ = static_cast<std::uint32_t>(opaque_.size());
}

void RenderSystem::InsertionSort(std::vector<DrawItem>& items) {
    const std::size_t budget = 16 * items.size() + 1024;
    std::size_t shifts = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const DrawItem item = items[i];
        std::size_t j = i;
        for (; j > 0 && DrawItem::NearFirst(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
        shifts += i - j;
        if (shifts > budget) {
            std::sort(items.begin(), items.end(),
                      [](const DrawItem& a, const DrawItem& b) { return DrawItem::NearFirst(a, b); });
            return;
        }
    }
}

// Splits a sorted list into runs of one mesh, sub-mesh and material, each drawn by one instanced call.
void RenderSystem::FindRuns(const std::vector<DrawItem>& items) {
    runs_.clear();
    std::size_t start = 0;
    while (start < items.size()) {
        const DrawSource& first = sources_[items[start].source];
        std::size_t end = start + 1;
        while (end < items.size()) {
            const DrawSource& s = sources_[items[end].source];
            if (s.mesh != first.mesh || s.material != first.material || s.subMesh != first.subMesh) break;
            ++end;
        }
        float nearest = items[start].distance;
        for (std::size_t i = start + 1; i < end; ++i) nearest = std::min(nearest, items[i].distance);
        runs_.push_back(Run{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end), nearest});
        start = end;
    }
}

void RenderSystem::SubmitRun(const std::vector<DrawItem>& items, const Run& run) {
    batch_.clear();
    for (std::uint32_t i = run.start; i < run.end; ++i) {
        const DrawSource& s = sources_[items[i].source];
        if (s.renderer && s.renderer->spinDegreesPerSecond != 0.0f) {
            const Matrix4x4 model = s.renderer->transform().localToWorldMatrix() * s.renderer->SpinMatrix();
            batch_.push_back(InstanceData{model, s.renderer->tint});
        } else if (s.renderer) {
            batch_.push_back(InstanceData{s.renderer->transform().localToWorldMatrix(), s.renderer->tint});
        } else {
            batch_.push_back(particles_[s.particle]);
        }
    }
    const DrawSource& first = sources_[items[run.start].source];
    backend_->DrawInstanced(*first.mesh, first.subMesh, *first.material, batch_);
}

// A backend that draws nothing is told what the drawn lists would make: the opaque list sorts by key,
// so it makes one call per key it holds; see-through calls split wherever distance order interleaves
// keys, so those are sorted and split as drawn. Nothing is gathered, so no instance matrix is made.
void RenderSystem::CountCamera(const CameraView& view, bool sky) {
    eye_ = view.camera->transform().position();
    // Sized by renderers, not by their materials, so the list is not walked twice: the key set grows
    // when a frame holds more keys than any before.
    std::size_t parts = view.visible.size();
    for (ParticleSystem* ps : ParticleSystem::All()) parts += ps->particleCount();
    StartKeyCount(parts);
    sources_.clear();
    transparent_.clear();
    ReserveFor(sources_, parts + 256);
    ReserveFor(transparent_, parts + 256);
    ReserveFor(runs_, parts + 256);
    for (std::size_t v = 0; v < view.visible.size(); ++v) {
        if (v + 8 < view.visible.size()) __builtin_prefetch(view.visible[v + 8].renderer);
        const Seen& seen = view.visible[v];
        const MeshRenderer& r = *seen.renderer;
        if (!Drawable(r)) continue;
        for (std::size_t i = 0; i < r.materials.size(); ++i) {
            if (r.materials[i]) {
                CountSource(DrawSource{r.mesh.get(), r.materials[i].get(), static_cast<int>(i), &r, 0},
                            seen.centre);
            }
        }
    }
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (!Live(*ps) || ps->particleCount() == 0) continue;
        const Mesh& mesh = ps->mesh ? *ps->mesh : *ParticleSystem::DefaultMesh();
        const Material& material = ps->material ? *ps->material : *ParticleSystem::DefaultMaterial();
        for (const ParticleSystem::Particle& p : ps->particles()) {
            CountSource(DrawSource{&mesh, &material, 0, nullptr, 0}, p.position);
        }
    }
    if (sky) backend_->DrawSky(*RenderSettings::skybox);
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return DrawItem::FarFirst(a, b); });
    FindRuns(transparent_);
    for (const Run& run : runs_) {
        const DrawSource& first = sources_[transparent_[run.start].source];
        backend_->Count(*first.mesh, first.subMesh, *first.material, 1, run.end - run.start);
    }
}

void RenderSystem::CountSource(const DrawSource& source, const Vector3& centre) {
    if (source.material->transparent()) {
        AddSource(source, centre);
        return;
    }
    const std::uint64_t meshKey =
        (source.mesh->id() << 8) | static_cast<std::uint64_t>(source.subMesh & 0xFF);
    const bool first = FirstOfKey(DrawItem::Key(source.material->id(), meshKey));
    backend_->Count(*source.mesh, source.subMesh, *source.material, first ? 1 : 0, 1);
}

// The set is kept at most half full, so a probe ends soon; it grows only while the scene does.
void RenderSystem::StartKeyCount(std::size_t most) {
    if (countKeys_.size() < 2 * most || countKeys_.empty()) {
        std::size_t size = 1024;
        while (size < 2 * most) size *= 2;
        countKeys_.assign(size, 0);
        countMarks_.assign(size, 0);
        countMark_ = 0;
    }
    if (++countMark_ == 0) {
        std::fill(countMarks_.begin(), countMarks_.end(), 0);
        countMark_ = 1;
    }
    countUsed_ = 0;
}

bool RenderSystem::FirstOfKey(std::uint64_t key) {
    const std::size_t mask = countKeys_.size() - 1;
    for (std::size_t i = KeySlot(key, mask);; i = (i + 1) & mask) {
        if (countMarks_[i] != countMark_) {
            countMarks_[i] = countMark_;
            countKeys_[i] = key;
            if (2 * ++countUsed_ > countKeys_.size()) GrowKeyCount();
            return true;
        }
        if (countKeys_[i] == key) return false;
    }
}

std::size_t RenderSystem::KeySlot(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}

// More keys in this count than the set was sized for: the ones met so far move to a set twice as big.
void RenderSystem::GrowKeyCount() {
    std::vector<std::uint64_t> keys(countKeys_.size() * 2, 0);
    std::vector<std::uint32_t> marks(countKeys_.size() * 2, 0);
    const std::size_t mask = keys.size() - 1;
    for (std::size_t i = 0; i < countKeys_.size(); ++i) {
        if (countMarks_[i] != countMark_) continue;
        std::size_t j = KeySlot(countKeys_[i], mask);
        while (marks[j] == countMark_) j = (j + 1) & mask;
        marks[j] = countMark_;
        keys[j] = countKeys_[i];
    }
    countKeys_.swap(keys);
    countMarks_.swap(marks);
}

void RenderSystem::DrawCanvasLayer() {
    for (std::size_t i = 0; i < painters_.size(); ++i) painters_[i].painter->Paint(canvas_);
    backend_->DrawCanvas(canvas_.vertices(), canvas_.batches());
    // Emptied only after the backend has read the vertices, so the next frame starts with a blank
    // canvas.
    canvas_.Clear();
}

void RenderSystem::UpdateStats() {
    stats_.drawCalls = backend_->drawCalls();
    stats_.triangles = backend_->triangles();
    stats_.instances = backend_->instances();
    // The maxima cover the life of this system: frames of 40 and then 25 draw calls leave
    // drawCalls at 25 and drawCallsMax at 40.
    stats_.drawCallsMax = std::max(stats_.drawCallsMax, stats_.drawCalls);
    stats_.trianglesMax = std::max(stats_.trianglesMax, stats_.triangles);
    ++stats_.frames;
}

}  // namespace lanehop
