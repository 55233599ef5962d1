// PlayerStage: the carousel's dojo, far to the side of the game scene where no run or menu view
// reaches: six animals in ninja headbands and belts stand in a row on their plinths, and a camera in
// front of them slides from one to the next. The whole stage sleeps until the carousel wakes it.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace lanehop {

class GameObject;
class Transform;

class PlayerStage {
public:
    static constexpr int kNinjas = 6;
    static constexpr float kSpacing = 3.0f;  // between two ninjas along x
    static constexpr float kCameraSpeed = 12.0f;

    struct Built {
        GameObject* root = nullptr;            // inactive: the carousel's panel wakes it
        Transform* camera = nullptr;           // under root, drawn over the menu view while awake
        std::vector<GameObject*> ninjas;       // one model per character
        std::vector<Vector3> cameraPositions;  // local to root, one in front of each ninja
    };

    static Built Build();
};

}  // namespace lanehop
