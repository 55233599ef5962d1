// ObstacleGenerator: lays obstacle groups ahead of the runner at a fixed spacing (the bike road
// has bare blocks), keeping at most eight alive. Its own position is the placement cursor.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace lanehop {

class ObstacleGenerator : public Component {
public:
    static constexpr std::size_t kMaxAlive = 8;
    static constexpr float kMaxLead = 200.0f;

    static inline ObstacleGenerator* Static = nullptr;

    std::vector<const Prefab*> obstaclesGroup;
    std::string floderName = "EndTest";
    int ObjCount = 0;
    Handle<GameObject> Obstacle;
    float DistanceBetweenObstacles = 40.0f;
    float FirstDistance = 60.0f;
    float SecondStartDistance = 80.0f;
    std::vector<Handle<GameObject>> AllObjects;  // live groups, oldest first
    Handle<GameObject> EndObject;                // decides where the next group goes; else the cursor
    // Cleared by the runner when it takes the jet pack; nothing here reads it.
    int index = 0;

    void CreateNewObstacle();
    void resetObstacles();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace lanehop
