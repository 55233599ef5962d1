// PlayerSelectIcons: the paw on the main menu's button that opens the ninja carousel, drawn in code
// and registered with the sprite library under the name below.
#pragma once

namespace lanehop {

class PlayerSelectIcons {
public:
    static constexpr const char* kPets = "MainMenuPets";

    // Registers every icon the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
