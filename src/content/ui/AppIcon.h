// AppIcon: the game's own icon, a white bunny head above a three-lane road on a rounded sky badge, for
// the window and the desktop's menus. It is painted from shapes at the size asked for, so it stays sharp
// from 16 to 512 pixels; data/lanehop.svg draws the same shapes and must be kept in step with this one.
#pragma once

#include <cstdint>
#include <vector>

namespace lanehop {

class AppIcon {
public:
    // RGBA8 pixels, size by size, top row first (as window icons and PNG files want them); the corners
    // outside the badge are transparent.
    static std::vector<std::uint8_t> Paint(int size);
};

}  // namespace lanehop
