// camTargetMovement: glides its object's local position to a set point, then switches itself off.
#pragma once

#include "platform/engine/Engine.h"

namespace lanehop {

class camTargetMovement : public Component {
public:
    Vector3 targetPosition{0.0f};
    float speed = 1.0f;
    Handle<Transform> thisTrans;

    void Start() override { thisTrans = &transform(); }
    void Update() override {
        Transform& t = thisTrans ? *thisTrans : transform();
        t.SetLocalPosition(Vec3::MoveTowards(t.localPosition(), targetPosition, speed * Time::deltaTime));
        const Vector3 d = t.localPosition() - targetPosition;
        if (glm::dot(d, d) < 1e-10f) setEnabled(false);
    }
};

}  // namespace lanehop
