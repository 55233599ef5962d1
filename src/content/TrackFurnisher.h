// TrackFurnisher: puts a layout's obstacle group, coin lines and power-up markers into a stretch of
// track, and registers the bike road's obstacle groups ("EndTest/Group1" ...) for its spawner.
// The furnishing is made of copies of recycled part templates ("Furnishing/Obstacles" ..., the
// coin and the breakables of the obstacle catalogue), named as the stretch names them, so that a
// recycled block furnished again takes them from their shelves instead of building them.
#pragma once

#include "content/BlockLayouts.h"

namespace lanehop {

class GameObject;

class TrackFurnisher {
public:
    static constexpr const char* kBikeFolder = "EndTest";
    static constexpr const char* kPartsFolder = "Furnishing";
    static constexpr int kBikeGroups = 12;

    // frame is turned like a world block: the layout's d lands on local z = length - d.
    static void Furnish(GameObject& frame, const BlockLayout& layout);
    // A child of an unturned root, turned half a turn, whose furnishing covers root's z in [0, length].
    static GameObject& TurnedFrame(GameObject& root, float length);
    // Local x of lane 0..2 inside a frame (the obstacle groups' lanes).
    static float LaneX(int lane);

    // The part templates; before any stretch is furnished.
    static void RegisterParts();
    static void RegisterBikeGroups();
};

}  // namespace lanehop
