/*
 * Makes a texture's smaller levels one at a time, each from the level above. The size check and
 * the filter both step through NextSide, so the check walks the sizes that repeated halving will
 * meet.
 */
#include "platform/render/MipChain.h"

#include <cstddef>

namespace lanehop {

namespace {
// The two source columns (or rows) that texel i of the next level down blends.
void Taps(int side, int i, int& first, int& second) {
    // Both taps name the only texel, and the mean of a value with itself is that value.
    if (side == 1) {
        first = second = 0;
    } else if (side == 3) {
        first = second = 1;
    } else {
        first = 2 * i;
        second = 2 * i + 1;
    }
}

// Works in int, as two bytes can sum to 510. Texels 0, 1 over 0, 0 give 1 and 0, then 1.
int MeanUp(int a, int b) {
    return (a + b + 1) >> 1;
}
}  // namespace

// 12 passes through 6 and 3 to 1; 10 reaches 5 and fails. Zero or a negative side skips the loop
// and fails.
bool MipChain::SideHalves(int side) {
    for (; side > 1; side = NextSide(side)) {
        if (side % 2 != 0 && side != 3) return false;
    }
    return side == 1;
}

bool MipChain::Covers(int width, int height) {
    return SideHalves(width) && SideHalves(height);
}

void MipChain::Halve(const std::uint8_t* level, int width, int height, int bytesPerPixel,
                     std::vector<std::uint8_t>& next) {
    const int w = NextSide(width), h = NextSide(height);
    const auto channels = static_cast<std::size_t>(bytesPerPixel);
    // The resize may move storage, so level must not point into next.
    next.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * channels);
    const auto at = [&](int x, int y) {
        return level + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * channels;
    };
    std::uint8_t* out = next.data();
    for (int y = 0; y < h; ++y) {
        int y0 = 0, y1 = 0;
        Taps(height, y, y0, y1);
        for (int x = 0; x < w; ++x) {
            int x0 = 0, x1 = 0;
            Taps(width, x, x0, x1);
            const std::uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
            for (std::size_t k = 0; k < channels; ++k) {
                *out++ = static_cast<std::uint8_t>(MeanUp(MeanUp(a[k], b[k]), MeanUp(c[k], d[k])));
            }
        }
    }
}

}  // namespace lanehop
