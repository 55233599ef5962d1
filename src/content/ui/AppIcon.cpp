#include "content/ui/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "content/ui/IconPainter.h"
#include "platform/engine/Math.h"
#include "platform/render/Color.h"

namespace lanehop {

namespace {
// Shapes are in icon units, 0..1 each way with y up, as IconPainter's; the SVG's 512 units run y down.
constexpr auto Circle = IconPainter::Circle;
constexpr auto RoundBox = IconPainter::RoundBox;
constexpr auto Polygon = IconPainter::Polygon;
constexpr auto Segment = IconPainter::Segment;
constexpr auto Ellipse = IconPainter::Ellipse;
constexpr auto Arc = IconPainter::Arc;
using Shape = std::function<float(Vector2)>;

constexpr float kOutline = 0.02f;
// From this size on the icon has its rims, the road's dashes, the mouth and the eyes' gleam.
constexpr int kDetailSize = 32;
const Color kInk = Colors::FromHex(0x1B1B24);
const Color kSky = Colors::FromHex(0x4FC3F7);
const Color kGrass = Colors::FromHex(0x66BB6A);
const Color kRoad = Colors::FromHex(0x546E7A);
const Color kLane = Colors::FromHex(0xFFFFFF, 0.9f);
const Color kFur = Colors::FromHex(0xFFFFFF);
const Color kInnerEar = Colors::FromHex(0xF8A5C2);
const Color kNose = Colors::FromHex(0xEC6F9A);
const Color kCheek = Colors::FromHex(0xF8A5C2, 0.6f);
const Color kCoinRim = Colors::FromHex(0xD98E04);
const Color kCoin = Colors::FromHex(0xFFC933);

// Straight (not premultiplied) RGBA in floats, row 0 at the top.
struct Canvas {
    explicit Canvas(int size) : size(size), rgba(static_cast<std::size_t>(size) * size, Colors::clear) {}

    // Each fill smooths its edge over one pixel and goes over what is painted already.
    void Fill(const Shape& shape, const Color& color) {
        const float n = static_cast<float>(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Vector2 p((static_cast<float>(x) + 0.5f) / n,
                                1.0f - (static_cast<float>(y) + 0.5f) / n);
                const float cover = std::clamp(0.5f - shape(p) * n, 0.0f, 1.0f);
                if (cover > 0.0f) Blend(rgba[static_cast<std::size_t>(y) * size + x], color, cover);
            }
        }
    }
    // A dark rim around the shape first, so white fur reads on a light sky and on any desktop. Below
    // kDetailSize a rim is less than a pixel wide and only greys the edge, so it is left out.
    void Outlined(const Shape& shape, const Color& color) {
        if (detailed()) Fill([&](Vector2 p) { return shape(p) - kOutline; }, kInk);
        Fill(shape, color);
    }
    bool detailed() const { return size >= kDetailSize; }
    // At least half a pixel, so a small dot still shows as one.
    float AtLeastAPixel(float radius) const { return std::max(radius, 0.5f / static_cast<float>(size)); }
    static void Blend(Color& under, const Color& c, float cover) {
        const float a = c.w * cover;
        const float out = a + under.w * (1.0f - a);
        if (out <= 0.0f) return;
        const Vector3 rgb = (Vector3(c) * a + Vector3(under) * under.w * (1.0f - a)) / out;
        under = Color(rgb, out);
    }

