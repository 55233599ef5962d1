/*
 * Each creation call places at most one random group at the cursor, which is this object's own
 * position, then moves the cursor on and drops the oldest group past the limit. Start must load
 * the prefabs first; with none loaded, nothing is placed.
 */
#include "track/ObstacleGenerator.h"

#include "core/GameController.h"
#include "runner/PlayerController.h"

namespace lanehop {

void ObstacleGenerator::Start() {
    Static = this;
    transform().SetPosition(Vec3::zero);
    obstaclesGroup.clear();
    Resources::LoadAll(floderName, obstaclesGroup);
}

void ObstacleGenerator::OnDestroy() {
    if (Static == this) Static = nullptr;
}

void ObstacleGenerator::CreateNewObstacle() {
    const GameController* gc = GameController::Static;
    if (PlayerController::isPlayerDead || (gc && gc->isGamePaused)) return;
    const float runnerZ = PlayerController::thisPosition.z;
    // With the runner at 0, default distances and no EndObject, groups land at 60, 100, 140 and
    // 180; the cursor at 220 then refuses more until the runner advances.
    if (transform().position().z - runnerZ > kMaxLead) return;
    if (ObjCount == 0) transform().SetPosition(Vector3(0.0f, 0.0f, runnerZ + FirstDistance));
    if (obstaclesGroup.empty()) return;
    const Prefab* pick =
        obstaclesGroup[static_cast<std::size_t>(Random::Range(0, static_cast<int>(obstaclesGroup.size())))];
    GameObject* group = pick->Instantiate(transform().position(), Quat::identity);
    Obstacle = group;
    Transform* end = EndObject ? &EndObject->transform() : &transform();
    transform().SetPosition(Vector3(0.0f, 0.0f, end->position().z + DistanceBetweenObstacles));
    AllObjects.emplace_back(group);
    ++ObjCount;
    if (AllObjects.size() > kMaxAlive) {
        Object::Destroy(AllObjects.front().get());
        AllObjects.erase(AllObjects.begin());
    }
}

void ObstacleGenerator::resetObstacles() {
    transform().SetPosition(Vector3(0.0f, 0.0f, PlayerController::thisPosition.z + SecondStartDistance));
}

}  // namespace lanehop
