// appicon: writes the game's icon as PNGs in the hicolor theme's layout, DIR/<N>x<N>/apps/lanehop.png.
// The PNGs under data/icons/hicolor are its output; run it again after changing the icon:
//
//   build/<dir>/tools/appicon/appicon data/icons/hicolor
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "content/ui/AppIcon.h"
#include "platform/render/ImageFile.h"

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: appicon DIR  (writes DIR/<N>x<N>/apps/lanehop.png)" << std::endl;
        return 2;
    }
    for (int size : kSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string file = (folder / "lanehop.png").string();
        if (!lanehop::ImageFile::SavePng(file, lanehop::AppIcon::Paint(size), size, size)) {
            std::cerr << "appicon: could not write " << file << std::endl;
            return 1;
        }
    }
    return 0;
}
