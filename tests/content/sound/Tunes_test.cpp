/*
 * Makes each tune and measures its samples: length in bars, loudness, the loop point, how far the
 * tunes differ, and what a bad index gives.
 */
#include "content/sound/Tunes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ClipMeasures.h"

namespace lanehop::test {
namespace {

TEST(TunesTest, TunesAreWholeBarsQuietAndLoopSeamlessly) {
    for (int index = 0; index < Tunes::kCount; ++index) {
        SCOPED_TRACE("tune " + std::to_string(index));
        const AudioClip clip = Tunes::Make(index);
        const auto& s = clip.samples();
        ASSERT_FALSE(clip.empty());
        EXPECT_FALSE(clip.name().empty());
        EXPECT_GE(clip.length(), 8.0);
        EXPECT_LE(clip.length(), 16.0);
        // Asserted rather than expected, since the next line divides by it.
        ASSERT_GT(Tunes::BarSamples(index), 0);
        EXPECT_EQ(s.size() % Tunes::BarSamples(index), 0u);
        // -8 dBFS is a peak of about 0.40 of full scale.
        EXPECT_NEAR(Dbfs(Peak(s)), -8.0, 0.5) << "music sits under the effects";
        const Seam seam = LoopSeam(s);
        // A step at the loop point far above the tune's usual one would be heard as a click on
        // each repeat.
        EXPECT_LE(seam.across, 3 * seam.typical);
        // What a game without sound keeps instead of the tune: the same name and length.
        EXPECT_EQ(Tunes::Samples(index), s.size());
        EXPECT_EQ(Tunes::Name(index), clip.name());
        const AudioClip bare = AudioClip::LengthOnly(clip.name(), Tunes::Samples(index));
        EXPECT_FALSE(bare.hasSamples());
        EXPECT_DOUBLE_EQ(bare.length(), clip.length());
    }
}

TEST(TunesTest, TunesDifferFromEachOther) {
    std::vector<std::vector<double>> signatures;
    for (int index = 0; index < Tunes::kCount; ++index) signatures.push_back(Signature(Tunes::Make(index)));
    for (int a = 0; a < Tunes::kCount; ++a) {
        // Starting at a + 1 compares each pair once and no tune with itself.
        for (int b = a + 1; b < Tunes::kCount; ++b) {
            EXPECT_GT(Distance(signatures[a], signatures[b]), 0.15) << a << " vs " << b;
        }
    }
}

TEST(TunesTest, UnknownIndicesGiveEmptyClipsAndNoBar) {
    // The two values just outside the valid range, 0 to kCount - 1.
    for (int index : {-1, Tunes::kCount}) {
        EXPECT_TRUE(Tunes::Make(index).empty()) << index;
        EXPECT_EQ(Tunes::BarSamples(index), 0) << index;
        EXPECT_EQ(Tunes::Samples(index), 0u) << index;
    }
}

TEST(TunesTest, SameSamplesEveryTime) {
    for (int index = 0; index < Tunes::kCount; ++index) {
        // Two separate makings must match sample for sample, so nothing random may enter a tune.
        EXPECT_EQ(Tunes::Make(index).samples(), Tunes::Make(index).samples()) << index;
    }
}

}  // namespace
}  // namespace lanehop::test
