/*
 * Paints three pictures in code and hands them to the sprite library. The ring and the full disc
 * come from one per-pixel routine and differ in its inner radius, while the cross is built with
 * IconPainter. Register drives it all: the two clock pictures go through RegisterOnce here, the
 * cross through IconPainter's own registration.
 */
#include "content/ui/RunEndIcons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/IconPainter.h"
#include "platform/render/Texture.h"
#include "platform/ui/UISpriteLibrary.h"

namespace lanehop {

namespace {
constexpr float kRingInner = 0.36f;  // of the picture's width, from its centre
constexpr float kRingOuter = 0.5f;

// White, with the alpha covering the disc between the two radii (inner 0: a full disc); edges are
// smoothed over one pixel.
std::shared_ptr<Texture> Annulus(float inner, float outer) {
    const int n = RunEndIcons::kClockSize;
    auto tex = Texture::Picture(n, n);
    tex->wrap = Texture::Wrap::Clamp;
    if (!tex->hasPixels()) return tex;  // nobody will see it
    const float half = static_cast<float>(n) * 0.5f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half;
            const float dy = static_cast<float>(y) + 0.5f - half;
            const float r = std::sqrt(dx * dx + dy * dy) / static_cast<float>(n);
            // Distances are in picture widths, so multiplying by n turns them into pixels, and the
            // added half centres the fade on the edge. At n 256 the outer edge lies 128 pixels
            // out: a pixel centre 127.5 out gets 1, 128 gets 0.5 and 128.5 gets 0.
            const float outside = std::clamp((outer - r) * static_cast<float>(n) + 0.5f, 0.0f, 1.0f);
            const float insideHole =
                inner > 0.0f ? std::clamp((r - inner) * static_cast<float>(n) + 0.5f, 0.0f, 1.0f) : 1.0f;
            const float a = std::min(outside, insideHole);
            if (a > 0.0f) tex->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a));
        }
    }
    tex->MarkModified();
    return tex;
}

std::shared_ptr<Texture> Ring() {
    return Annulus(kRingInner, kRingOuter);
}

std::shared_ptr<Texture> Face() {
    return Annulus(0.0f, kRingOuter);
}

std::shared_ptr<Texture> Close() {
    IconPainter icon;
    icon.Outlined(
        [](Vector2 p) {
            // The smaller distance joins the two strokes into one shape, so the outline runs round
            // the whole cross.
            return std::min(IconPainter::Segment(p, {0.25f, 0.25f}, {0.75f, 0.75f}, 0.07f),
                            IconPainter::Segment(p, {0.25f, 0.75f}, {0.75f, 0.25f}, 0.07f));
        },
        Colors::FromHex(0xF5F7FA));
    return icon.Done();
}

void RegisterOnce(const char* name, std::shared_ptr<Texture> (*make)()) {
    // Looking the name up first avoids painting 65,536 pixels again when the picture is already
    // there.
    if (UISpriteLibrary::Find(name)) return;
    std::shared_ptr<Texture> texture = make();
    texture->name = name;
    UISpriteLibrary::Add(name, std::move(texture));
}
}  // namespace

void RunEndIcons::Register() {
    RegisterOnce(kClockRing, Ring);
    RegisterOnce(kClockFace, Face);
    IconPainter::Register(kClose, Close);
}

}  // namespace lanehop
