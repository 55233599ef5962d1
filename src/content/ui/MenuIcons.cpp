/*
 * Draws the menu glyphs from distance functions and registers each drawing function under its
 * sprite name. A shape takes a point in a unit square, y pointing up, and returns a value that is
 * lower inside the shape. So std::min joins shapes, and subtracting a small number grows one and
 * rounds its corners. Each drawing function paints layers on a fresh IconPainter, later ones over
 * earlier ones, and Done() gives the texture. The order of Outlined and Fill calls therefore
 * decides what stays visible.
 */
#include "content/ui/MenuIcons.h"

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
constexpr auto Segment = IconPainter::Segment;
constexpr auto Ellipse = IconPainter::Ellipse;
constexpr auto Arc = IconPainter::Arc;

// Switch glyphs are white, as they sit on coloured buttons; the slash of an "off" is red.
const Color kWhite = Colors::FromHex(0xF5F7FA);
const Color kRed = Colors::FromHex(0xE53935);
const Color kBlue = Colors::FromHex(0x2F8FE8);
const Color kGold = Colors::FromHex(0xFFC933);
const Color kDeepGold = Colors::FromHex(0xD98E04);
const Color kSilver = Colors::FromHex(0xC5D0D8);

float Speaker(Vector2 p) {
    const float box = RoundBox(p, {0.1f, 0.37f}, {0.28f, 0.63f}, 0.03f);
    // The cone starts at 0.24, inside the box that ends at 0.28, so the union has no seam. The
    // subtracted 0.015 moves its right edge from 0.46 to 0.475.
    const float cone = Polygon(p, {{0.24f, 0.37f}, {0.24f, 0.63f}, {0.46f, 0.82f}, {0.46f, 0.18f}}) - 0.015f;
    return std::min(box, cone);
}

// Spaced so that background shows between the rims of the cone and of each wave.
float SoundWaves(Vector2 p) {
    const Vector2 c(0.42f, 0.5f);
    // Both arcs open to the right around c. At mid-height their centre lines lie at x 0.62 and
    // 0.80, clear of the cone's edge at 0.475.
    return std::min(Arc(p, c, 0.2f, 0.0f, 0.7f, 0.035f), Arc(p, c, 0.38f, 0.0f, 0.75f, 0.035f));
}

// Two beamed quavers.
float Note(Vector2 p) {
    // The second quaver is the first one moved by 0.38 across and 0.08 up, heads and stems alike.
    // The beam climbs by 0.08 too and reaches above both stems, so their square tops disappear in
    // it. Move one of these parts and the others have to follow.
    const float heads = std::min(Ellipse(p, {0.3f, 0.26f}, {0.125f, 0.09f}, 0.4f),
                                 Ellipse(p, {0.68f, 0.34f}, {0.125f, 0.09f}, 0.4f));
    const float stems = std::min(RoundBox(p, {0.36f, 0.28f}, {0.43f, 0.78f}, 0.0f),
                                 RoundBox(p, {0.74f, 0.36f}, {0.81f, 0.86f}, 0.0f));
    const float beam = Polygon(p, {{0.36f, 0.68f}, {0.81f, 0.76f}, {0.81f, 0.9f}, {0.36f, 0.82f}});
    return std::min({heads, stems, beam});
}

// Call it last, just before Done(), so that the bar lies across the finished glyph.
void Slash(IconPainter& icon) {
    icon.Outlined([](Vector2 p) { return Segment(p, {0.16f, 0.86f}, {0.84f, 0.14f}, 0.05f); }, kRed);
}

std::shared_ptr<Texture> SoundOn() {
    IconPainter icon;
    icon.Outlined([](Vector2 p) { return std::min(Speaker(p), SoundWaves(p)); }, kWhite);
    return icon.Done();
}

std::shared_ptr<Texture> SoundOff() {
    IconPainter icon;
    icon.Outlined([](Vector2 p) { return std::min(Speaker(p), SoundWaves(p)); }, kWhite);
    Slash(icon);
    return icon.Done();
}

std::shared_ptr<Texture> MusicOn() {
    IconPainter icon;
    icon.Outlined(Note, kWhite);
    return icon.Done();
}

std::shared_ptr<Texture> MusicOff() {
    IconPainter icon;
    icon.Outlined(Note, kWhite);
    Slash(icon);
    return icon.Done();
}

