// The chapters' look through the real GL backend: each chapter's blocks, house and props in front of
// the run camera. Runs where a display or SDL's offscreen driver gives a GL context; skips elsewhere.
// With LANEHOP_SNAPSHOT_DIR set, the frames are saved there to look at by eye.
#include <memory>
#include <string>
#include <vector>

#include "content/look/ChapterLook.h"
#include "content/look/Props.h"
#include "content/look/Scenery.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr float kLengths[4] = {64.0f, 100.0f, 100.0f, 50.0f};
constexpr int kBlocks[4] = {14, 10, 10, 11};

class LookRenderTest : public GlTestFixture {
protected:
    LookRenderTest() : GlTestFixture(kWidth, kHeight) {}

    void MakeRunCamera(int chapter) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(Vector3(0.0f, 3.8f, -5.2f));
        go->transform().SetEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
        Camera& cam = go->AddComponent<Camera>();
        cam.farClipPlane = 400.0f;
        cam.backgroundColor = ChapterLook::Style(chapter).clear;
    }
    // Blocks as the run lays them: turned half a turn, each covering [z - length, z].
    static void LayBlocks(int chapter) {
        const float length = kLengths[chapter];
        for (int i = 0; i * length < 260.0f; ++i) {
            GameObject* root = GameObject::Create("Block");
            root->transform().SetPosition(Vector3(0.0f, 0.0f, length * static_cast<float>(i + 1)));
            root->transform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
            Scenery::DecorateBlock(*root, chapter, 1 + (i * 3) % kBlocks[chapter], length);
        }
        GameObject* behind = GameObject::Create("Block");
        Scenery::DecorateBlock(*behind, chapter, 2, length);
        behind->transform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    }
    std::vector<std::uint8_t> Capture(const std::string& name) {
        Frames(1);
        const auto rgba = ReadFrame();
        MaybeSave(rgba, name);
        return rgba;
    }
    static Color PixelAt(const std::vector<std::uint8_t>& rgba, int x, int yFromTop) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * kWidth + x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f);
    }
    // Destroys every renderer but the ground's.
    static void KeepOnlyTheGround() {
        for (MeshRenderer* r : MeshRenderer::All()) {
            const std::string& n = r->gameObject().name;
            if (n != "Road" && n != "Roadside" && n != "RoadLines") Object::Destroy(&r->gameObject());
        }
        Frames(1);
    }
};

TEST_F(LookRenderTest, EachChapterShowsItsSkyAndKeepsTheLanesClear) {
    std::vector<Color> skies;
    for (int chapter = 0; chapter < 4; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        ChapterLook::Apply(chapter);
        MakeRunCamera(chapter);
        LayBlocks(chapter);
        const auto dressed = Capture("chapter" + std::to_string(chapter) + ".png");
        RecordProperty("chapter" + std::to_string(chapter) + "_draw_calls", system->stats().drawCalls);
        EXPECT_LE(system->stats().drawCalls, 31);
        skies.push_back(PixelAt(dressed, kWidth / 2, 2));
        KeepOnlyTheGround();
        const auto bare = Capture("chapter" + std::to_string(chapter) + "_ground.png");
        // Down the middle lane, the dressed street and the bare ground look the same: nothing of the
        // scenery stands over the road.
        int differing = 0;
        for (int y = kHeight / 2; y < kHeight; y += 4) {
            if (glm::length(Vector3(PixelAt(dressed, kWidth / 2, y)) -
                            Vector3(PixelAt(bare, kWidth / 2, y))) > 0.02f) {
                ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        World::DestroyAll();
        Frames(1);
    }
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            EXPECT_GT(glm::length(Vector3(skies[a]) - Vector3(skies[b])), 0.05f) << a << " and " << b;
        }
    }
}

TEST_F(LookRenderTest, PropsAndHousesDrawInFrontOfTheRunCamera) {
    ChapterLook::Apply(0);
    MakeRunCamera(0);
    for (int i = 0; i < 2; ++i) {
        GameObject* block = GameObject::Create("Block");
        block->transform().SetPosition(Vector3(0.0f, 0.0f, 64.0f * static_cast<float>(i)));
        block->transform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
        Scenery::DecorateBlock(*block, 0, 1 + i, 64.0f);
    }
    for (int i = 0; i < Props::kKindCount; ++i) {
        GameObject* prop = GameObject::Create(Props::Name(static_cast<PropKind>(i)));
        prop->transform().SetPosition(
            Vector3(static_cast<float>(i % 3 - 1) * 2.5f, 0.0f, 6.0f + 6.0f * (i / 3)));
        Props::Build(static_cast<PropKind>(i), *prop);
    }
    for (int chapter = 0; chapter < 4; ++chapter) {
        GameObject* house = GameObject::Create("House");
        house->transform().SetPosition(Vector3(-6.5f + 4.0f * static_cast<float>(chapter), 0.0f, 55.0f));
        Scenery::BuildHouse(*house, chapter);
    }
    const auto rgba = Capture("props.png");
    RecordProperty("props_draw_calls", system->stats().drawCalls);
    // Every prop kind and house is a handful of shared pairs: well inside the frame's budget.
    EXPECT_LE(system->stats().drawCalls, 60);
    const Color centre = PixelAt(rgba, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r + centre.g + centre.b, 0.1f);
}

}  // namespace
}  // namespace lanehop::test
