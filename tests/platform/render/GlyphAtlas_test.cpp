#include "platform/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace lanehop::test {
namespace {

// The most coverage of any texel under a glyph's texture rectangle.
int InkUnder(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& g) {
    const Texture& t = *atlas.texture();
    const int x0 = static_cast<int>(std::lround(g.uvMin.x * t.width()));
    const int y0 = static_cast<int>(std::lround(g.uvMin.y * t.height()));
    const int x1 = static_cast<int>(std::lround(g.uvMax.x * t.width()));
    const int y1 = static_cast<int>(std::lround(g.uvMax.y * t.height()));
    int most = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) most = std::max(most, static_cast<int>(t.GetPixel(x, y).a * 255.0f));
    }
    return most;
}

// Big text on a big screen needs more room than the first texture: the atlas grows and keeps every
// glyph where its texture coordinates say, and clears only at its largest size.
TEST(GlyphAtlasTest, GrowsKeepingItsGlyphsAndClearsOnlyAtItsLargest) {
    GlyphAtlas atlas(128, 512);
    if (!atlas.available()) GTEST_SKIP() << "fontconfig found no sans font";
    const GlyphAtlas::Glyph first = *atlas.Find(U'W', 60, FontStyle::Regular);
    const std::uint64_t firstTexture = atlas.texture()->id();
    // Quads queued before the growth point at the old texture: it must outlive the frame.
    const std::weak_ptr<Texture> firstAtlas = atlas.texture();
    std::vector<char32_t> letters;
    for (char32_t c = U'A'; c <= U'Z'; ++c) letters.push_back(c);
    for (char32_t c : letters) ASSERT_NE(atlas.Find(c, 60, FontStyle::Regular), nullptr);
    EXPECT_NE(atlas.texture()->id(), firstTexture) << "26 letters of 60 px do not fit 128 x 128";
    EXPECT_LE(atlas.texture()->width(), 512);
    EXPECT_FALSE(firstAtlas.expired()) << "the texture earlier quads drew with was freed";

    const GlyphAtlas::Glyph* again = atlas.Find(U'W', 60, FontStyle::Regular);
    ASSERT_NE(again, nullptr);
    const float grownBy = static_cast<float>(atlas.texture()->width()) / 128.0f;
    EXPECT_NEAR(again->uvMax.x * grownBy, first.uvMax.x, 1e-5f) << "kept where it was";
    EXPECT_FLOAT_EQ(again->advance, first.advance);
    EXPECT_GT(InkUnder(atlas, *again), 200) << "its pixels came along";
    for (char32_t c : letters) {
        EXPECT_GT(InkUnder(atlas, *atlas.Find(c, 60, FontStyle::Regular)), 200) << static_cast<char>(c);
    }
    // Far more than 512 x 512 holds: it clears and still answers with a drawable glyph.
    for (int size = 61; size < 120; size += 3) {
        for (char32_t c : letters) ASSERT_NE(atlas.Find(c, size, FontStyle::Bold, 4), nullptr);
    }
    EXPECT_EQ(atlas.texture()->width(), 512);
    EXPECT_GT(InkUnder(atlas, *atlas.Find(U'Q', 110, FontStyle::Bold)), 200);
}

}  // namespace
}  // namespace lanehop::test
