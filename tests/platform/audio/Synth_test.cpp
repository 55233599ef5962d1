#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace lanehop::test {
namespace {

double Dbfs(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9) / 32767.0);
}

int Peak(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

int Peak(const std::vector<int16_t>& s) {
    return Peak(s, 0, s.size());
}

// How rough the loop point is (second difference across it) against the clip's own roughness (the median
// second difference inside it). A cut-off tail or a restart from silence stands out several times over.
struct Seam {
    int across = 0;
    int typical = 0;
};

Seam LoopSeam(const std::vector<int16_t>& s) {
    const long n = static_cast<long>(s.size());
    auto at = [&](long i) { return static_cast<int>(s[static_cast<std::size_t>((i + n) % n)]); };
    auto bend = [&](long i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    std::vector<int> inside;
    for (long i = 2; i < n; ++i) inside.push_back(bend(i));
    std::nth_element(inside.begin(), inside.begin() + inside.size() / 2, inside.end());
    return {std::max(bend(0), bend(1)), inside[inside.size() / 2]};
}

// Length, brightness (zero crossings) and a coarse loudness contour: enough to tell two sounds apart.
std::vector<double> Signature(const AudioClip& clip) {
    const auto& s = clip.samples();
    constexpr int kSegments = 8;
    std::vector<double> sig{clip.length(), 0.0};
    long crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i] >= 0) != (s[i - 1] >= 0);
    sig[1] = crossings / clip.length() / 5000.0;
    const double peak = Peak(s);
    for (int k = 0; k < kSegments; ++k) {
        const std::size_t from = s.size() * k / kSegments, to = s.size() * (k + 1) / kSegments;
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
        sig.push_back(std::sqrt(sum / std::max<std::size_t>(1, to - from)) / peak);
    }
    return sig;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

TEST(SynthTest, EveryNameTheGamePlaysHasAnEffect) {
    const std::vector<std::string_view> names = Synth::EffectNames();
    for (const char* wanted : {"Click", "Event", "Jump", "jumpTrigger", "roll", "swipe", "PickUp", "hit",
                               "yun", "Shuriken", "Pot", "GameOver", "fenshu", "Coin", "JetPack"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    }
}

TEST(SynthTest, EffectsAreShortNormalisedAndStartAndEndSilently) {
    const std::size_t edge = AudioClip::kSampleRate / 2000;  // half a millisecond
    for (std::string_view name : Synth::EffectNames()) {
        SCOPED_TRACE(std::string(name));
        const AudioClip clip = Synth::MakeEffect(name);
        const auto& s = clip.samples();
        ASSERT_FALSE(clip.empty());
        EXPECT_EQ(clip.name(), name);
        EXPECT_EQ(clip.sampleRate(), 22050);
        EXPECT_GE(clip.length(), 0.05);
        EXPECT_LE(clip.length(), 1.3);
        EXPECT_NEAR(Dbfs(Peak(s)), -3.0, 0.5);
        if (name == "JetPack") continue;  // a loop: its ends meet each other, not silence
        EXPECT_LE(std::abs(s.front()), 100);
        EXPECT_LE(std::abs(s.back()), 100);
        EXPECT_LT(Peak(s, 0, edge), Peak(s) / 4) << "click at the start";
        EXPECT_LT(Peak(s, s.size() - edge, s.size()), Peak(s) / 4) << "click at the end";
    }
}

TEST(SynthTest, EffectsSoundDifferentFromEachOther) {
    const std::vector<std::string_view> names = Synth::EffectNames();
    std::vector<std::vector<double>> signatures;
    for (std::string_view name : names) signatures.push_back(Signature(Synth::MakeEffect(name)));
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_GT(Distance(signatures[a], signatures[b]), 0.15) << names[a] << " vs " << names[b];
        }
    }
}

TEST(SynthTest, JetPackLoopsWithoutASeam) {
    const AudioClip clip = Synth::MakeEffect("JetPack");
    EXPECT_NEAR(clip.length(), 1.0, 0.1);
    const Seam seam = LoopSeam(clip.samples());
    EXPECT_LE(seam.across, 3 * seam.typical);
}

TEST(SynthTest, UnknownNamesAndIndicesGiveEmptyClips) {
    EXPECT_TRUE(Synth::MakeEffect("NoSuchSound").empty());
    EXPECT_EQ(Synth::MakeEffect("NoSuchSound").name(), "NoSuchSound");
    EXPECT_TRUE(Synth::MakeEffect("click").empty()) << "names are matched exactly";
    for (int index : {-1, Synth::kMusicCount}) {
        EXPECT_TRUE(Synth::MakeMusic(index).empty());
        EXPECT_EQ(Synth::MusicBarSamples(index), 0);
    }
}

TEST(SynthTest, TunesAreWholeBarsQuietAndLoopSeamlessly) {
    for (int index = 0; index < Synth::kMusicCount; ++index) {
        SCOPED_TRACE("tune " + std::to_string(index));
        const AudioClip clip = Synth::MakeMusic(index);
        const auto& s = clip.samples();
        ASSERT_FALSE(clip.empty());
        EXPECT_GE(clip.length(), 8.0);
        EXPECT_LE(clip.length(), 16.0);
        ASSERT_GT(Synth::MusicBarSamples(index), 0);
        EXPECT_EQ(s.size() % Synth::MusicBarSamples(index), 0u);
        EXPECT_NEAR(Dbfs(Peak(s)), -8.0, 0.5);
        const Seam seam = LoopSeam(s);
        EXPECT_LE(seam.across, 3 * seam.typical);
    }
}

TEST(SynthTest, TunesDifferFromEachOther) {
    std::vector<std::vector<double>> signatures;
    for (int index = 0; index < Synth::kMusicCount; ++index)
        signatures.push_back(Signature(Synth::MakeMusic(index)));
    for (int a = 0; a < Synth::kMusicCount; ++a) {
        for (int b = a + 1; b < Synth::kMusicCount; ++b) {
            EXPECT_GT(Distance(signatures[a], signatures[b]), 0.15) << a << " vs " << b;
        }
    }
}

TEST(SynthTest, SameSamplesEveryTime) {
    for (std::string_view name : Synth::EffectNames()) {
        EXPECT_EQ(Synth::MakeEffect(name).samples(), Synth::MakeEffect(name).samples()) << name;
    }
    for (int index = 0; index < Synth::kMusicCount; ++index) {
        EXPECT_EQ(Synth::MakeMusic(index).samples(), Synth::MakeMusic(index).samples()) << index;
    }
}

}  // namespace
}  // namespace lanehop::test
