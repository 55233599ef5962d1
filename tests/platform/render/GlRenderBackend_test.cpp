/*
 * Renders small scenes through a real GL context and judges the backend by the pixels read back
 * and by its draw statistics. A test places a camera and objects through the fixture, or queues
 * canvas shapes directly or from a painter, then runs one or more frames and captures the result.
 * Order matters: shapes must be queued and painters added before the frame runs, and the capture
 * and statistics describe the frame drawn last. Canvas and screen coordinates count from the
 * bottom while captured rows count from the top, so the checks convert between them.
 */
#include "platform/render/gl/GlRenderBackend.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/GlContext.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

// Both the window size given to the fixture and the row stride used to index a capture, so the two
// uses have to stay equal.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Runs where a display or SDL's offscreen driver gives a GL context; skips elsewhere.
class GlRenderTest : public GlTestFixture {
protected:
    GlRenderTest() : GlTestFixture(kWidth, kHeight) {}

    // Zero angles look along positive z, so a camera at z = -5 sees an object at the origin in the
    // middle of the picture. The solid black background is what the tests compare uncovered pixels
    // with; a test wanting a sky or another colour changes the returned camera before its first
    // frame.
    Camera& MakeCamera(const Vector3& position, const Vector3& euler) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        Camera& cam = go->AddComponent<Camera>();
        cam.clearFlags = Camera::ClearFlags::SolidColor;
        cam.backgroundColor = Colors::black;
        return cam;
    }
    // Makes a new object on every call but only shares the mesh and material passed in. Repeated
    // calls with the same pair can therefore be drawn together, which the showcase's draw call
    // limit relies on. The returned renderer lets the caller go on to turn the object.
    MeshRenderer& Place(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                        const Vector3& position, const char* name = "Thing") {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        return go->AddComponent<MeshRenderer>(mesh, material);
    }
    std::vector<std::uint8_t> Capture() { return ReadFrame(); }
    // The row is counted from the top and there is no bounds check, so the point must lie inside
    // the window. Pixel (135, 240) starts at byte (240 * 270 + 135) * 4 = 259740. Alpha is set to
    // 1 whatever was read, so that a result can be compared directly with the opaque named
    // colours.
    static Color PixelAt(const std::vector<std::uint8_t>& rgba, int x, int yFromTop) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * kWidth + x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f);
    }
};

TEST_F(GlRenderTest, CubeInFrontOfTheCameraCoversTheCentrePixel) {
    MakeCamera(Vector3(0, 0, -5), Vector3(0));
    Place(Mesh::Box(Vector3(2.0f)), std::make_shared<Material>(Colors::FromHex(0x40C040)), Vector3(0));
    Frames(1);
    const auto rgba = Capture();
    const Color centre = PixelAt(rgba, kWidth / 2, kHeight / 2);
    // The material's green is 0xC0, about 0.75 before lighting. The low limit leaves room for
    // shading and still tells the cube from black.
    EXPECT_GT(centre.g, 0.2f) << "the lit cube, not the black clear colour";
    EXPECT_EQ(PixelAt(rgba, 2, 2), Colors::black);
    // Clearing to a solid colour does not count as a draw, so the cube alone makes the one call.
    // Its six faces of two triangles give the 12.
    EXPECT_EQ(system->stats().drawCalls, 1);
    EXPECT_EQ(system->stats().triangles, 12);
}

