// MipChain: the smaller levels of a texture, worked out on the CPU so that uploading them is all the
// driver does. A software rasteriser makes each level with a blit whose shader it compiles the first
// time (and again for each new kind of texture), tens of milliseconds in one frame; the box filter here
// takes a fraction of one for the game's largest pictures.
//
// Each level halves the one above (a side of 1 stays 1; a side of 3 becomes 1, its middle texel), down to
// 1 x 1, as GL counts them. A texel is the mean of its 2 x 2 block, rounded up in two steps (the two
// texels of each row, then the two rows): the software rasteriser's blit gives exactly these bytes, so
// a picture looks the same whichever makes the levels. Other sizes (an odd side above 3 on the way
// down) are left to the driver.
#pragma once

#include <cstdint>
#include <vector>

namespace lanehop {

class MipChain {
public:
    // True when every level down from width x height is one the filter below makes.
    static bool Covers(int width, int height);
    // The size of the next level down.
    static int NextSide(int side) { return side > 1 ? side / 2 : 1; }
    // The next level down of a level of width x height pixels, bytesPerPixel channels each, rows packed;
    // Covers must hold for width and height.
    static void Halve(const std::uint8_t* level, int width, int height, int bytesPerPixel,
                      std::vector<std::uint8_t>& next);

private:
    static bool SideHalves(int side);
};

}  // namespace lanehop