std::shared_ptr<Texture> Medal() {
    IconPainter icon;
    // The ribbons come first because the disc has to cover their lower ends: it reaches up to y
    // 0.60, while they end between 0.48 and 0.52. The red one mirrors the blue one about x 0.5.
    icon.Outlined(
        [](Vector2 p) {
            return Polygon(p, {{0.22f, 0.94f}, {0.42f, 0.94f}, {0.58f, 0.52f}, {0.4f, 0.48f}});
        },
        kBlue);
    icon.Outlined(
        [](Vector2 p) {
            return Polygon(p, {{0.78f, 0.94f}, {0.58f, 0.94f}, {0.42f, 0.52f}, {0.6f, 0.48f}});
        },
        kRed);
    const Vector2 c(0.5f, 0.34f);
    // The darker disc of radius 0.26 shows as a rim 0.06 wide around the gold face of radius 0.2.
    icon.Outlined([c](Vector2 p) { return Circle(p, c, 0.26f); }, kDeepGold);
    icon.Fill([c](Vector2 p) { return Circle(p, c, 0.2f); }, kGold);
    icon.Fill(
        [c](Vector2 p) {
            // Taking c from p lets the corners be written around the star's own middle. The
            // factors are the sines and cosines of 36 and 72 degrees, so the first inner corner is
            // at about (0.035, 0.049). The tips reach 0.14, well within the face.
            const float o = 0.14f, i = 0.06f;
            // A five-pointed star, one point up: outer and inner corners alternate every 36 degrees.
            return Polygon(p - c, {{0.0f, o},
                                   {0.588f * i, 0.809f * i},
                                   {0.951f * o, 0.309f * o},
                                   {0.951f * i, -0.309f * i},
                                   {0.588f * o, -0.809f * o},
                                   {0.0f, -i},
                                   {-0.588f * o, -0.809f * o},
                                   {-0.951f * i, -0.309f * i},
                                   {-0.951f * o, 0.309f * o},
                                   {-0.588f * i, 0.809f * i}});
        },
        kDeepGold);
    // A glint at the upper left, painted last and partly transparent so that the gold shows
    // through.
    icon.Fill([](Vector2 p) { return Circle(p, {0.38f, 0.46f}, 0.035f); }, Color(1.0f, 1.0f, 1.0f, 0.7f));
    return icon.Done();
}

std::shared_ptr<Texture> Lock() {
    IconPainter icon;
    const Vector2 c(0.5f, 0.58f);
    // The arch is a half turn of radius 0.19 around x 0.5, so it ends at 0.31 and 0.69, just where
    // the legs begin. The legs go down to 0.44, below the body's top edge at 0.52, and the body
    // painted next hides their ends.
    const auto shackle = [c](Vector2 p) {
        const float arch = Arc(p, c, 0.19f, Mathf::PI * 0.5f, Mathf::PI * 0.5f, 0.055f);
        const float legs = std::min(Segment(p, {0.31f, 0.58f}, {0.31f, 0.44f}, 0.055f),
                                    Segment(p, {0.69f, 0.58f}, {0.69f, 0.44f}, 0.055f));
        return std::min(arch, legs);
    };
    icon.Outlined(shackle, kSilver);
    icon.Outlined([](Vector2 p) { return RoundBox(p, {0.18f, 0.1f}, {0.82f, 0.52f}, 0.07f); }, kGold);
    icon.Fill(
        [](Vector2 p) {
            const float hole = Circle(p, {0.5f, 0.35f}, 0.06f);
            const float slot = Polygon(p, {{0.475f, 0.34f}, {0.525f, 0.34f}, {0.55f, 0.19f}, {0.45f, 0.19f}});
            return std::min(hole, slot);
        },
        IconPainter::Ink());
    return icon.Done();
}

std::shared_ptr<Texture> Home() {
    IconPainter icon;
    const auto roof = [](Vector2 p) {
        return Polygon(p, {{0.1f, 0.5f}, {0.5f, 0.88f}, {0.9f, 0.5f}}) - 0.025f;
    };
    const auto walls = [](Vector2 p) { return RoundBox(p, {0.2f, 0.1f}, {0.8f, 0.56f}, 0.03f); };
    // The chimney goes first so that the roof covers its foot at 0.6; only the part above the
    // slope remains in view.
    icon.Outlined([](Vector2 p) { return RoundBox(p, {0.64f, 0.6f}, {0.76f, 0.86f}, 0.01f); }, kRed);
    // Roof and walls are outlined as one shape, so no outline runs between them. The roof is then
    // filled again in red, without a second outline.
    icon.Outlined([&](Vector2 p) { return std::min(roof(p), walls(p)); }, kWhite);
    icon.Fill(roof, kRed);
    icon.Fill(
        [](Vector2 p) {
            return RoundBox(p, {0.41f, 0.1f}, {0.59f, 0.36f}, 0.02f);
        },
        IconPainter::Ink());
    return icon.Done();
}

std::shared_ptr<Texture> Video() {
    IconPainter icon;
    const auto camera = [](Vector2 p) {
        const float body = RoundBox(p, {0.08f, 0.25f}, {0.64f, 0.75f}, 0.09f);
        // The lens begins at 0.6, inside the body that ends at 0.64, so camera and lens share one
        // outline.
        const float lens = Polygon(p, {{0.6f, 0.5f}, {0.9f, 0.71f}, {0.9f, 0.29f}}) - 0.03f;
        return std::min(body, lens);
    };
    icon.Outlined(camera, kWhite);
    icon.Fill(
        [](Vector2 p) {
            return Polygon(p, {{0.28f, 0.37f}, {0.28f, 0.63f}, {0.49f, 0.5f}}) - 0.015f;
        },
        kRed);
    return icon.Done();
}
}  // namespace

// A new icon needs three things: a name in the header, a drawing function above and a line here
// that pairs them.
void MenuIcons::Register() {
    IconPainter::Register(kSoundOn, SoundOn);
    IconPainter::Register(kSoundOff, SoundOff);
    IconPainter::Register(kMusicOn, MusicOn);
    IconPainter::Register(kMusicOff, MusicOff);
    IconPainter::Register(kMedal, Medal);
    IconPainter::Register(kLock, Lock);
    IconPainter::Register(kHome, Home);
    IconPainter::Register(kVideo, Video);
}

}  // namespace lanehop