TEST_F(GlRenderTest, AClippedCanvasBatchDrawsOnlyInsideItsClip) {
    MakeCamera(Vector3(0, 0, -5), Vector3(0));
    struct Clipped : CanvasPainter {
        void Paint(Canvas2D& c) override {
            // The clip covers x from 40 to 99 and y from 100 to 179: the far edges, 40 + 60 and
            // 100 + 80, are already outside. The white fill spans the whole canvas, so any white
            // beyond those limits can only come from a clip that failed.
            c.PushClip(ScreenRect{40, 100, 60, 80});
            c.FillRect(ScreenRect{0, 0, kWidth, kHeight}, Colors::white);
            c.PopClip();
            c.FillRect(ScreenRect{200, 10, 20, 20}, Colors::red);  // after the pop: no clip
        }
    } painter;
    // The painter is a local object registered by address, so it has to be removed before the test
    // returns. The removal comes before the checks for that reason.
    system->AddPainter(&painter);
    Frames(1);
    const auto rgba = Capture();
    system->RemovePainter(&painter);
    // Rows from the top: canvas y = kHeight - 1 - row.
    const auto at = [&](int x, int y) { return PixelAt(rgba, x, kHeight - 1 - y); };
    EXPECT_EQ(at(40, 100), Colors::white) << "the clip's first pixel";
    EXPECT_EQ(at(99, 179), Colors::white) << "its last one";
    // These four points each lie one pixel beyond a different edge of the clip: left, right,
    // bottom and top.
    EXPECT_EQ(at(39, 120), Colors::black);
    EXPECT_EQ(at(100, 120), Colors::black);
    EXPECT_EQ(at(60, 99), Colors::black);
    EXPECT_EQ(at(60, 180), Colors::black);
    EXPECT_EQ(at(210, 20), Colors::red) << "the scissor is off again for unclipped batches";
}

// Plain shapes skip the texture lookup but share the glyphs' batch: the stretches must still draw in
// the order of the calls, and both kinds must look as they would through the textured shader.
TEST_F(GlRenderTest, PlainShapesAndTexturedQuadsOfOneBatchDrawInCallOrder) {
    MakeCamera(Vector3(0, 0, -5), Vector3(0));
    struct Layers : CanvasPainter {
        void Paint(Canvas2D& c) override {
            const Texture& atlas = c.atlasTexture();
            // The centre of the atlas's white corner, where plain shapes sample too.
            const ScreenRect white{2.0f / atlas.width(), 2.0f / atlas.height(), 0.0f, 0.0f};
            // The five calls alternate between plain and textured and overlap in steps along the
            // diagonal: green covers 20 to 119, red 60 to 159 and the half white 100 to 199 on
            // both axes. Drawing all of one kind first would change the colour at one of the
            // points sampled below.
            c.FillRect(ScreenRect{0, 0, kWidth, kHeight}, Colors::blue);
            c.DrawTexture(ScreenRect{20, 20, 100, 100}, atlas, Colors::green, white);
            c.FillRect(ScreenRect{60, 60, 100, 100}, Colors::red);
            c.DrawTexture(ScreenRect{100, 100, 100, 100}, atlas, Color(1, 1, 1, 0.5f), white);
            // A radius of 30 is half the side of 60, so the shape is a full circle round (210,
            // 330). The point (182, 302) is 28 away on both axes, about 39.6 from the centre, and
            // so falls outside it.
            c.FillRoundedRect(ScreenRect{180, 300, 60, 60}, 30, Colors::white);
        }
    } painter;
    system->AddPainter(&painter);
    Frames(1);
    const auto rgba = Capture();
    system->RemovePainter(&painter);
    ASSERT_EQ(system->canvas().batches().size(), 0u) << "cleared after drawing";
    const auto at = [&](int x, int y) { return PixelAt(rgba, x, kHeight - 1 - y); };
    EXPECT_EQ(at(5, 5), Colors::blue);
    EXPECT_EQ(at(40, 40), Colors::green) << "textured over plain";
    EXPECT_EQ(at(80, 80), Colors::red) << "plain over textured";
    const Color half = at(130, 130);
    // Blending at alpha 0.5 gives 0.5 * 1 + 0.5 * 1 = 1 for red and 0.5 * 1 + 0.5 * 0 = 0.5 for
    // green and blue. Half has no exact value in 8 bits (127 / 255 is 0.498, 128 / 255 is 0.502),
    // hence the tolerance.
    EXPECT_NEAR(half.r, 1.0f, 0.01f) << "half white over red";
    EXPECT_NEAR(half.g, 0.5f, 0.01f);
    EXPECT_NEAR(half.b, 0.5f, 0.01f);
    EXPECT_EQ(at(210, 330), Colors::white) << "the middle of the plain circle";
    EXPECT_EQ(at(182, 302), Colors::blue) << "its cut corner";
    // The count goes by batch: switching between the plain and the textured shader inside one does
    // not raise it.
    EXPECT_EQ(system->stats().drawCalls, 1) << "one batch: the atlas and no clip";
}

