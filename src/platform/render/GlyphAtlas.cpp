#include "platform/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
// An empty texel after each glyph, to the right and above, keeps filtering from picking up its
// neighbour.
constexpr int kPadding = 1;
constexpr int kWhiteCorner = 4;  // a white square kept in the atlas's bottom-left corner

struct AlphaBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive, surface rows top first
    bool empty() const { return x1 < x0; }
};

AlphaBox FindInk(const SDL_Surface* s) {
    AlphaBox box{s->w, s->h, -1, -1};
    for (int y = 0; y < s->h; ++y) {
        // pitch is in bytes and may include padding, so it is divided by 4 to step in pixels.
        const auto* row =
            static_cast<const std::uint32_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch / 4;
        for (int x = 0; x < s->w; ++x) {
            // Even the faintest coverage counts as ink, so antialiased edges are not cropped.
            if ((row[x] >> 24) == 0) continue;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
    }
    return box;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : texture_(MakeTexture(size, true)), maxSize_(std::max(size, maxSize)) {
    Reset();
}

std::shared_ptr<Texture> GlyphAtlas::MakeTexture(int size, bool stored) {
    auto t = stored ? std::make_shared<Texture>(size, size, Texture::Format::Alpha8)
                    : Texture::Unstored(size, size, Texture::Format::Alpha8);
    t->name = "GlyphAtlas";
    t->mipmaps = false;
    t->wrap = Texture::Wrap::Clamp;
    return t;
}

void GlyphAtlas::KeepPixels(bool keep) {
    if (keep == texture_->hasPixels()) return;
    retired_.push_back(std::move(texture_));  // quads of this frame may point at it
    framesSinceGrowth_ = 0;
    texture_ = MakeTexture(retired_.back()->width(), keep);
    Reset();
}

void GlyphAtlas::Reset() {
    std::fill(texture_->pixels().begin(), texture_->pixels().end(), 0);
    for (int y = 0; y < kWhiteCorner; ++y) {
        for (int x = 0; x < kWhiteCorner; ++x) texture_->SetPixel(x, y, Colors::white);
    }
    texture_->MarkModified();
    glyphs_.Clear();
    shelves_.clear();
    shelves_.push_back(Shelf{0, kWhiteCorner, kWhiteCorner + kPadding});
    top_ = kWhiteCorner + kPadding;
}

// Twice the size, with every glyph where it was (their texture coordinates halve); false at the
// largest size.
bool GlyphAtlas::Grow() {
    const int oldW = texture_->width(), oldH = texture_->height();
    if (oldW * 2 > maxSize_ || oldH * 2 > maxSize_) return false;
    auto grown = MakeTexture(oldW * 2, texture_->hasPixels());
    const auto bpp = static_cast<std::size_t>(texture_->bytesPerPixel());
    const std::size_t rowBytes = static_cast<std::size_t>(oldW) * bpp;
    for (int y = 0; y < oldH && grown->hasPixels(); ++y) {
        std::memcpy(&grown->pixels()[static_cast<std::size_t>(y) * grown->width() * bpp],
                    &texture_->pixels()[static_cast<std::size_t>(y) * rowBytes], rowBytes);
    }
    glyphs_.ForEachValue([](Glyph& g) {
        g.uvMin *= 0.5f;
        g.uvMax *= 0.5f;
    });
    // The canvas holds plain pointers to the textures of the frame's quads: the old atlas lives on
    // until the frame after next (FrameDrawn), or until two more growths within it.
    if (retired_.size() == 2) retired_.erase(retired_.begin());
    retired_.push_back(std::move(texture_));
    framesSinceGrowth_ = 0;
    texture_ = std::move(grown);
    texture_->MarkModified();
    Debug::Log("Glyph atlas grown to " + std::to_string(texture_->width()) + " px");
    return true;
}

void GlyphAtlas::FrameDrawn() {
    if (retired_.empty()) return;
    if (++framesSinceGrowth_ >= 2) retired_.clear();
}

Vector2 GlyphAtlas::whiteUv() const {
    // The middle of the square, 2 texels in, has white on all sides, so filtering still gives pure
    // white.
    const float half = kWhiteCorner * 0.5f;
    return Vector2(half / texture_->width(), half / texture_->height());
}

std::uint64_t GlyphAtlas::Key(char32_t cp, int size, FontStyle style, int outline) {
    return (static_cast<std::uint64_t>(cp) << 28) | (static_cast<std::uint64_t>(outline) << 20) |
           (static_cast<std::uint64_t>(size) << 1) | (style == FontStyle::Bold ? 1u : 0u);
}

// The lowest row of about the glyph's height with room; else a new row; else, once the rows reach
// the top, the least tall row with room.
bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
    const int width = texture_->width();
    if (w + kPadding > width || h + kPadding > texture_->height()) return false;
    const auto fits = [&](const Shelf& shelf) {
        return shelf.height >= h && shelf.x + w + kPadding <= width;
    };
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height <= h + std::max(4, h / 4);
        if (snug && fits(shelf) && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A new row is a little taller than the glyph, so that its neighbours in size share it.
    const int rowHeight = std::min(h + h / 8, texture_->height() - kPadding);
    if (!best && top_ + rowHeight + kPadding <= texture_->height()) {
        shelves_.push_back(Shelf{top_, rowHeight, 0});
        top_ += rowHeight + kPadding;
        best = &shelves_.back();
    }
    for (Shelf& shelf : shelves_) {
        if (!best && fits(shelf)) best = &shelf;
        if (best && fits(shelf) && shelf.height < best->height) best = &shelf;
    }
    if (!best) return false;
    x = best->x;
    y = best->y;
    best->x += w + kPadding;
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t cp, int pixelSize, FontStyle style, int outline) {
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    const std::uint64_t key = Key(cp, pixelSize, style, outline);
    if (const Glyph* known = glyphs_.Find(key)) return known;
    if (!fonts_.Get(pixelSize, style)) return nullptr;
    const Glyph g =
        outline > 0 ? RasteriseOutline(cp, pixelSize, style, outline) : Rasterise(cp, pixelSize, style, 0);
    return &glyphs_.Put(key, g);
}

// Centred on the plain glyph, which the outline grows evenly on every side.
GlyphAtlas::Glyph GlyphAtlas::RasteriseOutline(char32_t cp, int pixelSize, FontStyle style, int outline) {
    const Glyph* plainFound = Find(cp, pixelSize, style, 0);
    if (!plainFound) return Glyph{};
    const Glyph plain = *plainFound;  // a copy: rasterising may reset the atlas
    Glyph g = Rasterise(cp, pixelSize, style, outline);
    g.advance = plain.advance;
    if (g.size.x > 0.0f && plain.size.x > 0.0f) g.offset = plain.offset - (g.size - plain.size) * 0.5f;
    return g;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t cp, int pixelSize, FontStyle style, int outline) {
    TTF_Font* font = fonts_.Get(pixelSize, style);
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    TTF_SetFontOutline(font, outline);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    if (!raw) return g;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return g;
    const AlphaBox ink = FindInk(s);
    const int w = ink.x1 - ink.x0 + 1, h = ink.y1 - ink.y0 + 1;
    int ax = 0, ay = 0;
    bool placed = ink.empty() || Reserve(w, h, ax, ay);
    while (!placed && Grow()) placed = Reserve(w, h, ax, ay);
    if (!placed) {
        // A full atlas at its largest starts again; glyphs in use this frame are rasterised anew as
        // they are asked for.
        Debug::Log("Glyph atlas full; clearing it");
        Reset();
        if (!Reserve(w, h, ax, ay)) {
            SDL_FreeSurface(s);
            return g;
        }
    }
    if (!ink.empty()) {
        for (int row = 0; row < h && texture_->hasPixels(); ++row) {
            const auto* src = static_cast<const std::uint32_t*>(s->pixels) +
                              static_cast<std::ptrdiff_t>(ink.y0 + row) * s->pitch / 4 + ink.x0;
            const int ty = ay + (h - 1 - row);  // texture rows run bottom up
            std::uint8_t* dst = &texture_->pixels()[static_cast<std::size_t>(ty) * texture_->width() + ax];
            for (int col = 0; col < w; ++col) dst[col] = static_cast<std::uint8_t>(src[col] >> 24);
        }
        texture_->MarkModified();
        const float ascent = static_cast<float>(TTF_FontAscent(font));
        g.size = Vector2(w, h);
        g.offset = Vector2(ink.x0, ascent - static_cast<float>(ink.y1 + 1));
        g.uvMin =
            Vector2(static_cast<float>(ax) / texture_->width(), static_cast<float>(ay) / texture_->height());
        g.uvMax = Vector2(static_cast<float>(ax + w) / texture_->width(),
                          static_cast<float>(ay + h) / texture_->height());
    }
    SDL_FreeSurface(s);
    return g;
}

// Asked for every glyph of every text drawn each frame, so each pair is asked of the font once.
float GlyphAtlas::Kerning(char32_t previous, char32_t next, int pixelSize, FontStyle style) {
    if (previous == 0) return 0.0f;
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize);
    const std::uint64_t key = (static_cast<std::uint64_t>(previous & 0x1FFFFF) << 31) |
                              (static_cast<std::uint64_t>(next & 0x1FFFFF) << 10) |
                              (static_cast<std::uint64_t>(pixelSize) << 1) |
                              (style == FontStyle::Bold ? 1u : 0u);
    if (const float* known = kerning_.Find(key)) return *known;
    TTF_Font* font = fonts_.Get(pixelSize, style);
    if (!font) return 0.0f;
    const float k = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, next));
    kerning_.Put(key, k);
    return k;
}

GlyphAtlas::LineMetrics GlyphAtlas::Metrics(int pixelSize, FontStyle style) {
    const FontLibrary::LineMetrics* m = fonts_.Metrics(pixelSize, style);
    if (!m) return LineMetrics{pixelSize * 0.8f, pixelSize * 0.2f, pixelSize * 1.2f};
    return LineMetrics{static_cast<float>(m->ascent), static_cast<float>(-m->descent),
                       static_cast<float>(m->lineSkip)};
}

}  // namespace lanehop
