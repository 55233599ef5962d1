#include "platform/render/MipChain.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MipChainTest, CoversSizesWhoseEveryLevelHalvesOrIsThree) {
    struct Case {
        int width, height;
        bool covered;
    };
    const Case cases[] = {
        {1, 1, true},      {2, 128, true},  {64, 64, true},  {384, 384, true},  // 384 ends 6, 3, 1
        {3, 3, true},      {6, 12, true},   {1024, 1, true}, {5, 4, false},
        {100, 100, false},  // 100, 50, 25: an odd side on the way down
        {64, 96, true},    {64, 80, false}, {0, 4, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MipChain::Covers(c.width, c.height), c.covered) << c.width << " x " << c.height;
    }
}

// A texel is its 2 x 2 block's mean rounded up twice: each row's pair, then the two rows. Rounding the
// four at once would give 0 for the block (0 1 / 0 0), and a filter that rounds down 0 for (0 1 / 1 1).
TEST(MipChainTest, EachTexelIsItsBlockMeanRoundedUpRowPairFirst) {
    // Two channels a pixel, 4 x 2 (rows from the bottom): two blocks side by side.
    const Bytes level = {0, 10, 1, 20, /**/ 0, 200, 1, 100,   // row 0
                         0, 30, 0, 40, /**/ 1, 0,   1, 255};  // row 1
    Bytes next;
    MipChain::Halve(level.data(), 4, 2, 2, next);
    // Block 1: (0 1 / 0 0) -> 1; (10 20 / 30 40) -> 15, 35 -> 25.
    // Block 2: (0 1 / 1 1) -> 1; (200 100 / 0 255) -> 150, 128 -> 139.
    EXPECT_EQ(next, (Bytes{1, 25, 1, 139}));
}

TEST(MipChainTest, ASideOfOneStaysAndASideOfThreeKeepsItsMiddle) {
    // A column 1 x 4 of one byte a pixel halves along its length only.
    const Bytes column = {10, 21, 30, 30};
    Bytes next;
    MipChain::Halve(column.data(), 1, 4, 1, next);
    EXPECT_EQ(next, (Bytes{16, 30}));
    // 3 x 3 becomes its middle texel; 3 x 2 the mean of the middle column.
    const Bytes square = {1, 2, 3, /**/ 4, 50, 6, /**/ 7, 8, 9};
    MipChain::Halve(square.data(), 3, 3, 1, next);
    EXPECT_EQ(next, (Bytes{50}));
    MipChain::Halve(square.data(), 3, 2, 1, next);
    EXPECT_EQ(next, (Bytes{26}));
}

// The levels the backend uploads against the ones the driver makes from the same picture: the very same
// bytes on the software rasteriser (the game's pictures must not change with the change of hands), at
// most one step apart on any other driver.
class MipChainGlTest : public GlTestFixture {
protected:
    MipChainGlTest() : GlTestFixture(64, 64) {}

    // Every level below the first of a width x height RGBA8 texture the driver mipmapped.
    static std::vector<Bytes> DriverLevels(const Bytes& pixels, int width, int height) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        std::vector<Bytes> levels;
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        for (int level = 1; width > 1 || height > 1; ++level) {
            width = MipChain::NextSide(width);
            height = MipChain::NextSide(height);
            Bytes& out = levels.emplace_back(static_cast<std::size_t>(width * height * 4));
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        }
        glDeleteTextures(1, &id);
        return levels;
    }
};

TEST_F(MipChainGlTest, LevelsMatchTheDriversOwn) {
    if (context.isEs()) GTEST_SKIP() << "reading texture levels back needs desktop GL";
    const bool software = context.description().find("llvmpipe") != std::string::npos;
    std::srand(7);
    const int sizes[][2] = {{384, 384}, {64, 64}, {2, 128}, {96, 12}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        Bytes pixels(static_cast<std::size_t>(w * h * 4));
        for (std::uint8_t& b : pixels) b = static_cast<std::uint8_t>(std::rand() & 0xFF);
        const std::vector<Bytes> driver = DriverLevels(pixels, w, h);
        Bytes above = pixels, next;
        int lw = w, lh = h, worst = 0;
        for (const Bytes& theirs : driver) {
            MipChain::Halve(above.data(), lw, lh, 4, next);
            lw = MipChain::NextSide(lw);
            lh = MipChain::NextSide(lh);
            ASSERT_EQ(next.size(), theirs.size());
            for (std::size_t i = 0; i < next.size(); ++i)
                worst = std::max(worst, std::abs(next[i] - theirs[i]));
            above = theirs;  // each level from the driver's one above, so a difference does not carry on
        }
        EXPECT_LE(worst, software ? 0 : 1) << w << " x " << h << " on " << context.description();
    }
}

// A checker of one-texel cells drawn at a sixteenth of its size reads from a small level: the levels
// made here are uploaded and complete (an incomplete texture samples black), and show the cells' mean.
TEST_F(MipChainGlTest, AMinifiedTextureSamplesTheUploadedLevels) {
    auto checker = Texture::Checker(64, 64, Colors::red, Colors::blue);
    checker->filter = Texture::Filter::Linear;
    ASSERT_TRUE(checker->mipmaps);
    system->canvas().DrawTexture(ScreenRect{0, 0, 4, 4}, *checker);
    Frames(1);
    const auto rgba = ReadFrame();
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(64 - 2) * 64 + 1) * 4];
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_EQ(p[1], 0);
    EXPECT_NEAR(p[2], 128, 3);
}

}  // namespace
}  // namespace lanehop::test