// The frame is cleared once, by its first camera: a camera that clears only depth draws over the ones
// before it, and a frame whose first camera clears only depth still starts black, not with the last
// frame's picture.
TEST_F(GlRenderTest, OnlyTheFirstCameraClearsTheColourAndAFrameStartsBlack) {
    Camera& back = MakeCamera(Vector3(0, 0, -5), Vector3(0));
    back.backgroundColor = Colors::red;
    Camera& front = MakeCamera(Vector3(0, 0, -5), Vector3(0));
    front.clearFlags = Camera::ClearFlags::Depth;
    // Puts this camera after the other one, which keeps its default depth. In the reverse order
    // the red clear would come second and wipe out what this one drew.
    front.depth = 1.0f;
    auto green = std::make_shared<Material>(Colors::green);
    // Without lighting the cube shows exactly the material's colour, so the checks can ask for
    // equality.
    green->unlit = true;
    Place(Mesh::Box(Vector3(1.0f)), green, Vector3(0));
    Frames(1);
    auto rgba = Capture();
    EXPECT_EQ(PixelAt(rgba, 2, 2), Colors::red) << "the depth-only camera keeps what the first one cleared";
    EXPECT_EQ(PixelAt(rgba, kWidth / 2, kHeight / 2), Colors::green);

    // Now neither camera clears the colour. The previous frame left red in the corner, so a frame
    // that merely kept the old contents would show it there.
    back.clearFlags = Camera::ClearFlags::Depth;
    Frames(1);
    rgba = Capture();
    EXPECT_EQ(PixelAt(rgba, 2, 2), Colors::black) << "no camera clears the colour: the frame starts black";
    EXPECT_EQ(PixelAt(rgba, kWidth / 2, kHeight / 2), Colors::green);

    back.gameObject().SetActive(false);
    front.gameObject().SetActive(false);
    // Queued straight on the canvas without a painter, which works for the next frame only, as the
    // queue is emptied once drawn.
    system->canvas().FillRect(ScreenRect{0, 0, 10, 10}, Colors::white);
    Frames(1);
    rgba = Capture();
    EXPECT_EQ(PixelAt(rgba, kWidth / 2, kHeight / 2), Colors::black) << "no camera at all";
    // Row kHeight - 3 is canvas y = 2, inside the 10 by 10 square in the bottom-left corner.
    EXPECT_EQ(PixelAt(rgba, 2, kHeight - 3), Colors::white) << "the canvas still draws";
}

TEST_F(GlRenderTest, PositiveXIsOnTheRightAndUpIsUp) {
    MakeCamera(Vector3(0, 0, -10), Vector3(0));
    auto cube = Mesh::Box(Vector3(1.5f));
    auto red = std::make_shared<Material>(Colors::red), blue = std::make_shared<Material>(Colors::blue);
    // Unlit, so that the channel checks against 0.9 do not depend on how a face is lit.
    red->unlit = blue->unlit = true;
    Place(cube, red, Vector3(2.5f, 0, 0));
    Place(cube, blue, Vector3(0, 3, 0));
    Frames(1);
    const auto rgba = Capture();
    MaybeSave(rgba, "axes.png");
    const Camera& cam = *Camera::main();
    // The same projected points are first compared with the middle of the window and then used to
    // look up pixels. This ties the camera's own arithmetic to what GL really drew: flipping only
    // one of the two would fail.
    const Vector3 right = cam.WorldToScreenPoint(Vector3(2.5f, 0, 0));
    const Vector3 up = cam.WorldToScreenPoint(Vector3(0, 3, 0));
    EXPECT_GT(right.x, kWidth / 2.0f);
    EXPECT_GT(up.y, kHeight / 2.0f);
    // Screen points count from the bottom; image rows from the top.
    EXPECT_GT(PixelAt(rgba, static_cast<int>(right.x), kHeight - 1 - static_cast<int>(right.y)).r, 0.9f);
    EXPECT_GT(PixelAt(rgba, static_cast<int>(up.x), kHeight - 1 - static_cast<int>(up.y)).b, 0.9f);
    // The mirror image of the red cube's position must be empty. A picture flipped left to right
    // would show red here.
    EXPECT_EQ(PixelAt(rgba, kWidth - 1 - static_cast<int>(right.x), kHeight - 1 - static_cast<int>(right.y)),
              Colors::black);
}

