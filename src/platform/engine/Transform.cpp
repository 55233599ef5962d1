/*
 * Keeps position, rotation and scale relative to the parent as the source values and derives the
 * world matrix and rotation from them on demand. Setters write local values, converting world
 * input through the parent first, and then call MarkDirty, which flags the whole subtree. The next
 * world read goes through Refresh, which brings the ancestors up to date before this transform.
 * Code that writes a local field directly must call MarkDirty itself, or readers keep getting the
 * old cached matrix.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace lanehop {

Transform::~Transform() {
    // Children are destroyed with their parent by the world, so only unlink from above here.
    DetachFromParent();
    // Without this a child that outlives its parent would reach into freed memory when it
    // detaches.
    for (Transform* c : children_) c->parent_ = nullptr;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuses a parent from its own subtree: the cycle would make root() and MarkDirty() run
    // without end.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // World values are read before relinking; afterwards they would be computed against the new
    // parent. If worldPositionStays is false, the local values stay and the object moves with its
    // new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = glm::inverse(parent_->rotation()) * worldRot;
            Vector3 ps = parent_->lossyScale();
            // A world scale of 2 under a parent scale of 4 gives 0.5. An axis on which the
            // parent's scale is 0 gets 0 instead of a division by zero.
            localScale_ =
                Vector3(ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                        ps.z != 0 ? worldScale.z / ps.z : 0.0f);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkDirty();
    // With no parent, nothing above can switch the object off, so it is refreshed as under an
    // active one.
    gameObject().RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

// Matches one path step per level: "A/B" looks for a child A, then for B below it. If the first A
// has no B, the search goes on with the next sibling named A. Objects being destroyed are skipped.
Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().IsDestroying() || c->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index is applied after this transform has been taken out, and one past the end puts it
    // last.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalizing keeps rounding errors from building up over repeated Rotate calls.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

// Raises the version of this transform and its whole subtree, even where they are already dirty,
// so a version changes with every move of an ancestor. An observer is told once and then not again
// until its reported flag is cleared, as SetObserver does.
void Transform::MarkDirty() {
    ++version_;
    dirty_ = true;
    for (Watch& w : watches_) {
        if (!w.observer || w.reported) continue;
        w.reported = true;
        w.observer->OnTransformChanged(*this);
    }
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetObserver(TransformWatch w, TransformObserver* observer, int tag) {
    Watch& watched = watch(w);
    watched.observer = observer;
    watched.tag = tag;
    watched.reported = false;
}

namespace {
// translate * rotate * scale, written out: the rotation's columns scaled, the position as the last.
Matrix4x4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    Matrix4x4 m(1.0f);
    // With scale 2, no rotation and position x 5, a local x of 1 ends up at 1 * 2 + 5 = 7.
    for (int c = 0; c < 3; ++c) m[c] = Vector4(r[c] * scale[c], 0.0f);
    m[3] = Vector4(position, 1.0f);
    return m;
}

// parent * local for two matrices whose last rows are (0, 0, 0, 1): the products with those zeros and
// ones are left out, the sums kept in the order the full product adds them.
Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b) {
    const Vector3 a0(a[0]), a1(a[1]), a2(a[2]), a3(a[3]);
    Matrix4x4 m(1.0f);
    for (int c = 0; c < 3; ++c) m[c] = Vector4(a0 * b[c][0] + a1 * b[c][1] + a2 * b[c][2], 0.0f);
    m[3] = Vector4(a0 * b[3][0] + a1 * b[3][1] + a2 * b[3][2] + a3, 1.0f);
    return m;
}
}  // namespace

void Transform::Refresh() const {
    if (!dirty_) return;
    const Matrix4x4 local = Compose(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Asking the parent for its matrix refreshes it first, and so on up to the root.
        world_ = MultiplyAffine(parent_->localToWorldMatrix(), local);
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Refresh();
    return world_;
}

Vector3 Transform::position() const {
    Refresh();
    return Vector3(world_[3]);
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    // Multiplies the scales axis by axis and ignores rotations between the levels, so under a
    // rotated, unevenly scaled parent it is only an approximation.
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unrotated parent at x 10 with scale 2, world x 14 is stored as local x 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    Vector3 d = relativeTo == Space::Self ? TransformDirection(delta) : delta;
    SetPosition(position() + d);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Rotate(Quat::Euler(eulerDegrees), relativeTo);
}

void Transform::Rotate(const Quaternion& r, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 d = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(Quat::LookRotation(d, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    // Undoes the rotation only: neither scale nor position affects a direction.
    return glm::inverse(rotation()) * d;
}

}  // namespace lanehop
