// Scenery: the visual dressing of the chapters' world blocks and start areas (ground, road markings,
// roadside scenery) and of each chapter's house. Renderers only, no colliders: the track's blocks
// carry their own ground collider.
//
// A block's content lies on local z in [0, length] with local x across the lanes; the game turns
// blocks half a turn, so both roadsides are dressed alike in kind. Nothing but flat markings stands
// within |x| <= kClearHalfWidth. Every block number has its own arrangement, drawn from a generator
// seeded by chapter and number, and the alternate sets have a flavour of their own (city park,
// desert oasis, forest lake, bike bridge).
#pragma once

#include "content/look/LookKit.h"
#include "content/look/LookRandom.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

class Scenery {
public:
    static constexpr float kClearHalfWidth = 4.6f;

    static void DecorateBlock(GameObject& root, int chapter, int blockNumber, float length);
    // Content on local z in [localBegin, localEnd] (the start-area object stands at the begin z).
    static void DecorateStartArea(GameObject& root, int chapter, float localBegin, float localEnd);
    // The house the runner walks out of, around the house object's origin: its footprint lies in
    // x [-2.1, 0.45], z [-2, 2], the door on the +x side (the House object stands at (-1, 0, -4) of its
    // runner set-up, so the runner's path at x in [-0.5, 0.5] stays free).
    static void BuildHouse(GameObject& house, int chapter);

    static bool IsAlternate(int chapter, int blockNumber);
    // The chapter's ground tiles (the alternate set's roadside where it has one).
    static GroundTiles Ground(int chapter, bool alternate);

    // Pieces more than one chapter uses, each built for its base on y = 0.
    static LookPiece RoundTree();
    static LookPiece Palm();
    static LookPiece Flowers();
    static LookPiece Water();  // a disc of radius 0.5 at y = 0, tinted and scaled into a pond

private:
    // turned: the stretch is laid turned half a turn (blocks are, start areas are not), for the few
    // things that must stay on one side of the world.
    static void CityBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate, bool turned);
    static void DesertBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate,
                            bool turned);
    static void ForestBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate,
                            bool turned);
    static void BikeBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate, bool turned);
    static GroundTiles CityGround(bool alternate);
    static GroundTiles DesertGround(bool alternate);
    static GroundTiles ForestGround(bool alternate);
    static GroundTiles BikeGround(bool alternate);
    static void CityHouse(GameObject& house);
    static void DesertHouse(GameObject& house);
    static void ForestHouse(GameObject& house);
    static void BikeHouse(GameObject& house);
};

}  // namespace lanehop
