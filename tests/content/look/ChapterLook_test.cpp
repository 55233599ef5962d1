/*
 * Applies each chapter's style and checks that its sky, fog and light arrive in RenderSettings,
 * and that the style's own numbers fit together. RenderSettings is global, so the fixture resets
 * it after each test; otherwise one chapter's look would leak into the next test.
 */
#include "content/look/ChapterLook.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Straight-line distance between the colours, leaving out alpha. Two colours 0.1 apart in each
// channel are about 0.17 apart, just inside the 0.2 allowed for the haze.
float Distance(const Color& a, const Color& b) {
    return glm::length(Vector3(a) - Vector3(b));
}

class ChapterLookTest : public EngineFixture {
protected:
    void TearDown() override {
        RenderSettings::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(ChapterLookTest, ApplySetsEachChaptersSkyFogAndLight) {
    std::set<std::tuple<float, float, float>> fogs;
    for (int c = 0; c < ChapterLook::kChapters; ++c) {
        ChapterLook::Apply(c);
        const ChapterStyle& s = ChapterLook::Style(c);
        // Fatal, because the next lines dereference the skybox.
        ASSERT_TRUE(RenderSettings::skybox);
        EXPECT_EQ(RenderSettings::skybox->GetColor("_SkyTop"), s.skyTop);
        EXPECT_EQ(RenderSettings::skybox->GetColor("_SkyHorizon"), s.skyHorizon);
        EXPECT_TRUE(RenderSettings::fog);
        EXPECT_EQ(RenderSettings::fogColor, s.fog);
        EXPECT_EQ(RenderSettings::fogEndDistance, s.fogEnd);
        EXPECT_EQ(RenderSettings::ambientLight, s.ambient);
        EXPECT_EQ(RenderSettings::sunColor, s.sunColor);
        EXPECT_NEAR(glm::length(s.sunDirection), 1.0f, 1e-4f);
        EXPECT_LT(s.sunDirection.y, 0.0f) << "the sun shines down";
        // The far end of the track fades into the sky, and the view reaches 150 to 250 units.
        EXPECT_LT(s.fogStart, s.fogEnd);
        EXPECT_GE(s.fogEnd, 150.0f);
        EXPECT_LE(s.fogEnd, 250.0f);
        // Below the horizon the sky shows where the bent ground falls away; the haze matches one of them.
        EXPECT_LT(std::min(Distance(s.fog, s.skyHorizon), Distance(s.fog, s.skyBottom)), 0.2f)
            << "chapter " << c;
        fogs.emplace(s.fog.r, s.fog.g, s.fog.b);
    }
    // Equal colours collapse in the set, so four entries mean that no two chapters share a haze.
    EXPECT_EQ(fogs.size(), 4u) << "every chapter has a haze of its own";
}

TEST_F(ChapterLookTest, OutOfRangeChaptersUseTheNearestOne) {
    // Compares addresses: -3 must give the very entry of chapter 0, and 9 that of chapter 3, not a
    // copy.
    EXPECT_EQ(&ChapterLook::Style(-3), &ChapterLook::Style(0));
    EXPECT_EQ(&ChapterLook::Style(9), &ChapterLook::Style(3));
}

}  // namespace
}  // namespace lanehop::test
