// Animal: the runners the player can choose from; the number is the one saved as the current player.
#pragma once

namespace lanehop {

enum class Animal { Bunny = 0, Cat = 1, Bear = 2 };

}  // namespace lanehop
