/*
 * Draws a paw from ellipses and registers its painter under kPets, so that the menu can ask for
 * the icon by name.
 */
#include "content/ui/PlayerSelectIcons.h"

#include <algorithm>
#include <memory>

#include "content/ui/IconPainter.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
// A paw print: a broad pad and four toes over it.
float Paw(Vector2 p) {
    const float pad = IconPainter::Ellipse(p, {0.5f, 0.33f}, {0.22f, 0.18f}, 0.0f);
    // The toes mirror each other about x = 0.5: 0.2 pairs with 0.8 and 0.38 with 0.62, with
    // opposite tilts, so a change to one needs the same change to its partner.
    const float toes = std::min({IconPainter::Ellipse(p, {0.2f, 0.56f}, {0.085f, 0.11f}, 0.35f),
                                 IconPainter::Ellipse(p, {0.38f, 0.72f}, {0.09f, 0.12f}, 0.12f),
                                 IconPainter::Ellipse(p, {0.62f, 0.72f}, {0.09f, 0.12f}, -0.12f),
                                 IconPainter::Ellipse(p, {0.8f, 0.56f}, {0.085f, 0.11f}, -0.35f)});
    return std::min(pad, toes);
}

std::shared_ptr<Texture> Pets() {
    IconPainter icon;
    icon.Outlined(Paw, Colors::FromHex(0xF5F7FA));
    return icon.Done();
}
}  // namespace

void PlayerSelectIcons::Register() {
    IconPainter::Register(kPets, Pets);
}

}  // namespace lanehop