// Glyphs are kept one byte a pixel and read as white with that coverage: text takes its colour from
// the draw, and only its ink shows (no boxes round the letters).
TEST_F(GlRenderTest, TextDrawsInItsColourFromTheOneByteAtlas) {
    MakeCamera(Vector3(0, 0, -5), Vector3(0));
    struct Text : CanvasPainter {
        void Paint(Canvas2D& c) override {
            TextStyle style;
            style.size = 80.0f;
            style.color = Colors::red;
            c.DrawText("HH", Vector2(20.0f, 200.0f), style);
        }
    } painter;
    system->AddPainter(&painter);
    Frames(1);
    const auto rgba = Capture();
    system->RemovePainter(&painter);
    // Soft letter edges blend red with black and give darker reds without green or blue. They fit
    // neither count, so smoothing does not disturb the test, whereas a white glyph or a tinted box
    // would raise the second one.
    int red = 0, other = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color c = PixelAt(rgba, x, y);
            if (c.r > 0.9f && c.g < 0.1f && c.b < 0.1f) {
                ++red;
            } else if (c != Colors::black && (c.g > 0.1f || c.b > 0.1f)) {
                ++other;
            }
        }
    }
    EXPECT_GT(red, 200) << "the letters' ink in the text's colour";
    EXPECT_EQ(other, 0) << "no white or tinted pixels: coverage only";
    // 80 * 120 = 9600 pixels is about the area of a box round the two letters; their strokes must
    // cover less than that.
    EXPECT_LT(red, 80 * 120) << "not a filled box";
}

// A picture that does not keep its pixels gives them up once uploaded and goes on drawing from the GL
// copy; one that keeps them (the glyph atlas, which grows by copying) still has them.
TEST_F(GlRenderTest, APictureThatDoesNotKeepItsPixelsDrawsOnFromTheGlCopy) {
    MakeCamera(Vector3(0, 0, -5), Vector3(0));
    auto picture = std::make_shared<Texture>(8, 8, Colors::red);
    // Has to be set before the first frame, since the upload in that frame is when the pixels are
    // given up.
    picture->keepPixels = false;
    picture->mipmaps = false;
    struct Picture : CanvasPainter {
        const Texture* texture = nullptr;
        void Paint(Canvas2D& c) override {
            c.DrawTexture(ScreenRect{20, 20, 100, 100}, *texture, Colors::white, ScreenRect{0, 0, 1, 1});
        }
    } painter;
    // The painter holds a plain pointer, and the shared pointer in the test keeps the picture
    // alive through both frames.
    painter.texture = picture.get();
    system->AddPainter(&painter);
    Frames(1);
    EXPECT_FALSE(picture->hasPixels()) << "freed once uploaded";
    EXPECT_EQ(picture->width(), 8) << "the size stays";
    // The first frame could still draw from pixels in memory. This second one starts after they
    // are gone, and its picture is the one captured.
    Frames(1);
    const auto rgba = Capture();
    system->RemovePainter(&painter);
    EXPECT_EQ(PixelAt(rgba, 60, kHeight - 1 - 60), Colors::red) << "drawn from the GL copy";
    EXPECT_TRUE(system->canvas().atlasTexture().hasPixels());
}

// The same shaders on OpenGL ES 3.0 (Mesa checks the ES 3.00 rules with MESA_GLES_VERSION_OVERRIDE=3.0).
class GlesRenderTest : public GlRenderTest {
protected:
    // This choice of profile is the only difference from the parent fixture. Tests written for the
    // parent are not run again for a derived fixture, so whatever should be checked on ES needs
    // its own test here.
    bool PreferEs() const override { return true; }
};

