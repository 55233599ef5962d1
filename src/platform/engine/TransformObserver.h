// TransformObserver: a system told when a transform it follows changes, so it can keep its own copy of
// world positions without scanning every transform each frame. A transform has at most one observer,
// hears of the first change after each AcknowledgeChange(), and tells its observer of changes that come
// down from a parent too.
#pragma once

namespace lanehop {

class Transform;

class TransformObserver {
public:
    // Called from inside the change: read nothing of the transform here, only note it.
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformObserver() = default;
};

}  // namespace lanehop
