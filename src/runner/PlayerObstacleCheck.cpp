/*
 * Both side checks go through CheckSide, which casts two parallel rays shifted by plus and minus
 * charPositionOffset and reports a hit on either.
 */
#include "runner/PlayerObstacleCheck.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace lanehop {

bool PlayerObstacleCheck::CheckLeftSide() {
    return CheckSide(Vec3::left * 2.0f);
}

bool PlayerObstacleCheck::CheckRightSide() {
    return CheckSide(Vec3::right * 2.0f);
}

bool PlayerObstacleCheck::CheckSide(const Vector3& direction) {
    firstHit = false;
    SecondHIt = false;
    const Vector3 p = transform().position();
    firstHit = RayPass(p + charPositionOffset, direction);
    // Cast even when the first ray hit, so both flags describe this check; hit is then left from
    // this second cast.
    SecondHIt = RayPass(p - charPositionOffset, direction);
    return firstHit || SecondHIt;
}

bool PlayerObstacleCheck::RayPass(Vector3 RayPosition, Vector3 direction) {
    if (!Physics::Raycast(RayPosition, direction, kProbeLength, hit)) return false;
    const Collider* other = hit.collider.get();
    // Matches part of the tag, so longer tags holding "Obstacle" count too.
    return other && other->gameObject().tag.find("Obstacle") != std::string::npos;
}

}  // namespace lanehop
