/*
 * Paints a bunny badge and a sky gradient pixel by pixel and registers both as sprites. Shapes are
 * functions giving a signed distance in units of the picture's width, negative inside, with y
 * growing upwards. LogoCanvas turns those distances into smooth coverage and blends a fill over
 * what is already there, so the order of the Paint calls decides what hides what. Logo runs badge,
 * ears, then face on one canvas; Sky writes its rows directly.
 */
#include "content/ui/SplashLogo.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "content/ui/IconPainter.h"
#include "platform/render/Texture.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop {

namespace {
using Shape = std::function<float(Vector2)>;
constexpr auto Circle = IconPainter::Circle;
constexpr auto Ellipse = IconPainter::Ellipse;
constexpr auto RoundBox = IconPainter::RoundBox;
constexpr auto Arc = IconPainter::Arc;
// In picture widths: at 384 pixels this is a rim of about 7 pixels.
constexpr float kOutline = 0.018f;

const Color kFur = Colors::FromHex(0xFAF7F2);
const Color kPink = Colors::FromHex(0xF7A1B5);
const Color kNose = Colors::FromHex(0xE8607F);
const Color kBlush = Colors::FromHex(0xF58FA8, 0.55f);
const Color kGoldDark = Colors::FromHex(0xE09A12);
const Color kGold = Colors::FromHex(0xFFC933);

// IconPainter's shapes at a larger size: each fill walks only the box it is given (icon units), so
// painting the logo stays quick enough for the launch scene's build.
class LogoCanvas {
public:
    explicit LogoCanvas(int size) : size_(size), texture_(Texture::Picture(size, size)) {
        texture_->wrap = Texture::Wrap::Clamp;
    }

    void Fill(const Shape& shape, const Color& color, Vector2 lo, Vector2 hi) {
        if (!texture_->hasPixels()) return;  // nobody will see it
        const float n = static_cast<float>(size_);
        // The box is widened by 2 pixels for the soft edge and cut to the picture. Nothing outside
        // it is painted, so it must enclose the whole shape or the shape is clipped. The left
        // ear's box runs from 0.235 to 0.515 in x, which gives pixels 88 to 198.
        const int x0 = std::max(0, static_cast<int>(lo.x * n) - 2),
                  x1 = std::min(size_, static_cast<int>(hi.x * n) + 2);
        const int y0 = std::max(0, static_cast<int>(lo.y * n) - 2),
                  y1 = std::min(size_, static_cast<int>(hi.y * n) + 2);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vector2 p((static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n);
                // Coverage goes from 1 half a pixel inside the edge to 0 half a pixel outside it,
                // with 0.5 on the edge itself.
                const float cover = std::clamp(0.5f - shape(p) * n, 0.0f, 1.0f);
                if (cover > 0.0f) Blend(x, y, color, cover);
            }
        }
    }
    void Outlined(const Shape& shape, const Color& color, Vector2 lo, Vector2 hi) {
        const Vector2 grow(kOutline);
        // Subtracting from the distance grows the shape on all sides, and the box grows with it.
        // The ink goes down first, so the fill on top leaves just the rim showing.
        Fill([&](Vector2 p) { return shape(p) - kOutline; }, IconPainter::Ink(), lo - grow, hi + grow);
        Fill(shape, color, lo, hi);
    }
    std::shared_ptr<Texture> Done() {
        texture_->MarkModified();
        return texture_;
    }

private:
    void Blend(int x, int y, const Color& c, float cover) {
        const Color under = texture_->GetPixel(x, y);
        const float a = c.w * cover;
        const float out = a + under.w * (1.0f - a);
        if (out <= 0.0f) return;
        // Colours are weighted by alpha and divided by the resulting alpha, so a half-covered
        // pixel on an empty canvas keeps its full colour at alpha 0.5 and does not darken. The
        // return above keeps this from dividing by zero.
        const Vector3 rgb = (Vector3(c) * a + Vector3(under) * under.w * (1.0f - a)) / out;
        texture_->SetPixel(x, y, Color(rgb, out));
    }

    int size_;
    std::shared_ptr<Texture> texture_;
};

void PaintBadge(LogoCanvas& logo) {
    const Vector2 c(0.5f, 0.44f);
    logo.Outlined([c](Vector2 p) { return Circle(p, c, 0.4f); }, kGoldDark, {0.1f, 0.04f}, {0.9f, 0.84f});
    logo.Fill([c](Vector2 p) { return Circle(p, c, 0.35f); }, kGold, {0.15f, 0.09f}, {0.85f, 0.79f});
}

