#include "content/SoundBank.h"

#include <gtest/gtest.h>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Tunes.h"

namespace lanehop::test {
namespace {

// Audio sources keep pointers into the bank, so a clip must be made once and stay where it is; made on
// the bank's own thread, it is the same clip the recipe makes here.
TEST(SoundBankTest, HandsOutOneLastingClipPerNameAndTune) {
    SoundBank::Prepare();
    SoundBank::Prepare();  // once is enough; a second start changes nothing
    ASSERT_EQ(SoundBank::EffectNames(), SoundRecipes::Names());
    for (std::string_view name : SoundBank::EffectNames()) {
        const AudioClip* clip = SoundBank::Effect(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->samples(), SoundRecipes::Make(name).samples()) << name;
        EXPECT_EQ(SoundBank::Effect(name), clip) << name;
    }
    for (int index = 0; index < Tunes::kCount; ++index) {
        const AudioClip* clip = SoundBank::Music(index);
        ASSERT_NE(clip, nullptr) << index;
        EXPECT_EQ(clip->samples(), Tunes::Make(index).samples()) << index;
        EXPECT_EQ(SoundBank::Music(index), clip) << index;
    }
}

TEST(SoundBankTest, UnknownNamesAndIndicesGiveNothing) {
    EXPECT_EQ(SoundBank::Effect("NoSuchSound"), nullptr);
    EXPECT_EQ(SoundBank::Effect("coin"), nullptr) << "names are matched exactly";
    EXPECT_EQ(SoundBank::Music(-1), nullptr);
    // Valid indices run from 0 to kCount - 1, so kCount is the first one past the end.
    EXPECT_EQ(SoundBank::Music(Tunes::kCount), nullptr);
}

}  // namespace
}  // namespace lanehop::test
