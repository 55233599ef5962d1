/*
 * Paints four app icons in code and registers each under the sprite name of the built-in app at
 * the same index. Each painter starts from Tile, which fills a rounded square in the app's colour,
 * then lays shapes over it and returns the texture from Done. A shape is a function of a point in
 * a unit square with y growing upwards, and min joins several shapes into one. Later calls paint
 * over earlier ones, so their order within a painter matters.
 */
#include "content/ui/MoreAppsIcons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/IconPainter.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture.h"
#include "services/CrossPromoSettings.h"

namespace lanehop {

namespace {
constexpr auto Circle = IconPainter::Circle;
constexpr auto RoundBox = IconPainter::RoundBox;
constexpr auto Polygon = IconPainter::Polygon;
constexpr auto Segment = IconPainter::Segment;
constexpr auto Ellipse = IconPainter::Ellipse;

const Color kWhite = Colors::FromHex(0xF5F7FA);

// Every app icon is a rounded tile of its own colour with a white sign on it.
IconPainter Tile(std::uint32_t colour) {
    IconPainter icon;
    icon.Fill(
        [](Vector2 p) {
            return RoundBox(p, {0.04f, 0.04f}, {0.96f, 0.96f}, 0.2f);
        },
        Colors::FromHex(colour));
    return icon;
}

// A lily pad with its notch, and a drop above it.
std::shared_ptr<Texture> Ponds() {
    IconPainter icon = Tile(0x1E88E5);
    icon.Outlined(
        [](Vector2 p) {
            const float pad = Ellipse(p, {0.5f, 0.4f}, {0.32f, 0.22f}, 0.0f);
            const float notch = Polygon(p, {{0.5f, 0.4f}, {0.9f, 0.55f}, {0.9f, 0.3f}});
            // Shape values are negative inside, so max with the negated notch cuts the triangle
            // out of the pad: at a point inside both, -notch is positive and the result counts as
            // outside.
            return std::max(pad, -notch);
        },
        Colors::FromHex(0x66BB6A));
    icon.Outlined([](Vector2 p) { return Circle(p, {0.5f, 0.76f}, 0.09f); }, kWhite);
    return icon.Done();
}

// A rocket climbing to the upper right.
std::shared_ptr<Texture> Rocket() {
    IconPainter icon = Tile(0x6A1B9A);
    icon.Outlined(
        [](Vector2 p) {
            const float body = Segment(p, {0.32f, 0.32f}, {0.66f, 0.66f}, 0.12f);
            const float nose = Polygon(p, {{0.6f, 0.76f}, {0.84f, 0.84f}, {0.76f, 0.6f}});
            const float fins = Polygon(p, {{0.2f, 0.44f}, {0.34f, 0.3f}, {0.44f, 0.2f}, {0.22f, 0.22f}});
            return std::min({body, nose, fins});
        },
        kWhite);
    // Painted after the body so that it lies on top; (0.55, 0.55) is on the body's diagonal axis,
    // nearer the nose than the fins.
    icon.Fill([](Vector2 p) { return Circle(p, {0.55f, 0.55f}, 0.06f); }, Colors::FromHex(0x4FC3F7));
    return icon.Done();
}

// A chef's hat: three puffs on a band.
std::shared_ptr<Texture> Chef() {
    IconPainter icon = Tile(0xEF6C00);
    icon.Outlined(
        [](Vector2 p) {
            const float puffs = std::min({Circle(p, {0.32f, 0.6f}, 0.15f), Circle(p, {0.5f, 0.68f}, 0.17f),
                                          Circle(p, {0.68f, 0.6f}, 0.15f)});
            const float band = RoundBox(p, {0.3f, 0.22f}, {0.7f, 0.5f}, 0.04f);
            return std::min(puffs, band);
        },
        kWhite);
    return icon.Done();
}

// Four blocks stacked like a small garden wall, one of them a flower's colour.
std::shared_ptr<Texture> Blocks() {
    IconPainter icon = Tile(0x2E7D32);
    icon.Outlined(
        [](Vector2 p) {
            return std::min({RoundBox(p, {0.18f, 0.18f}, {0.48f, 0.46f}, 0.05f),
                             RoundBox(p, {0.52f, 0.18f}, {0.82f, 0.46f}, 0.05f),
                             RoundBox(p, {0.35f, 0.52f}, {0.65f, 0.8f}, 0.05f)});
        },
        kWhite);
    // The dot sits at the centre of the top block: (0.35 + 0.65) / 2 = 0.5 across and (0.52 + 0.8)
    // / 2 = 0.66 up.
    icon.Fill([](Vector2 p) { return Circle(p, {0.5f, 0.66f}, 0.07f); }, Colors::FromHex(0xEC407A));
    return icon.Done();
}
}  // namespace

void MoreAppsIcons::Register() {
    static constexpr std::shared_ptr<Texture> (*kPainters[])() = {Ponds, Rocket, Chef, Blocks};
    // This compares the counts only. Painter i goes with built-in app i, so reordering one list
    // without the other still compiles but swaps the icons.
    static_assert(std::size(kPainters) == CrossPromoSettings::BuiltInApps.size());
    for (std::size_t i = 0; i < std::size(kPainters); ++i) {
        // data() drops the view's length, so each iconSprite must be null-terminated, as a view of
        // a string literal is.
        IconPainter::Register(CrossPromoSettings::BuiltInApps[i].iconSprite.data(), kPainters[i]);
    }
}

}  // namespace lanehop
