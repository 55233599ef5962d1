// DressUpPage: the dressing room's pages. Over the 3D stand: the balance, the way back, the three
// animal cards (the chosen one ringed, the cat and the bear locked with their price until bought),
// the five clothing slots and the video gift. The clothes list comes up over the slots; the purchase
// offer, the not-enough-coins note (with a video to watch when one is ready) and the video offer are
// dialogs. Every button plays "Click" and calls one operation of the room's SelectPlayer.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class SelectPlayer;

class DressUpPage {
public:
    // Buttons named by number sit in their own group, so each name is unique within its parent.
    static constexpr const char* kAnimals = "Animals";  // "0", "1", "2": ClickPlayer
    static constexpr const char* kSlots = "Slots";      // "0" to "4": ClickClothes
    static constexpr const char* kVideoPanel = "VideoPanel";

    static void Build(const PageTables::Built& pages, SelectPlayer& select);
};

}  // namespace lanehop
