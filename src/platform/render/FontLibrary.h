// FontLibrary: the sans font that fontconfig picks, opened with SDL2_ttf once per style and set to the
// pixel size asked for. Each opened face holds its own copy of the font's tables and of the shaper's
// (about 200 KB), and the menus draw text in dozens of sizes: one face a style, resized, holds them once.
#pragma once

#include <deque>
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

    struct LineMetrics {
        int ascent = 0;   // above the baseline
        int descent = 0;  // below the baseline, negative
        int lineSkip = 0;
    };

    // The style's font set to a pixel size (1..kMaxPixelSize), or nullptr without a font file. The
    // face is shared by every size: use it before asking for another size.
    _TTF_Font* Get(int pixelSize, FontStyle style);
    // The line metrics of a size, measured once, so that laying text out does not resize the face;
    // nullptr without a font file.
    const LineMetrics* Metrics(int pixelSize, FontStyle style);
    bool available() const;

private:
    struct Open {
        FontStyle style = FontStyle::Regular;
        int size = 0;  // the size the face is set to
        _TTF_Font* font = nullptr;
    };
    struct Measured {
        int size = 0;
        FontStyle style = FontStyle::Regular;
        LineMetrics metrics;
    };
    Open* Face(FontStyle style, int pixelSize);

    std::vector<Open> open_;
    std::deque<Measured> measured_;  // stable addresses: Metrics hands them out
    bool ttfStarted_ = false;
};

}  // namespace lanehop
