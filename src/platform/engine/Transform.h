// Transform: position, rotation and scale of an object, local to its parent, with the hierarchy.
// World values are cached and recomputed only after something up the chain changed.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TransformObserver.h"

namespace lanehop {

enum class Space { Self, World };

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const { return children_[i]; }
    // Room for this many children, so adding them later does not allocate.
    void ReserveChildren(std::size_t n) { children_.reserve(n); }
    // Finds a direct child by name; "a/b" walks down the path.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;
    void SetSiblingIndex(std::size_t index);

    // Local values.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }

    // World values.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    // The same turn given as a rotation (Quat::Euler of the angles).
    void Rotate(const Quaternion& turn, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vec3::up);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Bumped on every change of this transform or one above it; systems compare it to skip work.
    std::uint32_t version() const { return version_; }

    // The system told of this transform's changes on a watch (see TransformObserver), or nullptr, and a
    // number that system keeps here to find its own records of the transform.
    TransformObserver* observer(TransformWatch w) const { return watch(w).observer; }
    int observerTag(TransformWatch w) const { return watch(w).tag; }
    void SetObserver(TransformWatch w, TransformObserver* observer, int tag = -1);
    void SetObserverTag(TransformWatch w, int tag) { watch(w).tag = tag; }
    // The observer has seen the changes so far: the next one is reported again.
    void AcknowledgeChange(TransformWatch w) { watch(w).reported = false; }

private:
    friend class GameObject;
    void MarkDirty();
    void Refresh() const;
    void DetachFromParent();
    friend class World;
    void SetParentRaw(Transform* p) {
        DetachFromParent();
        parent_ = p;
    }

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};

    mutable Matrix4x4 world_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty_ = true;
    std::uint32_t version_ = 1;
    struct Watch {
        TransformObserver* observer = nullptr;
        int tag = -1;
        bool reported = false;
    };
    Watch& watch(TransformWatch w) { return watches_[static_cast<int>(w)]; }
    const Watch& watch(TransformWatch w) const { return watches_[static_cast<int>(w)]; }
    Watch watches_[kTransformWatches];
};

}  // namespace lanehop
