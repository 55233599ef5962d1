// AnimalPalette: the few colours each animal is painted with; bright and far apart so the three read
// apart on a small screen.
#pragma once

#include "platform/render/Color.h"
#include "runner/Animal.h"

namespace lanehop {

struct AnimalPalette {
    Color fur{1.0f};
    Color light{1.0f};  // belly, muzzle, paws
    Color inner{1.0f};  // inside the ears, foot pads, blush
    Color nose{1.0f};
    Color accent{1.0f};  // stripes, tail rings
    Color eye{Colors::FromHex(0x2A2430)};
    Color iris{Colors::FromHex(0x2A2430)};

    static constexpr AnimalPalette Of(Animal animal) {
        switch (animal) {
            case Animal::Cat:
                return {Colors::FromHex(0xF59A3C), Colors::FromHex(0xFFF0DA), Colors::FromHex(0xF7A3B5),
                        Colors::FromHex(0xE8708A), Colors::FromHex(0xC8621E), Colors::FromHex(0x2A2430),
                        Colors::FromHex(0x7CC43E)};
            case Animal::Bear:
                return {Colors::FromHex(0x9C6440), Colors::FromHex(0xEBC89C), Colors::FromHex(0xE2B487),
                        Colors::FromHex(0x3B2A24), Colors::FromHex(0x7E4E31), Colors::FromHex(0x2A2430),
                        Colors::FromHex(0x2A2430)};
            case Animal::Bunny:
            default:
                return {Colors::FromHex(0xF7F4EE), Colors::FromHex(0xFFFBF4), Colors::FromHex(0xF9A8BE),
                        Colors::FromHex(0xF07C9C), Colors::FromHex(0xE9E2D6), Colors::FromHex(0x2A2430),
                        Colors::FromHex(0x2A2430)};
        }
    }
};

}  // namespace lanehop
