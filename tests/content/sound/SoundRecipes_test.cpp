/*
 * Makes sound effects by name and measures their samples: length, peak level, quiet ends, loop
 * seam, and how far apart they sound. Most tests walk the recipe list itself, so an effect is
 * covered as soon as it is listed. The one list written out by hand catches a name that goes
 * missing. No state is shared, since each test makes its own clips.
 */
#include "content/sound/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ClipMeasures.h"

namespace lanehop::test {
namespace {

TEST(SoundRecipesTest, EveryNameTheGamePlaysHasAnEffect) {
    const std::vector<std::string_view> names = SoundRecipes::Names();
    for (const char* wanted : {"Click", "Event", "Jump", "jumpTrigger", "roll", "swipe", "PickUp", "hit",
                               "yun", "Shuriken", "Pot", "GameOver", "fenshu", "Coin", "JetPack"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    }
}

TEST(SoundRecipesTest, EffectsAreShortNormalisedAndStartAndEndSilently) {
    // At 22050 samples a second this is 11 samples, the division rounding down.
    const std::size_t edge = AudioClip::kSampleRate / 2000;  // half a millisecond
    for (std::string_view name : SoundRecipes::Names()) {
        SCOPED_TRACE(std::string(name));
        const AudioClip clip = SoundRecipes::Make(name);
        const auto& s = clip.samples();
        ASSERT_FALSE(clip.empty());
        EXPECT_EQ(clip.name(), name);
        EXPECT_EQ(clip.sampleRate(), 22050);
        EXPECT_GE(clip.length(), 0.05);
        EXPECT_LE(clip.length(), 1.3);
        // A peak of -3 dBFS is about 71 percent of full scale.
        EXPECT_NEAR(Dbfs(Peak(s)), -3.0, 0.5);
        // The skip comes after the length and level checks, so the loop still has to pass those.
        if (name == "JetPack") continue;  // a loop: its ends meet each other, not silence
        EXPECT_LE(std::abs(s.front()), 100);
        EXPECT_LE(std::abs(s.back()), 100);
        EXPECT_LT(Peak(s, 0, edge), Peak(s) / 4) << "click at the start";
        EXPECT_LT(Peak(s, s.size() - edge, s.size()), Peak(s) / 4) << "click at the end";
    }
}

TEST(SoundRecipesTest, EffectsSoundDifferentFromEachOther) {
    const std::vector<std::string_view> names = SoundRecipes::Names();
    std::vector<std::vector<double>> signatures;
    // Signatures are worked out once for each name, as the pair loop below reads them again and
    // again.
    for (std::string_view name : names) signatures.push_back(Signature(SoundRecipes::Make(name)));
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_GT(Distance(signatures[a], signatures[b]), 0.15) << names[a] << " vs " << names[b];
        }
    }
}

TEST(SoundRecipesTest, JetPackLoopsWithoutASeam) {
    const AudioClip clip = SoundRecipes::Make("JetPack");
    EXPECT_NEAR(clip.length(), 1.0, 0.1);
    const Seam seam = LoopSeam(clip.samples());
    // The allowed step at the join scales with the clip's own typical value, not with a fixed
    // number.
    EXPECT_LE(seam.across, 3 * seam.typical);
}

TEST(SoundRecipesTest, UnknownNamesGiveEmptyClipsOfThatName) {
    EXPECT_TRUE(SoundRecipes::Make("NoSuchSound").empty());
    // An unknown name is not an error: the clip has no samples but still carries the name that was
    // asked for.
    EXPECT_EQ(SoundRecipes::Make("NoSuchSound").name(), "NoSuchSound");
    EXPECT_TRUE(SoundRecipes::Make("click").empty()) << "names are matched exactly";
    EXPECT_TRUE(SoundRecipes::Make("").empty());
}

TEST(SoundRecipesTest, SameSamplesEveryTime) {
    for (std::string_view name : SoundRecipes::Names()) {
        // The two clips come from separate calls, so any noise in a recipe has to be produced the
        // same way each time.
        EXPECT_EQ(SoundRecipes::Make(name).samples(), SoundRecipes::Make(name).samples()) << name;
    }
}

}  // namespace
}  // namespace lanehop::test
