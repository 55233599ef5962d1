/*
 * Draws the main menu's icons as functions of a point and registers them by name. Each shape is a
 * signed distance, so std::min joins parts into one silhouette, and subtracting a small constant
 * grows a shape and rounds its outward corners. An icon function paints from back to front on its
 * own IconPainter and returns the texture. Parts joined within one Outlined call share one dark
 * rim, while separate calls each lay their own over what is there.
 */
#include "content/ui/MainMenuIcons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/IconPainter.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
constexpr auto Circle = IconPainter::Circle;
constexpr auto RoundBox = IconPainter::RoundBox;
constexpr auto Polygon = IconPainter::Polygon;
constexpr auto Segment = IconPainter::Segment;
constexpr auto Arc = IconPainter::Arc;

// Glyphs for dark round plates are white; the progression icons carry their own colours.
const Color kWhite = Colors::FromHex(0xF5F7FA);
const Color kGold = Colors::FromHex(0xFFC933);
const Color kGreen = Colors::FromHex(0x43A047);
const Color kBlue = Colors::FromHex(0x2F8FE8);
const Color kPink = Colors::FromHex(0xEC6FA8);
const Color kSand = Colors::FromHex(0xF3DFA2);
const Color kRed = Colors::FromHex(0xE53935);

// A disc with eight teeth, 45 degrees apart. Each tooth starts 0.22 from the centre, inside the
// disc's 0.27, so no gap shows, and ends at 0.37 plus the 0.07 of its round end, 0.44. For k = 2
// the direction is (0, 1) and the tooth reaches y = 0.94, which leaves room for the 0.035 rim.
float Gear(Vector2 p) {
    const Vector2 c(0.5f, 0.5f);
    float d = Circle(p, c, 0.27f);
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * Mathf::PI * 0.25f;
        const Vector2 dir(std::cos(a), std::sin(a));
        d = std::min(d, Segment(p, c + dir * 0.22f, c + dir * 0.37f, 0.07f));
    }
    return d;
}

std::shared_ptr<Texture> Settings() {
    IconPainter icon;
    icon.Outlined(Gear, kWhite);
    icon.Fill([](Vector2 p) { return Circle(p, {0.5f, 0.5f}, 0.1f); }, IconPainter::Ink());
    return icon.Done();
}

std::shared_ptr<Texture> Share() {
    IconPainter icon;
    const Vector2 top(0.7f, 0.78f), left(0.28f, 0.5f), bottom(0.7f, 0.22f);
    icon.Outlined(
        [=](Vector2 p) {
            // Lines and dots are joined before the rim is drawn; outlined one by one, each would
            // lay its rim across the ones before.
            const float lines = std::min(Segment(p, left, top, 0.045f), Segment(p, left, bottom, 0.045f));
            const float dots =
                std::min({Circle(p, top, 0.13f), Circle(p, left, 0.13f), Circle(p, bottom, 0.13f)});
            return std::min(lines, dots);
        },
        kWhite);
    return icon.Done();
}

std::shared_ptr<Texture> Rate() {
    IconPainter icon;
    icon.Outlined(
        [](Vector2 p) {
            // The centre sits below the middle because the star reaches farther up than down: 0.42
            // up but 0.809 * 0.42 = 0.34 down. It spans 0.13 to 0.89, before the 0.02 added for
            // rounding.
            const Vector2 c(0.5f, 0.47f);
            const float o = 0.42f, i = 0.18f;
            // Five points, one up: outer and inner corners alternate every 36 degrees.
            return Polygon(p - c, {{0.0f, o},
                                   {0.588f * i, 0.809f * i},
                                   {0.951f * o, 0.309f * o},
                                   {0.951f * i, -0.309f * i},
                                   {0.588f * o, -0.809f * o},
                                   {0.0f, -i},
                                   {-0.588f * o, -0.809f * o},
                                   {-0.951f * i, -0.309f * i},
                                   {-0.951f * o, 0.309f * o},
                                   {-0.588f * i, 0.809f * i}}) -
                   0.02f;
        },
        kGold);
    return icon.Done();
}

std::shared_ptr<Texture> More() {
    IconPainter icon;
    icon.Outlined(
        [](Vector2 p) {
            // Starts above the distance from any point of the icon to the first tile, so the first
            // min replaces it. The tiles span 0.15 to 0.45 and 0.55 to 0.85, and the gap of 0.1
            // leaves 0.03 between two rims.
            float d = 1.0f;
            for (const float x : {0.15f, 0.55f}) {
                for (const float y : {0.15f, 0.55f}) {
                    d = std::min(d, RoundBox(p, {x, y}, {x + 0.3f, y + 0.3f}, 0.07f));
                }
            }
            return d;
        },
        kWhite);
    return icon.Done();
}

// A power switch: a ring open at the top, and the stroke through the gap.
std::shared_ptr<Texture> Exit() {
    IconPainter icon;
    icon.Outlined(
        [](Vector2 p) {
            // The arc is centred on straight down and runs 0.78 * 180 = 140.4 degrees to each
            // side, which leaves 79.2 degrees around the top for the stroke, less what the round
            // ends take.
            const float ring = Arc(p, {0.5f, 0.46f}, 0.3f, -Mathf::PI * 0.5f, Mathf::PI * 0.78f, 0.065f);
            return std::min(ring, Segment(p, {0.5f, 0.5f}, {0.5f, 0.86f}, 0.065f));
        },
        kWhite);
    return icon.Done();
}

