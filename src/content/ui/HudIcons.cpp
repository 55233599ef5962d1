/*
 * Draws the HUD's icons from distance shapes in a unit square with y pointing up, where a value
 * below zero means inside. Shapes are combined with min for a union and max for an intersection,
 * and subtracting a constant grows a shape and rounds its corners. Each function paints from back
 * to front, since a later fill covers an earlier one, and returns a finished texture. Register
 * passes these functions on by name.
 */
#include "content/ui/HudIcons.h"

#include <algorithm>
#include <memory>

#include "content/ui/IconPainter.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
constexpr auto Circle = IconPainter::Circle;
constexpr auto RoundBox = IconPainter::RoundBox;
constexpr auto Polygon = IconPainter::Polygon;
const Color kInk = IconPainter::Ink();

std::shared_ptr<Texture> Coin() {
    IconPainter icon;
    const Vector2 c(0.5f, 0.5f);
    icon.Outlined([&](Vector2 p) { return Circle(p, c, 0.42f); }, Colors::FromHex(0xD98E04));
    // Radius 0.33 on a disc of 0.42 leaves a darker rim 0.09 wide.
    icon.Fill([&](Vector2 p) { return Circle(p, c, 0.33f); }, Colors::FromHex(0xFFC933));
    icon.Fill(
        [&](Vector2 p) {
            return RoundBox(p, {0.45f, 0.3f}, {0.55f, 0.7f}, 0.05f);
        },
        Colors::FromHex(0xE09A12));
    icon.Fill([&](Vector2 p) { return Circle(p, {0.37f, 0.64f}, 0.06f); }, Color(1.0f, 1.0f, 1.0f, 0.7f));
    return icon.Done();
}

std::shared_ptr<Texture> Magnet() {
    IconPainter icon;
    const Vector2 c(0.5f, 0.56f);
    const auto arch = [c](Vector2 p) {
        // Outer disc without the inner one. At 0.24 from the centre both terms are -0.1, inside
        // the band; at the centre itself the second is 0.14, so the hole stays open.
        const float ring = std::max(Circle(p, c, 0.34f), -Circle(p, c, 0.14f));
        return p.y >= c.y ? ring : 1.0f;
    };
    const auto body = [&](Vector2 p) {
        // The legs continue the ring's edges, 0.5 ± 0.34 and 0.5 ± 0.14, and rise to 0.57, just
        // past the cut at 0.56, so no seam shows.
        const float legs = std::min(RoundBox(p, {0.16f, 0.16f}, {0.36f, 0.57f}, 0.0f),
                                    RoundBox(p, {0.64f, 0.16f}, {0.84f, 0.57f}, 0.0f));
        return std::min(arch(p), legs);
    };
    icon.Outlined(body, Colors::FromHex(0xE53935));
    // Same widths as the legs, painted without an outline of their own so the ink around the body
    // stays whole.
    const auto tips = [](Vector2 p) {
        return std::min(RoundBox(p, {0.16f, 0.16f}, {0.36f, 0.3f}, 0.0f),
                        RoundBox(p, {0.64f, 0.16f}, {0.84f, 0.3f}, 0.0f));
    };
    icon.Fill(tips, Colors::FromHex(0xE8EEF2));
    return icon.Done();
}

std::shared_ptr<Texture> JetPack() {
    IconPainter icon;
    const auto flame = [](float x) {
        return [x](Vector2 p) {
            // Grows the triangle by 0.02 all round, so its tip reaches down to 0.04 instead of
            // 0.06.
            return Polygon(p, {{x - 0.1f, 0.34f}, {x + 0.1f, 0.34f}, {x, 0.06f}}) - 0.02f;
        };
    };
    // Flames go first so that the tanks, which start at 0.32, hide their flat tops. The two x
    // values are the tanks' middles.
    for (float x : {0.33f, 0.67f}) {
        icon.Fill(flame(x), Colors::FromHex(0xFF7A00));
        icon.Fill(
            [x](Vector2 p) {
                return Polygon(p, {{x - 0.05f, 0.34f}, {x + 0.05f, 0.34f}, {x, 0.16f}});
            },
            Colors::FromHex(0xFFE14D));
    }
    const auto tanks = [](Vector2 p) {
        // The third box bridges the gap between the tanks from 0.46 to 0.54; it also backs the red
        // band drawn across them later.
        return std::min({RoundBox(p, {0.2f, 0.32f}, {0.46f, 0.86f}, 0.12f),
                         RoundBox(p, {0.54f, 0.32f}, {0.8f, 0.86f}, 0.12f),
                         RoundBox(p, {0.4f, 0.5f}, {0.6f, 0.7f}, 0.0f)});
    };
    icon.Outlined(tanks, Colors::FromHex(0x8FA3B0));
    icon.Fill(
        [](Vector2 p) {
            return RoundBox(p, {0.2f, 0.6f}, {0.8f, 0.66f}, 0.0f);
        },
        Colors::FromHex(0xE53935));
    return icon.Done();
}

