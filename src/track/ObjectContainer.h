// ObjectContainer: the obstacle catalogue every obstacle group draws its lane objects from, and the
// lane x positions inside a group.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class Prefab;

class ObjectContainer : public Component {
public:
    static inline ObjectContainer* Static = nullptr;

    // Entry 0 is never placed: index 0 in a row means an empty lane.
    std::vector<const Prefab*> AllObjects;
    // Local x of lane 1 (x), lane 2 (y) and lane 3 (z) inside a group.
    Vector3 lanePositions{-2.0f, 0.0f, 2.0f};

    // Set at awake, so it is known before any group fills itself at its start.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace lanehop