void PaintEars(LogoCanvas& logo) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 c(0.5f + side * 0.125f, 0.74f);
        // The sign follows the side, so the two ears tilt as mirror images.
        const float lean = -side * 0.2f;
        logo.Outlined(
            [=](Vector2 p) {
                return Ellipse(p, c, {0.085f, 0.2f}, lean);
            },
            kFur, {c.x - 0.14f, 0.52f}, {c.x + 0.14f, 0.96f});
        const Vector2 inner = c + Vector2(0.0f, -0.01f);
        logo.Fill(
            [=](Vector2 p) {
                return Ellipse(p, inner, {0.042f, 0.145f}, lean);
            },
            kPink, {c.x - 0.1f, 0.56f}, {c.x + 0.1f, 0.92f});
    }
}

void PaintFace(LogoCanvas& logo) {
    const Vector2 head(0.5f, 0.42f);
    // The head reaches up to 0.64 and the ears down to about 0.54, so painting it after them hides
    // their lower ends.
    logo.Outlined(
        [head](Vector2 p) {
            return Ellipse(p, head, {0.25f, 0.22f}, 0.0f);
        },
        kFur, {0.25f, 0.2f}, {0.75f, 0.64f});
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 cheek(0.5f + side * 0.14f, 0.36f);
        // At alpha 0.55 the blush mixes with the fur under it, so the head has to be painted
        // before it.
        logo.Fill([cheek](Vector2 p) { return Circle(p, cheek, 0.05f); }, kBlush, cheek - Vector2(0.05f),
                  cheek + Vector2(0.05f));
        const Vector2 eye(0.5f + side * 0.09f, 0.465f);
        logo.Fill([eye](Vector2 p) { return Circle(p, eye, 0.036f); }, IconPainter::Ink(),
                  eye - Vector2(0.04f), eye + Vector2(0.04f));
        const Vector2 glint = eye + Vector2(0.012f, 0.014f);
        logo.Fill([glint](Vector2 p) { return Circle(p, glint, 0.012f); }, Colors::white,
                  glint - Vector2(0.015f), glint + Vector2(0.015f));
    }
    // Buck teeth under a little "w" of a mouth, the nose on top.
    logo.Outlined(
        [](Vector2 p) {
            return RoundBox(p, {0.474f, 0.295f}, {0.526f, 0.345f}, 0.008f);
        },
        Colors::white, {0.47f, 0.29f}, {0.53f, 0.35f});
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 m(0.5f + side * 0.028f, 0.372f);
        logo.Fill([m](Vector2 p) { return Arc(p, m, 0.028f, -Mathf::PI * 0.5f, 1.25f, 0.0065f); },
                  IconPainter::Ink(), m - Vector2(0.04f), m + Vector2(0.04f));
    }
    logo.Fill(
        [](Vector2 p) {
            return Ellipse(p, {0.5f, 0.392f}, {0.032f, 0.022f}, 0.0f);
        },
        kNose, {0.46f, 0.36f}, {0.54f, 0.42f});
}

std::shared_ptr<Texture> Logo() {
    LogoCanvas logo(SplashLogo::kLogoPixels);
    PaintBadge(logo);
    PaintEars(logo);
    PaintFace(logo);
    return logo.Done();
}

// A morning sky, deep blue at the top to a pale haze at the bottom; stretched over the window.
std::shared_ptr<Texture> Sky() {
    constexpr int kRows = 128;
    // Two columns are enough because the colour changes by row alone.
    auto sky = std::make_shared<Texture>(2, kRows);
    sky->wrap = Texture::Wrap::Clamp;
    sky->mipmaps = false;
    const Color top = Colors::FromHex(0x2F7FD8), bottom = Colors::FromHex(0xC4E6F7);
    for (int y = 0; y < kRows; ++y) {
        const float t = static_cast<float>(y) / (kRows - 1);
        // The smoothstep curve flattens the gradient at both ends: a quarter of the way up the mix
        // is about 0.156 instead of 0.25, and halfway it is 0.5. Row 0 is the bottom colour and
        // row 127 the top one.
        for (int x = 0; x < 2; ++x) sky->SetPixel(x, y, glm::mix(bottom, top, t * t * (3.0f - 2.0f * t)));
    }
    sky->MarkModified();
    return sky;
}
}  // namespace

void SplashLogo::Register() {
    IconPainter::Register(kLogo, &Logo);
    IconPainter::Register(kSky, &Sky);
}

}  // namespace lanehop