std::shared_ptr<Texture> Shoes() {
    IconPainter icon;
    const auto boot = [](Vector2 p) {
        return std::min(RoundBox(p, {0.3f, 0.22f}, {0.58f, 0.78f}, 0.07f),
                        RoundBox(p, {0.3f, 0.14f}, {0.88f, 0.42f}, 0.12f));
    };
    const auto wing = [](Vector2 p) {
        return Polygon(p, {{0.32f, 0.7f},
                           {0.06f, 0.86f},
                           {0.12f, 0.7f},
                           {0.04f, 0.66f},
                           {0.14f, 0.56f},
                           {0.06f, 0.5f},
                           {0.32f, 0.48f}}) -
               0.01f;
    };
    // The wing is painted before the boot, which then covers its root at x 0.3 to 0.32.
    icon.Outlined(wing, Colors::white);
    icon.Outlined(boot, Colors::FromHex(0x2F8FE8));
    icon.Fill(
        [](Vector2 p) {
            return RoundBox(p, {0.3f, 0.14f}, {0.88f, 0.22f}, 0.04f);
        },
        Colors::FromHex(0xF5F5F5));
    return icon.Done();
}

std::shared_ptr<Texture> Shuriken() {
    IconPainter icon;
    const Vector2 c(0.5f, 0.5f);
    const auto star = [c](Vector2 p) {
        // Tips lie r from the centre and alternate with notches at (i, i), about 0.156 out; a
        // smaller i makes the blades thinner.
        const float r = 0.44f, i = 0.11f;
        return Polygon(p - c,
                       {{0.0f, r}, {i, i}, {r, 0.0f}, {i, -i}, {0.0f, -r}, {-i, -i}, {-r, 0.0f}, {-i, i}});
    };
    icon.Outlined(star, Colors::FromHex(0xC5D0D8));
    icon.Fill([c](Vector2 p) { return Circle(p, c, 0.07f); }, kInk);
    return icon.Done();
}

std::shared_ptr<Texture> PauseBars() {
    IconPainter icon;
    icon.Fill(
        [](Vector2 p) {
            // Both bars are 0.15 wide and mirror each other about x = 0.5.
            return std::min(RoundBox(p, {0.28f, 0.24f}, {0.43f, 0.76f}, 0.04f),
                            RoundBox(p, {0.57f, 0.24f}, {0.72f, 0.76f}, 0.04f));
        },
        Colors::white);
    return icon.Done();
}

std::shared_ptr<Texture> PlayTriangle() {
    IconPainter icon;
    icon.Fill(
        [](Vector2 p) {
            // The rounding of 0.03 pushes the left edge out to 0.31 and the tip to 0.79.
            return Polygon(p, {{0.34f, 0.26f}, {0.34f, 0.74f}, {0.76f, 0.5f}}) - 0.03f;
        },
        Colors::white);
    return icon.Done();
}

}  // namespace

void HudIcons::Register() {
    // Functions are passed rather than textures, so an icon already in the library is not drawn
    // again.
    IconPainter::Register(kCoin, Coin);
    IconPainter::Register(kMagnet, Magnet);
    IconPainter::Register(kJetPack, JetPack);
    IconPainter::Register(kShoes, Shoes);
    IconPainter::Register(kShuriken, Shuriken);
    IconPainter::Register(kPause, PauseBars);
    IconPainter::Register(kPlay, PlayTriangle);
}

}  // namespace lanehop
