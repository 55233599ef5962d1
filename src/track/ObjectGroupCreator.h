// ObjectGroupCreator: fills an obstacle group row by row from the catalogue when the group first
// starts, and keeps every row passable: a row never holds three full blockers.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class GameObject;
class Transform;

class ObjectGroupCreator : public Component {
public:
    static constexpr int kOffsetRange = 15;  // random lane offsets are 0..14
    static constexpr float kEndMargin = 10.0f;

    bool isRandomized = true;
    // Per row: catalogue index for lane 1, 2 and 3 (0 = empty), and the row's height.
    std::vector<Vector4> Objects;
    // Per row: local z of the lane 1, 2 and 3 object.
    std::vector<Vector3> offSetZ;
    Handle<GameObject> Lane1, Lane2, Lane3;
    int Stage = 0;
    int blockerCount = 0;
    Handle<Transform> End;
    int destroyedBlockerCount = 0;

    // A full blocker cannot be jumped over or rolled under; its name says so.
    static bool IsBlocker(std::string_view objectName);

    void Awake() override;
    void Start() override;
    void OnRespawn() override;

private:
    // The first row as the template set it, for a recycled group to start from again.
    int authoredStage_ = 0;
    bool stageKept_ = false;

    void RandomizeRow();
    void PlaceRow();
    void ThinBlockers();
    void MoveEnd();
};

}  // namespace lanehop