TEST_F(GlesRenderTest, CubeInFrontOfTheCameraCoversTheCentrePixel) {
    MakeCamera(Vector3(0, 0, -5), Vector3(0));
    Place(Mesh::Box(Vector3(2.0f)), std::make_shared<Material>(Colors::FromHex(0x40C040)), Vector3(0));
    system->canvas().FillRoundedRect(ScreenRect{0, 0, 40, 40}, 10, Colors::red);
    // Unlike a solid clear, the sky is drawn and counted: cube, sky and canvas make the three
    // calls expected below.
    RenderSettings::skybox = Material::Sky(Colors::blue, Colors::white, Colors::green);
    Camera::main()->clearFlags = Camera::ClearFlags::Skybox;
    Frames(1);
    const auto rgba = Capture();
    EXPECT_GT(PixelAt(rgba, kWidth / 2, kHeight / 2).g, 0.2f);
    // Row kHeight - 20 is canvas y = 19, close to the middle of the 40 by 40 red shape and well
    // away from its rounded corners.
    EXPECT_GT(PixelAt(rgba, 20, kHeight - 20).r, 0.9f) << "the canvas draws on ES too";
    EXPECT_EQ(system->stats().drawCalls, 3);
}

// The look of the game's world: sky, fog, bend, low-poly props, particles and the 2D layer.
TEST_F(GlRenderTest, ShowcaseSceneDrawsSkyWorldAndCanvas) {
    Camera& cam = MakeCamera(Vector3(0, 3.8f, -6.0f), Vector3(20, 0, 0));
    cam.clearFlags = Camera::ClearFlags::Skybox;
    cam.farClipPlane = 300.0f;
    RenderSettings::skybox =
        Material::Sky(Colors::FromHex(0x4FA3E8), Colors::FromHex(0xCDEBF7), Colors::FromHex(0x9FB8A0));
    RenderSettings::fogColor = Colors::FromHex(0xCDEBF7);
    Shader::SetGlobalVector("_Offset", Vector4(18, -12, 0, 0));

    auto track = std::make_shared<Material>(Colors::white);
    track->mainTexture = Texture::Stripes(64, 8, Colors::FromHex(0x9C8E7E), Colors::FromHex(0x8A7D6E));
    track->SetTextureScale("_MainTex", Vector2(1, 2));
    // Ground in 10-unit blocks, as the track is built, so the bend has vertices to move.
    auto roadPiece = Mesh::Box(Vector3(9, 0.5f, 10));
    auto grassPiece = Mesh::Plane(Vector2(60, 10), Colors::white, 6);
    auto grass = std::make_shared<Material>(Colors::FromHex(0x6DBE58));
    // The block centres run from z = -5 to 305 in steps of their own length, so the pieces meet
    // without gaps and carry on to about the far plane at 300.
    for (int i = 0; i < 32; ++i) {
        Place(roadPiece, track, Vector3(0, -0.25f, -5.0f + i * 10.0f), "Road");
        Place(grassPiece, grass, Vector3(0, -0.3f, -5.0f + i * 10.0f), "Grass");
    }
    auto cone = Mesh::Cone(1.2f, 3.0f, 7, Colors::FromHex(0x3F8F3A));
    auto trunk = Mesh::Cylinder(0.25f, 1.0f, 6, Colors::FromHex(0x7A5233));
    // The parts refer to the trunk and cone by plain pointer, so both meshes must live until the
    // merge is done. Brown and green are given to the meshes themselves, which lets one white
    // material serve the merged tree and keeps all 40 trees to a single pair.
    const Mesh::Part treeParts[] = {
        {trunk.get(), glm::translate(Matrix4x4(1), Vector3(0, 0.5f, 0)), Colors::white},
        {cone.get(), glm::translate(Matrix4x4(1), Vector3(0, 2.4f, 0)), Colors::white}};
    auto tree = Mesh::Merge(treeParts);
    auto plain = std::make_shared<Material>(Colors::white);
    for (int i = 0; i < 40; ++i) {
        // Even numbers stand on the left and odd ones on the right, 7 units apart in z, from 4 up
        // to 4 + 39 * 7 = 277.
        Place(tree, plain, Vector3(i % 2 ? 7.5f : -7.5f, 0, 4.0f + i * 7.0f), "Tree");
    }
    auto coin = Mesh::Torus(0.45f, 0.14f, 12, 5);
    auto gold = std::make_shared<Material>(Colors::FromHex(0xFFC93C));
    for (int i = 0; i < 12; ++i) {
        MeshRenderer& r = Place(coin, gold, Vector3(3.0f, 0.8f, 6.0f + i * 2.5f), "Coin");
        r.transform().SetEulerAngles(Vector3(90, 0, 0));
    }
    Place(Mesh::RoundedBox(Vector3(1.6f, 1.6f, 1.6f), 0.3f),
          std::make_shared<Material>(Colors::FromHex(0xE0605A)), Vector3(-3, 0.8f, 10), "Barrel");
    Place(Mesh::Sphere(0.9f, 1), std::make_shared<Material>(Colors::FromHex(0xF2F2F2)), Vector3(0, 0.9f, 4),
          "Bunny");
    auto& sparks = GameObject::Create("Sparkle")->AddComponent<ParticleSystem>(64);
    // Just above the first coin, which is at (3, 0.8, 6).
    sparks.transform().SetPosition(Vector3(3.0f, 1.0f, 6.0f));
    sparks.ApplyPreset(ParticlePreset::CoinSparkle);
    sparks.Play();

    struct Hud : CanvasPainter {
        void Paint(Canvas2D& c) override {
            c.FillRoundedRect(ScreenRect{10, kHeight - 50.0f, 150, 40}, 12, Color(0, 0, 0, 0.45f));
            // The panel spans y from 430 to 470, so text aligned to its middle at y = 450 sits
            // centred in it.
            c.DrawText("1234 m", Vector2(20, kHeight - 30.0f),
                       TextStyle{22, Colors::white, TextAlign::Left, TextVAlign::Middle, FontStyle::Bold});
            c.DrawFilled(ScreenRect{10, 20, 150, 14}, nullptr, Colors::FromHex(0x3CC8FF),
                         FillMethod::Horizontal, 0.6f);
            c.DrawFilled(ScreenRect{kWidth - 60.0f, 14, 44, 44}, nullptr, Colors::FromHex(0xFFC93C),
                         FillMethod::Radial360, 0.7f);
            c.DrawText("Lanehop", Vector2(kWidth / 2.0f, kHeight / 2.0f + 60),
                       TextStyle{30, Colors::white, TextAlign::Center, TextVAlign::Middle, FontStyle::Bold});
        }
    } hud;
    system->AddPainter(&hud);
    // Just the ten frames are timed, not the read back after them. The rate is recorded as a
    // property and not checked, so a slow machine cannot fail the test; half a second, for
    // example, is reported as 20.
    const auto started = std::chrono::steady_clock::now();
    Frames(10);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto rgba = Capture();
    system->RemovePainter(&hud);
    MaybeSave(rgba, "showcase.png");
    RecordProperty("fps", std::to_string(10.0 / seconds));
    RecordProperty("draw_calls", std::to_string(system->stats().drawCalls));
    // Row 4 is canvas y = 475, above the panel's upper edge at 470, so no canvas shape covers the
    // sky at this point.
    const Color skyPixel = PixelAt(rgba, kWidth / 2, 4);
    EXPECT_GT(skyPixel.b, skyPixel.r) << "a blue sky at the top";
    // The 118 placed objects come down to six pairs: road, grass, tree, coin, barrel and bunny.
    // Sky, particles and canvas batches share the rest of the allowance. The figure is for one
    // frame, since six pairs over ten frames would already make 60.
    EXPECT_LE(system->stats().drawCalls, 12) << "each mesh and material pair draws once";
}

}  // namespace
}  // namespace lanehop::test
