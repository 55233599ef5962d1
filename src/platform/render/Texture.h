// Texture: RGBA8 pixels on the CPU, row 0 at the bottom (the GL convention), with the procedural
// patterns the game's materials use. A backend uploads it on first use and after MarkModified. An
// Alpha8 texture keeps one byte a pixel: white with that coverage (text, masks), a quarter the size.
// A picture painted once that nothing reads back can give up its CPU copy once a backend has taken it
// in (keepPixels = false): the GPU holds it from then on, and a second copy would only take memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/GpuHandle.h"

namespace lanehop {

class Texture {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Repeat, Clamp };
    enum class Format { Rgba8, Alpha8 };

    Texture(int width, int height, const Color& fill = Colors::white);
    // A texture of the format, transparent (Alpha8) or of the fill colour (Rgba8).
    Texture(int width, int height, Format format, const Color& fill = Colors::clear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;
    // False: a backend frees the pixels once it has them (ReleasePixels); width and height stay.
    bool keepPixels = true;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Alpha8 ? 1 : 4; }
    // Row-major, row 0 at the bottom: RGBA8, or one coverage byte a pixel for Alpha8; empty once
    // released.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // A backend's call, once it has taken in a texture that does not keep its pixels: frees them
    // (a texture that keeps them is left alone).
    void ReleasePixels() const;

    // An Alpha8 texture keeps c's alpha only and reads back white with it. Without pixels, SetPixel
    // does nothing and GetPixel reads clear.
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    // Call after editing pixels: the next frame uploads them again.
    void MarkModified() { ++version_; }

    // Patterns, tileable. Stripes run along x (bands change with y).
    static std::shared_ptr<Texture> Solid(const Color& c);
    static std::shared_ptr<Texture> Stripes(int size, int bands, const Color& a, const Color& b);
    static std::shared_ptr<Texture> Checker(int size, int cells, const Color& a, const Color& b);
    // Value noise blending a and b; the same seed gives the same image.
    static std::shared_ptr<Texture> Noise(int size, int cellSize, const Color& a, const Color& b,
                                          std::uint32_t seed);
    // A texture of that size and format with no pixels (and keepPixels false): for a backend that
    // never reads them.
    static std::shared_ptr<Texture> Unstored(int width, int height, Format format);
    // A transparent RGBA picture to paint once and never read back (keepPixels false). In a process
    // whose pictures nobody sees (SetPicturesSeen(false): the headless game) it has no pixels, so
    // painting it costs nothing; set before the first picture is made (painters run on threads).
    static std::shared_ptr<Texture> Picture(int width, int height);
    static void SetPicturesSeen(bool seen);

    mutable GpuHandle gpu;

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::uint32_t version_ = 1;
    Format format_ = Format::Rgba8;
    // Mutable for ReleasePixels, which backends call on the textures they are handed to draw.
    mutable std::vector<std::uint8_t> pixels_;
};

}  // namespace lanehop