std::shared_ptr<Texture> Missions() {
    IconPainter icon;
    icon.Outlined([](Vector2 p) { return RoundBox(p, {0.18f, 0.06f}, {0.82f, 0.84f}, 0.06f); }, kSand);
    // Starts at 0.78, below the sheet's top edge at 0.84, and is painted after it, so it overlaps
    // the sheet like a clip.
    icon.Outlined([](Vector2 p) { return RoundBox(p, {0.36f, 0.78f}, {0.64f, 0.94f}, 0.04f); }, kBlue);
    for (const float y : {0.6f, 0.42f, 0.24f}) {
        // A tick is two strokes meeting at (0.38, y - 0.06), where their round ends close the
        // corner. For y = 0.6 it goes from (0.3, 0.6) down to (0.38, 0.54) and up to (0.48, 0.66).
        icon.Fill([y](Vector2 p) { return Segment(p, {0.3f, y}, {0.38f, y - 0.06f}, 0.035f); }, kGreen);
        icon.Fill(
            [y](Vector2 p) {
                return Segment(p, {0.38f, y - 0.06f}, {0.48f, y + 0.06f}, 0.035f);
            },
            kGreen);
        icon.Fill([y](Vector2 p) { return Segment(p, {0.56f, y}, {0.72f, y}, 0.03f); }, IconPainter::Ink());
    }
    return icon.Done();
}

// A shopping cart: its handle, the basket and two wheels.
std::shared_ptr<Texture> Store() {
    IconPainter icon;
    icon.Outlined(
        [](Vector2 p) {
            const float handle = std::min(Segment(p, {0.05f, 0.84f}, {0.17f, 0.84f}, 0.04f),
                                          Segment(p, {0.17f, 0.84f}, {0.3f, 0.3f}, 0.04f));
            const float base = Segment(p, {0.3f, 0.3f}, {0.8f, 0.3f}, 0.04f);
            const float wheels =
                std::min(Circle(p, {0.36f, 0.15f}, 0.075f), Circle(p, {0.74f, 0.15f}, 0.075f));
            return std::min({handle, base, wheels});
        },
        kWhite);
    // Painted second, so the basket covers the handle's stroke where they overlap.
    icon.Outlined(
        [](Vector2 p) {
            return Polygon(p, {{0.2f, 0.74f}, {0.94f, 0.74f}, {0.82f, 0.38f}, {0.3f, 0.38f}}) - 0.02f;
        },
        kGold);
    return icon.Done();
}

std::shared_ptr<Texture> DressingRoom() {
    IconPainter icon;
    icon.Outlined(
        [](Vector2 p) {
            // Mirrored about x = 0.5, so a corner moved on one side needs its partner moved too:
            // (0.84, 0.46) goes with (0.16, 0.46). The point at (0.5, 0.78) is the dip of the
            // neckline.
            return Polygon(p, {{0.28f, 0.08f},
                               {0.72f, 0.08f},
                               {0.72f, 0.52f},
                               {0.84f, 0.46f},
                               {0.95f, 0.68f},
                               {0.7f, 0.88f},
                               {0.6f, 0.88f},
                               {0.5f, 0.78f},
                               {0.4f, 0.88f},
                               {0.3f, 0.88f},
                               {0.05f, 0.68f},
                               {0.16f, 0.46f},
                               {0.28f, 0.52f}}) -
                   0.01f;
        },
        kPink);
    return icon.Done();
}

// A folded map with a route and its end marked.
std::shared_ptr<Texture> Map() {
    IconPainter icon;
    icon.Outlined(
        [](Vector2 p) {
            // The top and bottom edges zigzag together, 0.7 apart at each corner, which gives the
            // folded look. The folds at x = 0.34 and 0.66 are the lines filled in below.
            return Polygon(p, {{0.06f, 0.2f},
                               {0.34f, 0.1f},
                               {0.66f, 0.2f},
                               {0.94f, 0.1f},
                               {0.94f, 0.8f},
                               {0.66f, 0.9f},
                               {0.34f, 0.8f},
                               {0.06f, 0.9f}});
        },
        kSand);
    icon.Fill(
        [](Vector2 p) {
            return Segment(p, {0.34f, 0.12f}, {0.34f, 0.8f}, 0.012f);
        },
        IconPainter::Ink());
    icon.Fill(
        [](Vector2 p) {
            return Segment(p, {0.66f, 0.2f}, {0.66f, 0.88f}, 0.012f);
        },
        IconPainter::Ink());
    icon.Fill(
        [](Vector2 p) {
            return std::min(Segment(p, {0.16f, 0.3f}, {0.45f, 0.5f}, 0.03f),
                            Segment(p, {0.45f, 0.5f}, {0.72f, 0.62f}, 0.03f));
        },
        kBlue);
    // Painted last to cover the route's end: (0.72, 0.62) is about 0.045 from the marker's centre,
    // inside its radius of 0.08.
    icon.Outlined([](Vector2 p) { return Circle(p, {0.76f, 0.64f}, 0.08f); }, kRed);
    return icon.Done();
}
}  // namespace

void MainMenuIcons::Register() {
    IconPainter::Register(kSettings, Settings);
    IconPainter::Register(kShare, Share);
    IconPainter::Register(kRate, Rate);
    IconPainter::Register(kMore, More);
    IconPainter::Register(kExit, Exit);
    IconPainter::Register(kMissions, Missions);
    IconPainter::Register(kStore, Store);
    IconPainter::Register(kDressingRoom, DressingRoom);
    IconPainter::Register(kMap, Map);
}

}  // namespace lanehop
