// FontLibrary: the sans font that fontconfig picks, opened with SDL2_ttf once per pixel size.
#pragma once

#include <string>
#include <vector>

struct _TTF_Font;

namespace lanehop {

enum class FontStyle { Regular, Bold };

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file fontconfig matches for the style, or "" when it finds none (looked up once).
    static const std::string& FontFile(FontStyle style);

    static constexpr int kMaxPixelSize = 512;

    // The font at a pixel size (1..kMaxPixelSize), or nullptr without a font file.
    _TTF_Font* Get(int pixelSize, FontStyle style);
    bool available() const;

private:
    struct Open {
        int size = 0;
        FontStyle style = FontStyle::Regular;
        _TTF_Font* font = nullptr;
    };
    std::vector<Open> open_;
    bool ttfStarted_ = false;
};

}  // namespace lanehop
