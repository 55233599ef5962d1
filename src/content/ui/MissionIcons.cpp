/*
 * Paints a white check on a green disc and registers it as a sprite.
 */
#include "content/ui/MissionIcons.h"

#include <algorithm>
#include <memory>

#include "content/ui/IconPainter.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
const Color kGreen = Colors::FromHex(0x43A047);
const Color kWhite = Colors::FromHex(0xF5F7FA);

// A white check on a green disc.
std::shared_ptr<Texture> Tick() {
    IconPainter icon;
    icon.Outlined([](Vector2 p) { return IconPainter::Circle(p, {0.5f, 0.5f}, 0.42f); }, kGreen);
    icon.Fill(
        [](Vector2 p) {
            // Both strokes share the corner at (0.44, 0.34), so their union is one bent line
            // without a gap, drawn over the disc.
            return std::min(IconPainter::Segment(p, {0.28f, 0.52f}, {0.44f, 0.34f}, 0.06f),
                            IconPainter::Segment(p, {0.44f, 0.34f}, {0.74f, 0.68f}, 0.06f));
        },
        kWhite);
    return icon.Done();
}
}  // namespace

void MissionIcons::Register() {
    IconPainter::Register(kTick, Tick);
}

}  // namespace lanehop
