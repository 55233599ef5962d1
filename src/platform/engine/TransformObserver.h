// TransformObserver: a system told when a transform it follows changes, so it can keep its own copy of
// world positions without scanning every transform each frame. A transform has at most one observer on
// each watch (physics and rendering follow transforms apart), tells each of the first change after that
// observer's AcknowledgeChange(), and reports changes that come down from a parent too.
#pragma once

namespace lanehop {

class Transform;

enum class TransformWatch { Physics, Render };
inline constexpr int kTransformWatches = 2;

class TransformObserver {
public:
    // Called from inside the change: read nothing of the transform here, only note it.
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformObserver() = default;
};

}  // namespace lanehop
