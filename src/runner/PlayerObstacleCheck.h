// PlayerObstacleCheck: the runner's side probe. Before a lane change it casts two short rays sideways,
// spaced around the probe, and tells whether an obstacle stands right beside the runner on that side.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

class PlayerObstacleCheck : public Component {
public:
    static constexpr float kProbeLength = 2.0f;

    RaycastHit hit;
    Vector3 charPositionOffset{0.0f};  // half the spacing of the two rays
    bool firstHit = false;
    bool SecondHIt = false;

    bool CheckLeftSide();
    bool CheckRightSide();
    // One probe ray; true when the first collider it meets is tagged as an obstacle.
    bool RayPass(Vector3 RayPosition, Vector3 direction);

private:
    bool CheckSide(const Vector3& direction);
};

}  // namespace lanehop
