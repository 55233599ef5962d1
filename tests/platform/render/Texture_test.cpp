#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace lanehop::test {
namespace {

// A backend frees the pixels only of a texture that does not keep them; what is left keeps its size
// and reads clear, and painting it does nothing.
TEST(TextureTest, ReleasingFreesOnlyThePixelsOfATextureThatDoesNotKeepThem) {
    for (const bool keep : {true, false}) {
        Texture t(16, 8, Colors::red);
        t.keepPixels = keep;
        t.ReleasePixels();
        EXPECT_EQ(t.hasPixels(), keep) << keep;
        EXPECT_EQ(t.width(), 16);
        EXPECT_EQ(t.height(), 8);
        t.SetPixel(3, 3, Colors::green);
        EXPECT_EQ(t.GetPixel(3, 3), keep ? Colors::green : Colors::clear) << keep;
    }
}

// A painted picture is transparent and gives its pixels up once taken in; where nobody sees pictures
// (headless) it is made without any, at its size, and painting it is harmless.
TEST(TextureTest, APictureHasPixelsOnlyWhereSomebodySeesIt) {
    for (const bool seen : {true, false}) {
        Texture::SetPicturesSeen(seen);
        const auto picture = Texture::Picture(64, 32);
        Texture::SetPicturesSeen(true);
        EXPECT_FALSE(picture->keepPixels);
        EXPECT_EQ(picture->hasPixels(), seen) << seen;
        EXPECT_EQ(picture->width(), 64);
        EXPECT_EQ(picture->height(), 32);
        EXPECT_EQ(picture->format(), Texture::Format::Rgba8);
        EXPECT_EQ(picture->GetPixel(10, 10), Colors::clear);
        picture->SetPixel(10, 10, Colors::white);
        EXPECT_EQ(picture->GetPixel(10, 10), seen ? Colors::white : Colors::clear) << seen;
    }
    const auto unstored = Texture::Unstored(2048, 2048, Texture::Format::Alpha8);
    EXPECT_FALSE(unstored->hasPixels());
    EXPECT_EQ(unstored->width(), 2048);
    EXPECT_EQ(unstored->format(), Texture::Format::Alpha8);
}

}  // namespace
}  // namespace lanehop::test
