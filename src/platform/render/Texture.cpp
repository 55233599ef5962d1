/*
 * Allocates a picture's pixel buffer, lets callers paint it pixel by pixel and drops it when it is
 * no longer wanted. Stripes, Checker and Noise paint through SetPixel, while Picture and Unstored
 * turn keepPixels off. An empty buffer marks a released or unstored texture, and since width and
 * height outlive the pixels, SetPixel and GetPixel test for it before indexing. SetPixel leaves
 * the version alone, so whoever repaints an uploaded texture calls MarkModified afterwards.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/render/GpuReleaseQueue.h"

namespace lanehop {

namespace {
// Textures may be painted on a worker thread (pictures made ahead while the start-up screens show).
std::atomic<std::uint64_t> g_nextTextureId{1};
std::atomic<bool> g_picturesSeen{true};

// A small integer hash, so noise needs no generator state of its own.
float Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits over their largest value give 0 to 1, both ends included; a float holds
    // 24-bit integers exactly.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Eases t in 0 to 1 with zero slope at both ends, so neighbouring noise cells meet without a
// crease: 0.25 gives 0.15625, 0.5 stays 0.5.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Texture::Texture(int width, int height, const Color& fill) : Texture(width, height, Format::Rgba8, fill) {}

// The buffer's size comes from bytesPerPixel(), which reads format_, so format_ must stay declared
// before pixels_ in the class. Sides below 1 become 1.
Texture::Texture(int width, int height, Format format, const Color& fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(g_nextTextureId++),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * height_ * static_cast<std::size_t>(bytesPerPixel())) {
    if (format_ == Format::Alpha8) {
        std::fill(pixels_.begin(), pixels_.end(), Colors::ToRgba8(fill) >> 24);
        return;
    }
    const std::uint32_t packed = Colors::ToRgba8(fill);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], &packed, 4);
}

Texture::~Texture() {
    GpuReleaseQueue::Push(GpuReleaseQueue::Kind::Texture, gpu);
}

void Texture::ReleasePixels() const {
    if (keepPixels) return;
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    const std::uint32_t packed = Colors::ToRgba8(c);
    // Counts pixels, not bytes: in a texture 4 wide, (1, 2) is pixel 9, which starts at byte 36 in
    // Rgba8 and at byte 9 in Alpha8.
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == Format::Alpha8) {
        pixels_[at] = static_cast<std::uint8_t>(packed >> 24);
        return;
    }
    std::memcpy(&pixels_[at * 4], &packed, 4);
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Colors::clear;
    // Reads outside the picture take the nearest edge pixel, whereas SetPixel ignores writes
    // there.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == Format::Alpha8) return Color{1.0f, 1.0f, 1.0f, pixels_[at] / 255.0f};
    const std::uint8_t* p = &pixels_[at * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::Unstored(int width, int height, Format format) {
    // Starting at 1 x 1 avoids ever allocating the full size. keepPixels has to be false before
    // ReleasePixels, which otherwise returns early.
    auto t = std::make_shared<Texture>(1, 1, format);
    t->width_ = std::max(width, 1);
    t->height_ = std::max(height, 1);
    t->keepPixels = false;
    t->ReleasePixels();
    return t;
}

std::shared_ptr<Texture> Texture::Picture(int width, int height) {
    if (!g_picturesSeen) return Unstored(width, height, Format::Rgba8);
    auto t = std::make_shared<Texture>(width, height, Colors::clear);
    t->keepPixels = false;
    return t;
}

void Texture::SetPicturesSeen(bool seen) {
    g_picturesSeen = seen;
}

std::shared_ptr<Texture> Texture::Solid(const Color& c) {
    auto t = std::make_shared<Texture>(1, 1, c);
    t->filter = Filter::Nearest;
    t->mipmaps = false;
    return t;
}

std::shared_ptr<Texture> Texture::Stripes(int size, int bands, const Color& a, const Color& b) {
    auto t = std::make_shared<Texture>(size, size);
    bands = std::max(bands, 1);
    for (int y = 0; y < t->height(); ++y) {
        // Each band is a pair of stripes, a then b. With size 8 and 2 bands, y * 4 / 8 puts a on
        // rows 0-1 and 4-5, b on rows 2-3 and 6-7.
        const bool first = (y * bands * 2 / t->height()) % 2 == 0;
        for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, first ? a : b);
    }
    return t;
}

std::shared_ptr<Texture> Texture::Checker(int size, int cells, const Color& a, const Color& b) {
    auto t = std::make_shared<Texture>(size, size);
    cells = std::max(cells, 1);
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            const int cx = x * cells / t->width(), cy = y * cells / t->height();
            t->SetPixel(x, y, (cx + cy) % 2 == 0 ? a : b);
        }
    }
    t->filter = Filter::Nearest;
    return t;
}

std::shared_ptr<Texture> Texture::Noise(int size, int cellSize, const Color& a, const Color& b,
                                        std::uint32_t seed) {
    auto t = std::make_shared<Texture>(size, size);
    cellSize = std::max(cellSize, 1);
    // Lattice cells across the picture, at least 1 so that the modulo below never divides by zero
    // when cellSize exceeds the size. With size 64 and cellSize 16 there are 4 cells: x = 60 lies
    // between points 3 and 4, and 4 wraps to 0.
    const int cells = std::max(t->width() / cellSize, 1);
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            const float fx = static_cast<float>(x) / cellSize, fy = static_cast<float>(y) / cellSize;
            const auto x0 = static_cast<std::uint32_t>(fx), y0 = static_cast<std::uint32_t>(fy);
            const float tx = Smooth(fx - x0), ty = Smooth(fy - y0);
            // Wrapping the lattice keeps the image tileable.
            auto at = [&](std::uint32_t i, std::uint32_t j) { return Hash01(i % cells, j % cells, seed); };
            const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
            const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
            // Blends the two row values by ty, and that result picks the mix of a and b.
            t->SetPixel(x, y, glm::mix(a, b, top + (bottom - top) * ty));
        }
    }
    return t;
}

}  // namespace lanehop
