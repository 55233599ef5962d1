/*
 * Checks that a texture offset grows by rate times game time and lands in one chosen material of
 * the renderer on the same object. Build makes the renderer first and then its scroller, and the
 * tests change the scroller's public fields before they run frames, 30 to the second. They compare
 * two values that can part: the running uvOffset, and the offset held by the material, which stays
 * behind when there is nothing to write to.
 */
#include "track/ScrollingUv.h"

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class ScrollingUvTest : public EngineFixture {
protected:
    // A renderer with two materials, the second shared with another renderer.
    void Build() {
        GameObject* go = GameObject::Create("River");
        renderer = &go->AddComponent<MeshRenderer>();
        renderer->materials = {ground, water};
        GameObject* other = GameObject::Create("OtherRiver");
        otherRenderer = &other->AddComponent<MeshRenderer>();
        // This is the same Material object as the river's second one, so a write to it instead of
        // to a copy would show on both renderers.
        otherRenderer->materials = {water};
        scroller = &go->AddComponent<ScrollingUv>();
    }
    // Reads through the renderer's own list, not through ground or water, because scrolling a
    // shared material puts a copy in its slot.
    Vector2 Offset(int index, const std::string& texture = "_MainTex") const {
        return renderer->materials[static_cast<std::size_t>(index)]->GetTextureOffset(texture);
    }

    std::shared_ptr<Material> ground = std::make_shared<Material>(Colors::white);
    std::shared_ptr<Material> water = std::make_shared<Material>(Colors::white);
    MeshRenderer* renderer = nullptr;
    MeshRenderer* otherRenderer = nullptr;
    ScrollingUv* scroller = nullptr;
};

// The offset is a sum of many 1/30 second steps, so float rounding rules out an exact comparison.
void ExpectNear(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(ScrollingUvTest, DefaultsScrollTheMainTextureOfTheFirstMaterialOneUnitASecond) {
    Build();
    EXPECT_EQ(scroller->materialIndex, 0);
    EXPECT_EQ(scroller->textureName, "_MainTex");
    ExpectNear(scroller->uvAnimationRate, {1, 0});
    Frames(30);
    ExpectNear(scroller->uvOffset, {1, 0});
    ExpectNear(Offset(0), {1, 0});
    ExpectNear(Offset(1), {0, 0});
}

TEST_F(ScrollingUvTest, ScrollsTheNamedTextureOfTheChosenMaterialAtItsRateOfGameTime) {
    const struct {
        const char* name;
        int materialIndex;
        const char* texture;
        Vector2 rate;
        float timeScale;
        Vector2 afterTwoSeconds;
    } cases[] = {
        {"second material", 1, "_MainTex", {0.5f, -0.25f}, 1.0f, {1.0f, -0.5f}},
        {"detail texture", 0, "_DetailTex", {0.0f, 2.0f}, 1.0f, {0.0f, 4.0f}},
        {"half time", 0, "_MainTex", {1.0f, 1.0f}, 0.5f, {1.0f, 1.0f}},
        {"paused", 0, "_MainTex", {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        // Fresh materials keep one case's offsets from showing up in the next.
        ground = std::make_shared<Material>(Colors::white);
        water = std::make_shared<Material>(Colors::white);
        Time::timeScale = c.timeScale;
        Build();
        scroller->materialIndex = c.materialIndex;
        scroller->textureName = c.texture;
        scroller->uvAnimationRate = c.rate;
        Frames(60);
        ExpectNear(scroller->uvOffset, c.afterTwoSeconds);
        ExpectNear(Offset(c.materialIndex, c.texture), c.afterTwoSeconds);
        // With two materials, 1 - index picks the one that must stay unscrolled.
        ExpectNear(Offset(1 - c.materialIndex, c.texture), {0, 0});
    }
}

TEST_F(ScrollingUvTest, WithItsRendererOffTheOffsetKeepsCountingAndShowsWhenItIsOnAgain) {
    Build();
    Frames(15);
    ExpectNear(Offset(0), {0.5f, 0});
    renderer->setEnabled(false);
    Frames(30);
    // 15 frames gave 0.5 and 30 more add 1.0, while the material keeps the 0.5 last written to it.
    ExpectNear(scroller->uvOffset, {1.5f, 0});
    ExpectNear(Offset(0), {0.5f, 0});
    renderer->setEnabled(true);
    Frames(1);
    ExpectNear(Offset(0), {1.5f + 1.0f / 30.0f, 0});
}

TEST_F(ScrollingUvTest, ScrollsItsRenderersOwnCopyOfASharedMaterial) {
    Build();
    scroller->materialIndex = 1;
    Frames(30);
    ExpectNear(Offset(1), {1, 0});
    EXPECT_NE(renderer->materials[1], water);
    ExpectNear(water->GetTextureOffset("_MainTex"), {0, 0});
    EXPECT_EQ(otherRenderer->materials[0], water);
    EXPECT_EQ(renderer->materials[0], ground) << "the other material stays shared";
}

TEST_F(ScrollingUvTest, AMaterialNumberOutOfRangeOrNoRendererIsSkipped) {
    Build();
    // Two materials make 0 and 1 the valid numbers, so 2 is the first one out of range.
    scroller->materialIndex = 2;
    GameObject* bare = GameObject::Create("Bare");
    auto& lone = bare->AddComponent<ScrollingUv>();
    Frames(30);
    ExpectNear(scroller->uvOffset, {1, 0});
    ExpectNear(lone.uvOffset, {1, 0});
    ExpectNear(Offset(0), {0, 0});
    ExpectNear(Offset(1), {0, 0});
}

}  // namespace
}  // namespace lanehop::test
