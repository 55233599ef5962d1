// GlyphAtlas: every glyph the canvas has drawn, rasterised once by SDL2_ttf into one texture (white,
// coverage in alpha), with its placement relative to the pen on the baseline. An outlined glyph is
// the same glyph grown by the outline all round, centred on it, so one extra quad draws a text's
// outline. Glyphs are packed on rows of similar height. The atlas starts small and doubles, keeping what it
// holds, when a glyph finds no room (big screens draw big text); only at its largest does a full atlas start
// again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/FlatMap64.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Texture.h"

namespace lanehop {

class GlyphAtlas {
public:
    struct Glyph {
        Vector2 uvMin{0.0f};
        Vector2 uvMax{0.0f};
        Vector2 offset{0.0f};  // bottom-left of the bitmap from the pen, y up
        Vector2 size{0.0f};    // bitmap size in pixels (zero for blanks)
        float advance = 0.0f;
    };
    struct LineMetrics {
        float ascent = 0.0f;   // above the baseline
        float descent = 0.0f;  // below the baseline, positive
        float lineSkip = 0.0f;
    };

    explicit GlyphAtlas(int size = 1024, int maxSize = 2048);

    bool available() const { return fonts_.available(); }
    static constexpr int kMaxOutline = 64;  // pixels

    // The glyph of a code point, rasterised on first use; nullptr without a font. With an outline
    // (pixels, clamped to kMaxOutline) it is the glyph's outline shape; its advance is the glyph's.
    const Glyph* Find(char32_t codePoint, int pixelSize, FontStyle style, int outline = 0);
    float Kerning(char32_t previous, char32_t next, int pixelSize, FontStyle style);
    LineMetrics Metrics(int pixelSize, FontStyle style);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // False for a backend that never reads the atlas's pixels: glyphs are still placed and measured,
    // but their coverage is not kept (2048 x 2048 bytes at the largest). True again starts it afresh.
    void KeepPixels(bool keep);
    // Called once a frame has been drawn: a texture replaced by a growth goes a frame later, when
    // neither the canvas nor a backend's record of the last frame points at it.
    void FrameDrawn();
    // A fully white texel, so plain shapes share the glyphs' texture and batch.
    Vector2 whiteUv() const;

private:
    static std::shared_ptr<Texture> MakeTexture(int size, bool stored);
    static std::uint64_t Key(char32_t cp, int size, FontStyle style, int outline);
    bool Reserve(int w, int h, int& x, int& y);
    bool Grow();
    void Reset();
    Glyph Rasterise(char32_t cp, int pixelSize, FontStyle style, int outline);
    Glyph RasteriseOutline(char32_t cp, int pixelSize, FontStyle style, int outline);

    FontLibrary fonts_;
    std::shared_ptr<Texture> texture_;
    // Textures replaced by a growth, kept alive: quads queued earlier in the frame still point at them.
    std::vector<std::shared_ptr<Texture>> retired_;
    int framesSinceGrowth_ = 0;
    // Filled while frames run, so in tables that do not allocate per entry.
    FlatMap64<Glyph> glyphs_{4096};
    FlatMap64<float> kerning_{8192};  // by pair, size and style
    int maxSize_ = 2048;
    // Rows of glyphs of about one height, filled left to right; a glyph goes on the lowest row that
    // fits it snugly, else opens a row above the others.
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // where the next glyph goes
    };
    std::vector<Shelf> shelves_;
    int top_ = 0;  // above the highest row
};

}  // namespace lanehop
