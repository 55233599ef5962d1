// ImageFile: writes RGBA8 pixels (top row first) as a PNG with SDL2_image, for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lanehop {

class ImageFile {
public:
    // False (reason in the log) if the file could not be written.
    static bool SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width,
                        int height);
};

}  // namespace lanehop
