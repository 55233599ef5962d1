// UiArt: the icons of the menus, the HUD, the lessons and the run's end are painted in code, which
// takes tens of milliseconds; Prepare paints them all on a thread of its own from launch, while the
// splash and the loading screen show, so the game scene is built without a long frame. The splash's
// logo comes first, done while the window opens, so the first frame does not wait for it either. A
// scene that comes first finds what is done and paints the rest itself.
#pragma once

namespace lanehop {

class UiArt {
public:
    static void Prepare();
};

}  // namespace lanehop
