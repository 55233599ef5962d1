// Pictures from outside: the kind and size are read from the header before anything is decoded, so
// only PNG and JPEG of a bounded size reach the decoder; a kept JPEG reads back as the same picture.
#include "platform/render/ImageFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace lanehop::test {
namespace {

// Taking ints allows values above 127, such as 0x89, which a braced list of char would reject as
// narrowing where char is signed. Appending one by one also keeps zero bytes, where a string built
// from a literal would end at the first.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// The PNG signature and an IHDR chunk of the given size.
std::string PngHeader(unsigned width, unsigned height) {
    // Signature, chunk length and chunk name take 8 + 4 + 4 = 16 bytes, so the width is at bytes
    // 16 to 19 and the height at 20 to 23. The tests below cut and alter the data by these
    // positions.
    std::string bytes = Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    for (const unsigned v : {width, height}) {
        // Most significant byte first: 48 becomes 0, 0, 0, 48.
        bytes += Bytes({static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
                        static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)});
    }
    // These five bytes complete the 13 announced, after four each for width and height. No
    // checksum or picture data follows, so the result can be probed but not decoded.
    return bytes + Bytes({8, 6, 0, 0, 0});
}

// Start of image, an APP0 segment to walk over, then a baseline frame of the given size.
std::string JpegHeader(int width, int height) {
    // A segment's length includes its own two bytes, so 4 leaves just the two letters to skip. In
    // the frame the height comes before the width, both high byte first: 480 is 1, 224 and 640 is
    // 2, 128.
    return Bytes({0xFF,        0xD8,          0xFF,       0xE0,         0, 4, 'J',  'F', 0xFF, 0xC0, 0, 11, 8,
                  height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1, 1, 0x11, 0});
}

// A PNG file holds its top row first; a texture keeps its bottom row first.
std::string PngOf(const Texture& picture) {
    const std::size_t row = static_cast<std::size_t>(picture.width()) * 4;
    std::vector<std::uint8_t> topFirst;
    // Copies whole rows from the last to the first, which turns the texture's order into the
    // file's. It takes four bytes a pixel for granted, so the texture must be a colour one.
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto* start = picture.pixels().data() + static_cast<std::size_t>(y) * row;
        topFirst.insert(topFirst.end(), start, start + row);
    }
    // The process number keeps test processes running side by side from overwriting each other's
    // file.
    const std::string path = ::testing::TempDir() + "lanehop-probe-" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(ImageFile::SavePng(path, topFirst, picture.width(), picture.height()));
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    return bytes;
}

TEST(ImageFileTest, TheHeaderTellsTheKindAndSizeWithoutDecoding) {
    using Kind = ImageFile::Kind;
    struct Case {
        const char* what;
        std::string bytes;
        Kind kind;
        int width, height;
    };
    // A recognised start is enough for the kind, even when the size cannot be read and stays 0.
    // Cutting the PNG at 18 bytes leaves half of its width; cutting the JPEG at 14 leaves one byte
    // of its height. The zero segment length matters because a walk that steps by it would never
    // move on.
    const Case cases[] = {
        {"png", PngHeader(48, 20), Kind::Png, 48, 20},
        {"png cut before its size", PngHeader(48, 20).substr(0, 18), Kind::Png, 0, 0},
        {"png of an impossible size", PngHeader(0x80000000u, 1), Kind::Png, 0, 1},
        {"jpeg after a segment", JpegHeader(640, 480), Kind::Jpeg, 640, 480},
        {"jpeg cut inside its frame", JpegHeader(640, 480).substr(0, 14), Kind::Jpeg, 0, 0},
        {"jpeg whose segment length is zero", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0}), Kind::Jpeg, 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", Kind::Unknown, 0, 0},
        {"html", "<html>hello</html>", Kind::Unknown, 0, 0},
        {"empty", "", Kind::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageFile::Header header = ImageFile::Probe(c.bytes);
        EXPECT_EQ(header.kind, c.kind);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
    }
}

TEST(ImageFileTest, OnlyBoundedPngAndJpegAreDecoded) {
    Texture picture(40, 30, Colors::FromHex(0x2E9E4F));
    // One odd pixel in a corner makes the picture asymmetric, so rows or columns in the wrong
    // order would show in the comparison.
    picture.SetPixel(0, 0, Colors::FromHex(0xFF0000));  // bottom left
    const std::string png = PngOf(picture);
    std::string error;
    const auto decoded = ImageFile::Decode(png, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width(), 40);
    EXPECT_EQ(decoded->height(), 30);
    EXPECT_EQ(decoded->pixels(), picture.pixels()) << "rows keep their order";

    // The width of 40 breaks the limit of 39 although the height of 30 is within it: one side too
    // long is enough.
    EXPECT_FALSE(ImageFile::Decode(png, &error, 39)) << "wider than allowed";
    EXPECT_NE(error.find("larger than 39 x 39"), std::string::npos) << error;
    EXPECT_FALSE(ImageFile::Decode(PngHeader(20000, 20000), &error));
    // The data is a bare header, so an error naming the size shows that the refusal came from the
    // bounds and not from a failed decode.
    EXPECT_NE(error.find("20000 x 20000"), std::string::npos) << error;
    EXPECT_FALSE(ImageFile::Decode("<html>hello</html>", &error));
    EXPECT_EQ(error, "not a PNG or JPEG picture");
    EXPECT_FALSE(ImageFile::Decode(PngHeader(16, 16), &error)) << "a header and nothing else";
    std::string lying = png;
    // Byte 19 is the lowest byte of the width, and the three above it are 0 for a width of 40, so
    // this one change makes it 20.
    lying[19] = 20;  // the header says 20 wide, the data is 40
    EXPECT_FALSE(ImageFile::Decode(lying, &error));
}

TEST(ImageFileTest, AKeptJpegReadsBackAsThePicture) {
    // A single flat colour loses little in JPEG. The tolerance of 0.03 allows for about 7 steps
    // out of 255 in a channel.
    Texture picture(32, 32, Colors::FromHex(0x1E88E5));
    const std::string jpeg = ImageFile::EncodeJpeg(picture);
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(ImageFile::Probe(jpeg).kind, ImageFile::Kind::Jpeg);
    std::string error;
    const auto back = ImageFile::Decode(jpeg, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width(), 32);
    const Color c = back->GetPixel(16, 16);
    EXPECT_NEAR(c.r, 0x1E / 255.0f, 0.03f);
    EXPECT_NEAR(c.g, 0x88 / 255.0f, 0.03f);
    EXPECT_NEAR(c.b, 0xE5 / 255.0f, 0.03f);
    // An empty string is how the encoder reports that it cannot write a picture, here one with
    // only an alpha channel.
    EXPECT_TRUE(ImageFile::EncodeJpeg(Texture(8, 8, Texture::Format::Alpha8)).empty())
        << "colour pictures only";
}

}  // namespace
}  // namespace lanehop::test
