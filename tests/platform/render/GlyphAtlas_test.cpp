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

// The coverage bytes under a glyph's texture rectangle, row by row.
std::vector<std::uint8_t> Coverage(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& g) {
    const Texture& t = *atlas.texture();
    const int x0 = static_cast<int>(std::lround(g.uvMin.x * t.width()));
    const int y0 = static_cast<int>(std::lround(g.uvMin.y * t.height()));
    std::vector<std::uint8_t> bytes;
    for (int y = y0; y < y0 + static_cast<int>(g.size.y); ++y) {
        for (int x = x0; x < x0 + static_cast<int>(g.size.x); ++x) {
            bytes.push_back(t.pixels()[static_cast<std::size_t>(y) * t.width() + x]);
        }
    }
    return bytes;
}

// One face a style serves every size: a glyph, its outline and the line metrics come out the same
// whatever sizes the face was set to before.
TEST(GlyphAtlasTest, AGlyphIsTheSameWhateverSizesTheFontServedBefore) {
    GlyphAtlas fresh, used;
    if (!fresh.available()) GTEST_SKIP() << "fontconfig found no sans font";
    for (int size : {13, 90, 41}) ASSERT_NE(used.Find(U'g', size, FontStyle::Bold), nullptr);
    used.Kerning(U'A', U'V', 17, FontStyle::Bold);
    used.Metrics(55, FontStyle::Bold);
    const struct {
        char32_t cp;
        FontStyle style;
        int outline;
    } cases[] = {{U'g', FontStyle::Bold, 0}, {U'R', FontStyle::Bold, 3}, {U'W', FontStyle::Regular, 0}};
    for (const auto& c : cases) {
        const GlyphAtlas::Glyph a = *fresh.Find(c.cp, 40, c.style, c.outline);
        const GlyphAtlas::Glyph b = *used.Find(c.cp, 40, c.style, c.outline);
        EXPECT_EQ(a.size, b.size) << static_cast<char>(c.cp);
        EXPECT_EQ(a.offset, b.offset) << static_cast<char>(c.cp);
        EXPECT_EQ(a.advance, b.advance) << static_cast<char>(c.cp);
        EXPECT_EQ(Coverage(fresh, a), Coverage(used, b)) << static_cast<char>(c.cp);
    }
    const GlyphAtlas::LineMetrics a = fresh.Metrics(40, FontStyle::Bold),
                                  b = used.Metrics(40, FontStyle::Bold);
    EXPECT_EQ(a.ascent, b.ascent);
    EXPECT_EQ(a.descent, b.descent);
    EXPECT_EQ(a.lineSkip, b.lineSkip);
    EXPECT_GT(a.lineSkip, used.Metrics(20, FontStyle::Bold).lineSkip) << "a size's own metrics";
    EXPECT_EQ(fresh.Kerning(U'A', U'V', 40, FontStyle::Bold), used.Kerning(U'A', U'V', 40, FontStyle::Bold));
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

// Headless nothing reads the atlas's pixels: without them it places, measures and grows exactly as
// with them, so the canvas lays text out and batches it the same.
TEST(GlyphAtlasTest, WithoutPixelsItPlacesMeasuresAndGrowsAsWithThem) {
    GlyphAtlas stored(128, 512), bare(128, 512);
    if (!stored.available()) GTEST_SKIP() << "fontconfig found no sans font";
    bare.KeepPixels(false);
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        const GlyphAtlas::Glyph a = *stored.Find(c, 60, FontStyle::Bold, c % 2 ? 3 : 0);
        const GlyphAtlas::Glyph b = *bare.Find(c, 60, FontStyle::Bold, c % 2 ? 3 : 0);
        EXPECT_EQ(a.uvMin, b.uvMin) << static_cast<char>(c);
        EXPECT_EQ(a.uvMax, b.uvMax) << static_cast<char>(c);
        EXPECT_EQ(a.offset, b.offset) << static_cast<char>(c);
        EXPECT_EQ(a.size, b.size) << static_cast<char>(c);
        EXPECT_EQ(a.advance, b.advance) << static_cast<char>(c);
    }
    EXPECT_GT(stored.texture()->width(), 128);
    EXPECT_EQ(bare.texture()->width(), stored.texture()->width()) << "grown alike";
    EXPECT_FALSE(bare.texture()->hasPixels());
    EXPECT_EQ(bare.whiteUv(), stored.whiteUv());
    bare.KeepPixels(true);
    EXPECT_GT(InkUnder(bare, *bare.Find(U'Q', 60, FontStyle::Bold)), 200) << "with pixels again";
}

// The replaced texture is freed once no frame can point at it: the frame that grew the atlas drew
// with it, and a backend keeps that frame's record until the next one starts.
TEST(GlyphAtlasTest, ATextureReplacedByAGrowthGoesTheFrameAfterNext) {
    GlyphAtlas atlas(128, 512);
    if (!atlas.available()) GTEST_SKIP() << "fontconfig found no sans font";
    const std::weak_ptr<Texture> first = atlas.texture();
    for (char32_t c = U'A'; c <= U'Z'; ++c) ASSERT_NE(atlas.Find(c, 60, FontStyle::Regular), nullptr);
    ASSERT_NE(atlas.texture(), first.lock()) << "26 letters of 60 px do not fit 128 x 128";
    atlas.FrameDrawn();
    EXPECT_FALSE(first.expired()) << "the growing frame's record may still point at it";
    atlas.FrameDrawn();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(atlas.texture()->hasPixels()) << "the atlas keeps its own pixels";
}

}  // namespace
}  // namespace lanehop::test
