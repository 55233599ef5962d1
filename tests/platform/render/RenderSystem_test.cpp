/*
 * Drives whole frames through the render system and checks what comes out: visibility callbacks,
 * draw statistics, the order of draw calls, and the camera's screen mapping. Tests build a scene
 * with the fixture's helpers, run frames, then read the probes, the system's stats or a
 * RecordingBackend that logs the calls it receives. Scene changes show up in visibility and stats
 * only once another frame has run, so each check follows a call that runs one. Backends are handed
 * over to the system, and the helpers return references to objects that the world or the system
 * keeps.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/null/NullRenderBackend.h"
#include "support/RenderFixture.h"

namespace lanehop::test {
namespace {

// Counts the visibility callbacks its object receives.
struct VisibilityProbe : Component {
    // Counts changes, not frames: an object that stays in view for three frames leaves this at 1.
    int becameVisible = 0;
    int becameInvisible = 0;
    void OnBecameVisible() override { ++becameVisible; }
    void OnBecameInvisible() override { ++becameInvisible; }
};

// The culling fix: a wide view while culling, the normal one while drawing.
struct CullFixer : Component {
    float originalValue = 0.0f;
    // Stays 0 until OnPreRender has run, so a test can tell that the hook was reached.
    float fovSeenAtRender = 0.0f;
    // Start has to run before the first OnPreCull; otherwise the widened angle, or the initial 0,
    // would be what OnPreRender puts back.
    void Start() override { originalValue = GetComponent<Camera>()->fieldOfView; }
    // Just under 180 degrees, where the tangent of the half angle used by a perspective projection
    // has no finite value.
    void OnPreCull() override { GetComponent<Camera>()->fieldOfView = 179.0f; }
    void OnPreRender() override {
        GetComponent<Camera>()->fieldOfView = originalValue;
        fovSeenAtRender = originalValue;
    }
};

// Writes down what it is asked to draw, in order: the sky as "sky", an instanced call as its
// material's name and the depth of each instance.
class RecordingBackend final : public RenderBackend {
public:
    // One logged draw. The instance data is copied out because the span passed to the backend does
    // not own it; depths and models run in the same order.
    struct Call {
        std::string what;
        std::vector<float> depths;
        std::vector<Matrix4x4> models;
    };
    std::vector<Call> calls;
    const char* name() const override { return "recording"; }

protected:
    // The log is emptied as a frame begins, so after several frames it holds the last one only.
    void OnBeginFrame(int, int) override { calls.clear(); }
    void OnBeginCamera(const CameraState&, const SceneLighting&) override {}
    void OnDrawSky(const Material&) override { calls.push_back(Call{"sky", {}, {}}); }
    void OnDrawInstanced(const Mesh&, int, const Material& material,
                         std::span<const InstanceData> items) override {
        Call call{material.name, {}, {}};
        for (const InstanceData& item : items) {
            // Column 3 of a glm matrix is the translation, so this is the world z of the instance,
            // not its distance from the camera. The two agree only for a camera at the origin
            // looking along +z.
            call.depths.push_back(item.model[3].z);
            call.models.push_back(item.model);
        }
        calls.push_back(call);
    }
    void OnDrawCanvas(std::span<const CanvasVertex>, std::span<const CanvasBatch>) override {}
    void OnEndFrame() override {}
};

class RenderSystemTest : public RenderFixture {
protected:
    // Each camera made here carries the MainCamera tag and so can be picked by Camera::main().
    // Clearing to a solid colour keeps the sky out of the draw counts; tests that want it switch
    // clearFlags to Skybox.
    static Camera& MakeCamera(const char* name, const Vector3& position, const Vector3& euler = Vector3(0)) {
        GameObject* go = GameObject::Create(name);
        go->tag = "MainCamera";
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        Camera& cam = go->AddComponent<Camera>();
        cam.clearFlags = Camera::ClearFlags::SolidColor;
        return cam;
    }
    // Passing the same mesh and material pointers again is what lets renderers share a draw call.
    static MeshRenderer& MakeRenderer(const std::shared_ptr<Mesh>& mesh,
                                      const std::shared_ptr<Material>& material, const Vector3& position) {
        GameObject* go = GameObject::Create("Thing");
        go->transform().SetPosition(position);
        return go->AddComponent<MeshRenderer>(mesh, material);
    }

    // Makes a new material at each call. Two with the same name are still different materials and
    // do not batch together; the name is only what RecordingBackend logs.
    static std::shared_ptr<Material> Named(const char* name, bool transparent = false) {
        auto m = std::make_shared<Material>(Colors::white);
        m->name = name;
        m->SetTransparent(transparent);
        return m;
    }
    RecordingBackend& Record() {
        auto backend = std::make_unique<RecordingBackend>();
        // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
        // object where it is, so the reference holds until the system's backend is replaced.
        RecordingBackend& r = *backend;
        system->SetBackend(std::move(backend));
        return r;
    }
    static bool Listed(const MeshRenderer& r) {
        const auto& enabled = MeshRenderer::Enabled();
        // Compares addresses, so it finds this very renderer and not one that merely looks the
        // same.
        return std::find(enabled.begin(), enabled.end(), &r) != enabled.end();
    }

    // Shared by the renderers of one test; googletest builds a new fixture for each test, so
    // nothing carries over. A box has 12 triangles, which the statistics checks count on.
    std::shared_ptr<Mesh> cube = Mesh::Box(Vector3(1.0f));
    std::shared_ptr<Material> material = std::make_shared<Material>(Colors::white);
};

TEST_F(RenderSystemTest, EnteringAndLeavingTheViewCallsBackOnceEach) {
    MakeCamera("Main Camera", Vector3(0));
    MeshRenderer& r = MakeRenderer(cube, material, Vector3(0, 0, -20));  // behind the camera
    auto& probe = r.gameObject().AddComponent<VisibilityProbe>();
    Frames(3);
    EXPECT_EQ(probe.becameVisible, 0);
    EXPECT_FALSE(r.isVisible());
    r.transform().SetPosition(Vector3(0, 0, 20));
    // Three frames rather than one, so that a callback repeated while the object stays in view
    // would push the count past 1.
    Frames(3);
    EXPECT_EQ(probe.becameVisible, 1);
    EXPECT_TRUE(r.isVisible());
    r.transform().SetPosition(Vector3(0, 0, -20));
    Frames(3);
    EXPECT_EQ(probe.becameVisible, 1);
    EXPECT_EQ(probe.becameInvisible, 1);
    EXPECT_FALSE(r.isVisible());
}

TEST_F(RenderSystemTest, InvisibleOnlyAfterLeavingEveryCamera) {
    MakeCamera("Forward", Vector3(0));
    MakeCamera("Backward", Vector3(0), Vector3(0, 180, 0));
    MeshRenderer& r = MakeRenderer(cube, material, Vector3(0, 0, 20));
    auto& probe = r.gameObject().AddComponent<VisibilityProbe>();
    Frames(1);
    ASSERT_EQ(probe.becameVisible, 1);
    // The move happens between two frames, so the object is never out of both views when a frame
    // looks. Visibility is the union over the cameras: tracking it per camera would give a false
    // leave and enter here.
    r.transform().SetPosition(Vector3(0, 0, -20));  // from the first camera's view into the second's
    Frames(2);
    EXPECT_EQ(probe.becameVisible, 1);
    EXPECT_EQ(probe.becameInvisible, 0);
    r.transform().SetPosition(Vector3(500, 0, 0));  // beside both
    Frames(2);
    EXPECT_EQ(probe.becameInvisible, 1);
}

TEST_F(RenderSystemTest, DisablingOrDeactivatingAVisibleRendererMakesItInvisible) {
    MakeCamera("Main Camera", Vector3(0));
    MeshRenderer& r = MakeRenderer(cube, material, Vector3(0, 0, 10));
    auto& probe = r.gameObject().AddComponent<VisibilityProbe>();
    Frames(1);
    r.setEnabled(false);
    Frames(1);
    EXPECT_EQ(probe.becameInvisible, 1);
    r.setEnabled(true);
    Frames(1);
    // Coming back counts as a new entry, so the total is 2: one for the first frame and one for
    // the return. Deactivating the object then has to report the exit just as disabling the
    // component did.
    EXPECT_EQ(probe.becameVisible, 2);
    r.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(probe.becameInvisible, 2);
}

TEST_F(RenderSystemTest, PreCullHookWideningTheViewKeepsAnObjectAtTheSideVisible) {
    Camera& cam = MakeCamera("Main Camera", Vector3(0));
    // 10 ahead and 12 aside: outside a 60 degree view in portrait, inside a 179 degree one.
    MeshRenderer& r = MakeRenderer(cube, material, Vector3(12, 0, 10));
    // At depth 10 a 60 degree opening reaches 10 × tan 30°, about 5.8 units from the axis, while
    // the cube begins at x = 11.5. At 179 degrees the reach is over 1000 units.
    auto& probe = r.gameObject().AddComponent<VisibilityProbe>();
    Frames(1);
    EXPECT_FALSE(r.isVisible()) << "without the fix the side object is culled";
    auto& fixer = cam.gameObject().AddComponent<CullFixer>();
    Frames(2);
    EXPECT_TRUE(r.isVisible());
    // The widened view must hold in both frames: if one of them culled with the narrow view, the
    // object would leave and the count or the flag would show it.
    EXPECT_EQ(probe.becameVisible, 1);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 60.0f) << "drawing and game code see the normal view";
    EXPECT_FLOAT_EQ(fixer.fovSeenAtRender, 60.0f);
}

TEST_F(RenderSystemTest, CallbacksReachEveryComponentOfTheObjectAndSurviveDestroyingInTheHandler) {
    MakeCamera("Main Camera", Vector3(0));
    MeshRenderer& r = MakeRenderer(cube, material, Vector3(0, 0, 10));
    // Counts outside the components, which are freed with their object at the end of the frame.
    struct Counter : Component {
        // Must be set before a frame runs, because the callback writes through it without a check.
        int* seen = nullptr;
        void OnBecameVisible() override { ++*seen; }
    };
    struct DestroyWhenSeen : Component {
        // Destroys the object while its components are still being called. Destruction waits for
        // the end of the frame, so the components after this one are still alive to be told.
        void OnBecameVisible() override { Object::Destroy(&gameObject()); }
    };
    // One counter is added on each side of the destroying component. The second reaching 1 shows
    // that the round of callbacks went on after Destroy, and neither passing 1 shows that the
    // second frame did not call again.
    int before = 0, after = 0;
    r.gameObject().AddComponent<Counter>().seen = &before;
    r.gameObject().AddComponent<DestroyWhenSeen>();
    r.gameObject().AddComponent<Counter>().seen = &after;
    Frames(2);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(MeshRenderer::All().empty()) << "the destroyed renderer left the registry";
}

TEST_F(RenderSystemTest, RenderersSharingMeshAndMaterialDrawInOneCall) {
    MakeCamera("Main Camera", Vector3(0, 0, -10));
    // A grid of 10 columns by 5 rows: the integer division i / 10 gives the row, so x runs from -5
    // to 4 and y from -2 to 2. At 30 units from the camera the whole grid is in view, so culling
    // removes no instance.
    for (int i = 0; i < 50; ++i) MakeRenderer(cube, material, Vector3((i % 10) - 5.0f, (i / 10) - 2.0f, 20));
    Frames(1);
    EXPECT_EQ(system->stats().drawCalls, 1);
    EXPECT_EQ(system->stats().instances, 50);
    EXPECT_EQ(system->stats().triangles, 50 * 12);
}

TEST_F(RenderSystemTest, DifferentMaterialsOrMeshesDrawSeparately) {
    MakeCamera("Main Camera", Vector3(0, 0, -10));
    auto red = std::make_shared<Material>(Colors::red);
    auto glass = std::make_shared<Material>(Colors::white);
    glass->SetTransparent(true);
    auto sphere = Mesh::Sphere(0.5f, 1);
    const struct {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    } kinds[] = {{cube, material}, {cube, red}, {sphere, material}, {cube, glass}};
    // Kinds are interleaved as they are made, so equal ones are not neighbours in creation order
    // and the system has to bring them together. Four kinds over three rounds make 12 instances in
    // 4 calls.
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 4; ++k)
            MakeRenderer(kinds[k].mesh, kinds[k].material, Vector3(k - 2.0f, round, 20));
    }
    Frames(1);
    EXPECT_EQ(system->stats().drawCalls, 4);
    EXPECT_EQ(system->stats().instances, 12);
    EXPECT_EQ(system->stats().drawCallsMax, 4);
}

TEST_F(RenderSystemTest, SkyAndParticlesAndCanvasAreCounted) {
    Camera& cam = MakeCamera("Main Camera", Vector3(0));
    cam.clearFlags = Camera::ClearFlags::Skybox;
    RenderSettings::skybox = Material::Sky(Colors::blue, Colors::white, Colors::green);
    auto& ps = GameObject::Create("Sparkle")->AddComponent<ParticleSystem>(32);
    ps.transform().SetPosition(Vector3(0, 0, 5));
    ps.ApplyPreset(ParticlePreset::CoinSparkle);
    ps.Play();
    system->canvas().FillRect(ScreenRect{0, 0, 10, 10}, Colors::red);
    Frames(1);
    // Sky, one call for every particle, one canvas batch.
    EXPECT_EQ(system->stats().drawCalls, 3);
    // Only the particles count as instances here; the sky and the canvas add a draw call each but
    // no instance.
    EXPECT_EQ(system->stats().instances, ps.particleCount());
    Frames(60);
    EXPECT_EQ(ps.particleCount(), 0) << "sparks die after their lifetime";
    EXPECT_FALSE(ps.isPlaying());
    // The sky alone is left. The rectangle was queued for one frame and is not drawn again, while
    // drawCallsMax still remembers the peak of 3.
    EXPECT_EQ(system->stats().drawCalls, 1);
    EXPECT_EQ(system->stats().drawCallsMax, 3);
}

// Headless, pictures are taken in as a GPU backend takes them: one that does not keep its pixels loses
// them once drawn, on the canvas or on a mesh; the others, and every picture of a null backend that
// keeps uploads (the tests'), keep theirs. The glyph atlas keeps pixels only for a backend that reads
// them.
TEST_F(RenderSystemTest, ANullBackendThatReleasesUploadsFreesOnlyPicturesThatDoNotKeepTheirPixels) {
    using Uploads = NullRenderBackend::Uploads;
    // Pixels survive if the texture asks to keep them or the backend keeps uploads. The pairing of
    // a keeping backend with keepPixels set is not listed.
    const struct {
        Uploads uploads;
        bool keep;
        bool kept;
    } cases[] = {
        {Uploads::Released, false, false},
        {Uploads::Released, true, true},
        {Uploads::Kept, false, true},
    };
    for (const auto& c : cases) {
        system->SetBackend(std::make_unique<NullRenderBackend>(c.uploads));
        MakeCamera("Main Camera", Vector3(0));
        auto onCanvas = std::make_shared<Texture>(4, 4, Colors::red);
        auto onMesh = std::make_shared<Texture>(4, 4, Colors::green);
        // Takes no part in the frame, which separates freeing on use from freeing whatever exists.
        auto unused = std::make_shared<Texture>(4, 4, Colors::blue);
        for (Texture* t : {onCanvas.get(), onMesh.get(), unused.get()}) t->keepPixels = c.keep;
        auto coat = std::make_shared<Material>(Colors::white);
        coat->mainTexture = onMesh;
        MakeRenderer(cube, coat, Vector3(0, 0, 5));
        system->canvas().DrawTexture(ScreenRect{0, 0, 10, 10}, *onCanvas);
        Frames(1);
        EXPECT_EQ(onCanvas->hasPixels(), c.kept) << c.keep;
        EXPECT_EQ(onMesh->hasPixels(), c.kept) << c.keep;
        EXPECT_TRUE(unused->hasPixels()) << "never drawn";
        EXPECT_EQ(onCanvas->width(), 4);
        // Size outlives the pixels: the width is still 4, while reading a freed texture gives
        // clear instead of its colour.
        EXPECT_EQ(onCanvas->GetPixel(1, 1), c.kept ? Colors::red : Colors::clear);
        EXPECT_EQ(system->canvas().atlasTexture().hasPixels(), c.uploads == Uploads::Kept)
            << "a backend that never reads pixels leaves the glyph atlas without them";
        // Clears the camera and the renderer, so the next case draws only its own scene.
        World::DestroyAll();
    }
}

TEST_F(RenderSystemTest, ABackendThatDrawsNothingIsCountedAsADrawingOneWouldBe) {
    Camera& cam = MakeCamera("Main Camera", Vector3(0));
    cam.clearFlags = Camera::ClearFlags::Skybox;
    RenderSettings::skybox = Material::Sky(Colors::blue, Colors::white, Colors::green);
    const auto red = Named("red"), blue = Named("blue");
    const auto glassA = Named("glassA", true), glassB = Named("glassB", true);
    auto sphere = Mesh::Sphere(0.5f, 1);
    for (int i = 0; i < 12; ++i) {
        const float z = 10.0f + 3.0f * static_cast<float>(i);
        MakeRenderer(i % 3 ? cube : sphere, i % 2 ? red : blue, Vector3(-1, 0, z));
        // See-through ones alternate with distance, so their calls split.
        MakeRenderer(cube, i % 2 ? glassA : glassB, Vector3(1, 0, z));
    }
    // Renderers with a material for each face: far more keys than renderers, more than the counting
    // set is first made for.
    auto faces = Mesh::Box(Vector3(0.2f));
    // Each sub-mesh is a first index and a count. A box face is two triangles, so face f covers
    // the 6 indices from 6 × f, and the six together cover the box's 36.
    for (int f = 0; f < 6; ++f)
        faces->subMeshes.push_back(Mesh::SubMesh{static_cast<std::uint32_t>(6 * f), 6});
    for (int i = 0; i < 300; ++i) {
        MeshRenderer& r =
            MakeRenderer(faces, Named("face"), Vector3(0.3f * (i % 20) - 3.0f, 0.3f * (i / 20) - 2.0f, 30));
        // Drops the material given at creation and puts six new ones in its place. No two
        // renderers share a material, so nothing can merge: 300 × 6 = 1800 separate calls.
        r.materials.clear();
        for (int f = 0; f < 6; ++f) r.materials.push_back(Named("face"));
    }
    auto& ps = GameObject::Create("Sparkle")->AddComponent<ParticleSystem>(32);
    ps.transform().SetPosition(Vector3(0, 0, 5));
    ps.ApplyPreset(ParticlePreset::CoinSparkle);
    ps.Play();
    // Repeated over several frames because the particles live on and the counts have to agree each
    // time, not just for the first state of the scene.
    for (const int frame : {1, 2, 3}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Record();
        Frames(1);
        // A copy, because the counting frame below overwrites the system's stats.
        const RenderStats drawn = system->stats();
        // A null backend pointer leaves the system with one that draws nothing. The time step of 0
        // in the next call matters: particles that moved or died between the two frames would make
        // the counts differ.
        system->SetBackend(nullptr);
        GameLoop::RunFrame(0.0);  // the same scene, counted
        // The boxes with six materials give 1800 calls by themselves, so passing this takes all of
        // them unmerged plus the rest of the scene. It keeps the comparison from holding on a
        // nearly empty frame.
        EXPECT_GT(drawn.drawCalls, 1800);
        EXPECT_EQ(system->stats().drawCalls, drawn.drawCalls);
        EXPECT_EQ(system->stats().instances, drawn.instances);
        EXPECT_EQ(system->stats().triangles, drawn.triangles);
    }
}

// A spinning renderer is drawn turned by its rate times the game time, about its own up axis, while
// its transform stays as it is; its box holds it at every angle.
TEST_F(RenderSystemTest, ASpinningRendererTurnsAsDrawnAndItsTransformStays) {
    MakeCamera("Main Camera", Vector3(0));
    auto plank = Mesh::Box(Vector3(3.0f, 1.0f, 0.5f));
    MeshRenderer& r = MakeRenderer(plank, material, Vector3(0, 0, 20));
    // With the scale the plank's half sizes are 3, 1 and 0.5.
    r.transform().SetLocalScale(Vector3(2.0f));
    r.spinDegreesPerSecond = 90.0f;
    RecordingBackend& backend = Record();
    // Version and box are both taken before the frames run, so the checks compare against the
    // state before the spin.
    const std::uint32_t version = r.transform().version();
    const Bounds box = r.bounds();
    Frames(30);  // one second of game time
    ASSERT_EQ(backend.calls.size(), 1u);
    const Matrix4x4& model = backend.calls[0].models.at(0);
    // The angle comes from the game clock, not from a count of frames since the renderer was made.
    const float turned = static_cast<float>(Time::timeAsDouble) * 90.0f;
    // The turn is multiplied on the right, so it acts in the object's own space before scale and
    // position. On the left it would swing the plank round the world origin.
    const Matrix4x4 expected = r.transform().localToWorldMatrix() *
                               glm::rotate(Matrix4x4(1.0f), glm::radians(turned), Vector3(0, 1, 0));
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(model[c][k], expected[c][k], 1e-4f);
    }
    // After one second at 90 degrees a second the x axis (1, 0, 0) points to (0, 0, -1), and the
    // scale of 2 makes that -2.
    EXPECT_NEAR(model[0].z, -2.0f, 1e-3f) << "a quarter turn sends the x axis to -z";
    EXPECT_EQ(r.transform().version(), version);
    // Turning about y, a corner sweeps a circle of radius √(3² + 0.5²), about 3.04, so a box
    // fitted to the plank at rest, with extents 3 and 0.5, would let corners out in both x and z.
    for (float degrees = 0.0f; degrees < 360.0f; degrees += 7.5f) {
        const Matrix4x4 m = r.transform().localToWorldMatrix() *
                            glm::rotate(Matrix4x4(1.0f), glm::radians(degrees), Vector3(0, 1, 0));
        for (const MeshVertex& v : plank->vertices) {
            const Vector3 p(m * Vector4(v.position, 1.0f));
            for (int a = 0; a < 3; ++a) {
                EXPECT_LE(std::abs(p[a] - box.center[a]), box.extents[a] + 1e-4f) << degrees;
            }
        }
    }
}

TEST_F(RenderSystemTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* other = GameObject::Create("Other");
    // Made first and enabled but without the tag, so picking by creation order alone would return
    // this one. It is still there at the end, when main() is null again.
    other->AddComponent<Camera>();
    Camera& first = MakeCamera("First", Vector3(0));
    Camera& second = MakeCamera("Second", Vector3(0));
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    Object::Destroy(&second.gameObject());
    // The destroyed object goes at the end of a frame, so one has to run before the lookup.
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderSystemTest, ScreenPointsAndRaysAgreeAndAreNotMirrored) {
    Camera& cam = MakeCamera("Main Camera", Vector3(0, 3.8f, 0), Vector3(20, 0, 0));
    const Vector3 ahead = cam.transform().position() + cam.transform().forward() * 10.0f;
    const Vector3 centre = cam.WorldToScreenPoint(ahead);
    // Half of a 540 by 960 screen. The z of a screen point is the distance along the view
    // direction, hence 10 below.
    EXPECT_NEAR(centre.x, 270.0f, 0.01f);
    EXPECT_NEAR(centre.y, 480.0f, 0.01f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-3f);
    // The round trip below would also hold if both functions mirrored x, so the direction is
    // checked on its own.
    EXPECT_GT(cam.WorldToScreenPoint(ahead + Vector3(1, 0, 0)).x, centre.x) << "+x is to the right";
    for (const Vector3 screen : {Vector3(270, 480, 0), Vector3(10, 900, 0), Vector3(500, 40, 0)}) {
        const Ray ray = cam.ScreenPointToRay(screen);
        // The distance along the ray is arbitrary: each point ahead on it projects to the same
        // pixel.
        const Vector3 back = cam.WorldToScreenPoint(ray.GetPoint(25.0f));
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
    }
}

}  // namespace
}  // namespace lanehop::test

namespace lanehop::test {
namespace {

// Opaque calls go nearest first, each call's instances nearest first, one call per mesh and material;
// the sky follows them; see-through things come last, farthest first, even across materials.
TEST_F(RenderSystemTest, OpaqueNearestFirstThenTheSkyThenSeeThroughFarthestFirst) {
    Camera& cam = MakeCamera("Main Camera", Vector3(0));
    cam.clearFlags = Camera::ClearFlags::Skybox;
    RenderSettings::skybox = Material::Sky(Colors::blue, Colors::white, Colors::green);
    RecordingBackend& recorded = Record();
    const auto far = Named("far"), near = Named("near"), middle = Named("middle");
    const auto glassA = Named("glassA", true), glassB = Named("glassB", true);
    // Depths are added out of order, and the farthest group is made first, so creation order
    // cannot pass for sorting.
    for (float z : {40.0f, 30.0f, 50.0f}) MakeRenderer(cube, far, Vector3(0, 0, z));
    for (float z : {12.0f, 8.0f}) MakeRenderer(cube, near, Vector3(0, 0, z));
    MakeRenderer(cube, middle, Vector3(0, 0, 20));
    MakeRenderer(cube, glassA, Vector3(0, 0, 15));
    MakeRenderer(cube, glassB, Vector3(0, 0, 25));
    MakeRenderer(cube, glassA, Vector3(0, 0, 35));
    Frames(1);
    // Opaque groups rank by their nearest instance: 8, 20, then 30. The two glassA cubes, at 35
    // and 15, lie on either side of glassB at 25, so blending from back to front splits them into
    // two calls.
    const struct {
        const char* what;
        std::vector<float> depths;
    } expected[] = {
        {"near", {8, 12}}, {"middle", {20}}, {"far", {30, 40, 50}}, {"sky", {}},
        {"glassA", {35}},  {"glassB", {25}}, {"glassA", {15}},
    };
    // Stops the test on a length mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(recorded.calls.size(), std::size(expected));
    for (std::size_t i = 0; i < recorded.calls.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i));
        EXPECT_EQ(recorded.calls[i].what, expected[i].what);
        EXPECT_EQ(recorded.calls[i].depths, expected[i].depths);
    }
    // The camera turns round: the order follows it.
    cam.transform().SetPosition(Vector3(0, 0, 60));
    // From z = 60 looking along -z, the cube at 50 is 10 away and the one at 30 is 30 away. The
    // logged values are world z, so nearest first now reads 50, 40, 30.
    cam.transform().SetEulerAngles(Vector3(0, 180, 0));
    Frames(1);
    ASSERT_GE(recorded.calls.size(), 1u);
    EXPECT_EQ(recorded.calls[0].what, "far");
    EXPECT_EQ(recorded.calls[0].depths, (std::vector<float>{50, 40, 30}));
}

// Only enabled renderers on active objects are walked each frame; every way of switching one off or
// on keeps the list right.
TEST_F(RenderSystemTest, TheWalkedListFollowsEnablingActivationReparentingAndDestroying) {
    MakeCamera("Main Camera", Vector3(0));
    MeshRenderer& r = MakeRenderer(cube, material, Vector3(0, 0, 10));
    GameObject* parent = GameObject::Create("Parent");
    auto& probe = r.gameObject().AddComponent<VisibilityProbe>();
    Frames(1);
    ASSERT_TRUE(Listed(r));
    // Steps build on each other: each starts from the state the one before left, so they must stay
    // in this order. The lambdas act on the renderer and parent above by reference.
    const struct {
        const char* name;
        std::function<void()> change;
        bool listed;
        bool visible;
    } steps[] = {
        {"disabled", [&] { r.setEnabled(false); }, false, false},
        {"enabled again", [&] { r.setEnabled(true); }, true, true},
        {"object deactivated", [&] { r.gameObject().SetActive(false); }, false, false},
        {"object active again", [&] { r.gameObject().SetActive(true); }, true, true},
        {"under an inactive parent",
         [&] {
             // The parent is switched off before the renderer moves under it, so it is the
             // reparenting alone that has to take the renderer off the list.
             parent->SetActive(false);
             r.transform().SetParent(&parent->transform());
         },
         false, false},
        {"the parent active again", [&] { parent->SetActive(true); }, true, true},
        {"off and on within a frame",
         [&] {
             // The list has to be right at once, yet visibility is judged only when a frame runs,
             // so this pair sends no callback.
             r.setEnabled(false);
             r.setEnabled(true);
         },
         true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Checked before a frame has run: the list follows the change itself, while isVisible
        // needs the frame below.
        EXPECT_EQ(Listed(r), step.listed);
        Frames(1);
        EXPECT_EQ(r.isVisible(), step.visible);
    }
    // Four entries: the first frame and the returns from disabling, deactivating and the inactive
    // parent. A fifth would mean the off and on step was reported.
    EXPECT_EQ(probe.becameVisible, 4) << "seen again after each of the three ways off";
    EXPECT_EQ(probe.becameInvisible, 3);
    // The renderer's object is still a child of parent, so destroying the parent takes it along,
    // and both registries must let it go.
    Object::Destroy(parent);
    Frames(1);
    EXPECT_TRUE(MeshRenderer::Enabled().empty()) << "a destroyed renderer is walked no more";
    EXPECT_TRUE(MeshRenderer::All().empty());
}

}  // namespace
}  // namespace lanehop::test
