// Texture: RGBA8 pixels on the CPU, row 0 at the bottom (the GL convention), with the procedural
// patterns the game's materials use. A backend uploads it on first use and after MarkModified.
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

    Texture(int width, int height, const Color& fill = Colors::white);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    // Row-major RGBA8, row 0 at the bottom.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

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

    mutable GpuHandle gpu;

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::uint32_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace lanehop