    int size;
    std::vector<Color> rgba;
};

// Where a lane line is at height y, left (-1) or right (+1) of the middle: a third of the way from the
// middle to the road's edge, which runs from (0.155, 0.06) to the horizon at (0.47, 0.56).
Vector2 LaneLine(float y, float side) {
    return {0.5f + side * (0.115f - 0.21f * (y - 0.06f)), y};
}
float Dash(Vector2 p, float from, float to, float side) {
    return Segment(p, LaneLine(from, side), LaneLine(to, side), 0.014f - 0.008f * (from - 0.04f) / 0.52f);
}
constexpr std::pair<float, float> kDashes[] = {{0.06f, 0.12f}, {0.18f, 0.23f}, {0.28f, 0.32f}};

void PaintBadge(Canvas& c) {
    c.Fill([](Vector2 p) { return RoundBox(p, {0.04f, 0.04f}, {0.96f, 0.96f}, 0.2f); }, kSky);
    // The ground: the badge's lower part, square where it meets the sky.
    c.Fill(
        [](Vector2 p) {
            return std::min(RoundBox(p, {0.04f, 0.04f}, {0.96f, 0.56f}, 0.2f),
                            RoundBox(p, {0.04f, 0.3f}, {0.96f, 0.56f}, 0.0f));
        },
        kGrass);
}

void PaintRoad(Canvas& c) {
    // Its foot follows the badge's rounded corners.
    c.Fill(
        [](Vector2 p) {
            return Polygon(p, {{0.155f, 0.06f},
                               {0.24f, 0.04f},
                               {0.76f, 0.04f},
                               {0.845f, 0.06f},
                               {0.53f, 0.56f},
                               {0.47f, 0.56f}});
        },
        kRoad);
    // Dashes on the two lines that split the road into the three lanes, shorter as they go away.
    if (!c.detailed()) return;
    for (const auto& [from, to] : kDashes) {
        c.Fill([=](Vector2 p) { return std::min(Dash(p, from, to, -1.0f), Dash(p, from, to, 1.0f)); }, kLane);
    }
}

void PaintEars(Canvas& c) {
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 centre(0.5f + side * 0.105f, 0.75f);
        const float tilt = -side * 0.2f;
        c.Outlined([=](Vector2 p) { return Ellipse(p, centre, {0.072f, 0.18f}, tilt); }, kFur);
        c.Fill(
            [=](Vector2 p) {
                return Ellipse(p, centre + Vector2(0.0f, -0.01f), {0.034f, 0.125f}, tilt);
            },
            kInnerEar);
    }
}

void PaintFace(Canvas& c) {
    const Vector2 h(0.5f, 0.44f);
    c.Outlined([=](Vector2 p) { return Ellipse(p, h, {0.23f, 0.19f}, 0.0f); }, kFur);
    for (float side : {-1.0f, 1.0f}) {
        c.Fill([=](Vector2 p) { return Circle(p, h + Vector2(side * 0.14f, -0.05f), 0.04f); }, kCheek);
        const Vector2 eye = h + Vector2(side * 0.09f, 0.035f);
        const float eyeRadius = c.AtLeastAPixel(0.038f);
        c.Fill([=](Vector2 p) { return Circle(p, eye, eyeRadius); }, kInk);
        if (!c.detailed()) continue;
        c.Fill([=](Vector2 p) { return Circle(p, eye + Vector2(0.012f, 0.013f), 0.013f); }, kFur);
        // One half of the mouth's "w", hanging from the nose.
        const Vector2 mouth = h + Vector2(side * 0.027f, -0.045f);
        c.Fill([=](Vector2 p) { return Arc(p, mouth, 0.027f, -Mathf::PI * 0.5f, 1.2f, 0.008f); }, kInk);
    }
    c.Fill([=](Vector2 p) { return Ellipse(p, h + Vector2(0.0f, -0.027f), {0.032f, 0.023f}, 0.0f); }, kNose);
}

// A coin ahead in the middle lane, as the HUD counts them.
void PaintCoin(Canvas& c) {
    const Vector2 centre(0.5f, 0.125f);
    c.Outlined([=](Vector2 p) { return Circle(p, centre, 0.056f); }, kCoinRim);
    c.Fill([=](Vector2 p) { return Circle(p, centre, 0.04f); }, kCoin);
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::vector<std::uint8_t> AppIcon::Paint(int size) {
    Canvas canvas(std::max(size, 1));
    PaintBadge(canvas);
    PaintRoad(canvas);
    PaintEars(canvas);
    PaintFace(canvas);
    PaintCoin(canvas);
    std::vector<std::uint8_t> out;
    out.reserve(canvas.rgba.size() * 4);
    for (const Color& p : canvas.rgba) {
        for (int i = 0; i < 4; ++i) out.push_back(Byte(p[i]));
    }
    return out;
}

}  // namespace lanehop
