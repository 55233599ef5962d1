#include "platform/engine/Recycler.h"

#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routines.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace lanehop {

namespace {
// Parked at the end of frame F, a copy may go out again from frame F + 2: the visibility pass of
// frame F + 1 has then told its renderers' owners that they left the view.
constexpr int kParkedFrames = 2;

bool enabled_ = true;
bool prewarming_ = false;

}  // namespace

void Recycler::SetEnabled(bool on) {
    enabled_ = on;
}

bool Recycler::Enabled() {
    return enabled_;
}

bool Recycler::Prewarming() {
    return prewarming_;
}

bool Recycler::IsPart(const GameObject& go) {
    return go.copyRoot_ != nullptr;
}

bool Recycler::IsPart(const Component& c) {
    return IsPart(c.gameObject());
}

void Recycler::RecordPart(GameObject& go, CopyRecord& r) {
    Transform& t = go.transform();
    r.parts.push_back({Handle<GameObject>(&go), t.parent(), t.localPosition(), t.localRotation(),
                       t.localScale(), go.activeSelf()});
    for (const auto& c : go.components()) {
        if (c.get() != &t) r.pieces.push_back({Handle<Component>(c.get()), c->enabled()});
    }
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        // A copy of another recycled template under this one keeps its own record.
        if (child.copyRoot_ != &child) RecordPart(child, r);
    }
}

void Recycler::CountParts(const GameObject& go, std::size_t& parts, std::size_t& pieces) {
    ++parts;
    pieces += go.components().size() - 1;  // all but the transform
    const Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        const GameObject& child = t.GetChild(i)->gameObject();
        if (child.copyRoot_ != &child) CountParts(child, parts, pieces);
    }
}

void Recycler::Record(GameObject& root) {
    root.record_ = std::make_unique<CopyRecord>();
    // Made at their exact size: every copy of every recycled template keeps its record for good.
    std::size_t parts = 0, pieces = 0;
    CountParts(root, parts, pieces);
    root.record_->parts.reserve(parts);
    root.record_->pieces.reserve(pieces);
    RecordPart(root, *root.record_);
    for (const CopyRecord::Part& p : root.record_->parts) p.object->copyRoot_ = &root;
}

void Recycler::Prewarm(const Prefab& prefab, int count) {
    if (!prefab.recycled()) return;
    // Copies of an earlier scene were freed with it.
    std::erase_if(prefab.shelf_, [](const auto& s) { return !s.copy; });
    int missing = count - static_cast<int>(prefab.ShelvedCount());
    if (missing <= 0) return;
    prefab.shelf_.reserve(prefab.shelf_.size() + static_cast<std::size_t>(missing));
    // Built inside a construction, so the copies are made complete and stay switched off.
    const std::size_t first = prefab.shelf_.size();
    World::BeginConstruction();
    prewarming_ = true;
    for (; missing > 0; --missing) {
        GameObject* go = prefab.Build(Vec3::zero, Quat::identity, nullptr);
        go->SetActive(false);
        MarkParked(*go);
        // Never shown, so it may go out at once.
        prefab.shelf_.push_back({Handle<GameObject>(go), std::numeric_limits<int>::min() / 2});
    }
    prewarming_ = false;
    World::EndConstruction();
    // Woken now, while a run is set up: what Awake allocates (messages, room) is not left for play.
    for (std::size_t i = first; i < prefab.shelf_.size(); ++i) Wake(*prefab.shelf_[i].copy.get());
}

void Recycler::Wake(GameObject& go) {
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (c.awoken_) continue;
        c.awoken_ = true;
        c.Awake();
    }
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) Wake(t.GetChild(i)->gameObject());
}

void Recycler::MarkParked(GameObject& go) {
    go.parked_ = true;
    for (const auto& c : go.components()) c->parked_ = true;
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) MarkParked(t.GetChild(i)->gameObject());
    World::MarkBehavioursDirty();
}

void Recycler::Park(GameObject& go, std::vector<Object*>& tornDown) {
    if (go.parked_) return;  // destroyed twice in one pass, or a part of a copy parked before
    GameObject& root = *go.copyRoot_;
    ParkPart(go, root, tornDown);
    go.SetActive(false);
    if (&go != &root) return;
    if (go.transform().parent()) go.transform().SetParent(nullptr, false);
    // Whoever held the copy sees it gone; its parts are known to one another and keep their handles.
    go.Reissue();
    go.record_->parts.front().object = Handle<GameObject>(&go);
    if (const Prefab* p = go.prefab()) p->shelf_.push_back({Handle<GameObject>(&go), Time::frameCount});
}

void Recycler::ParkPart(GameObject& go, GameObject& root, std::vector<Object*>& tornDown) {
    go.parked_ = true;
    go.destroying_ = false;
    for (const auto& c : go.components()) {
        c->parked_ = true;
        c->destroying_ = false;
        Routines::StopAll(*c);
        Timers::Cancel(*c, -1);
    }
    World::MarkBehavioursDirty();
    Transform& t = go.transform();
    // Backwards, so a child that leaves does not shift the ones still to be seen.
    for (std::size_t i = t.childCount(); i-- > 0;) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.copyRoot_ == &root) {
            ParkPart(child, root, tornDown);
        } else if (child.copyRoot_ == &child) {
            Park(child, tornDown);
        } else {
            World::TearDownObject(child);
            tornDown.push_back(&child);
        }
    }
}

void Recycler::Park(Component& c) {
    World::MarkBehavioursDirty();
    c.parked_ = true;
    c.destroying_ = false;
    Routines::StopAll(c);
    Timers::Cancel(c, -1);
    World::DeliverDisable(c);
    c.enabled_ = false;
}

GameObject* Recycler::Take(const Prefab& prefab) {
    auto& shelf = prefab.shelf_;
    for (std::size_t i = shelf.size(); i-- > 0;) {
        GameObject* go = shelf[i].copy.get();
        if (go && Time::frameCount - shelf[i].parkedFrame < kParkedFrames) continue;
        shelf.erase(shelf.begin() + static_cast<std::ptrdiff_t>(i));
        if (!go) continue;
        if (Restore(*go)) return go;
        Discard(*go);
    }
    return nullptr;
}

bool Recycler::Restore(GameObject& root) {
    CopyRecord& r = *root.record_;
    for (const CopyRecord::Part& p : r.parts) {
        if (!p.object) return false;
    }
    for (const CopyRecord::Piece& p : r.pieces) {
        if (!p.component) return false;
    }
    World::CancelDelayedDestroys(root);
    for (std::size_t i = 0; i < r.parts.size(); ++i) {
        const CopyRecord::Part& p = r.parts[i];
        GameObject& o = *p.object.get();
        Transform& t = o.transform();
        if (i > 0 && t.parent() != p.parent) t.SetParent(p.parent, false);
        if (t.localPosition() != p.position) t.SetLocalPosition(p.position);
        if (t.localRotation() != p.rotation) t.SetLocalRotation(p.rotation);
        if (t.localScale() != p.scale) t.SetLocalScale(p.scale);
        o.parked_ = false;
        o.destroying_ = false;
        o.transform().parked_ = false;
        // The root stays off: Instantiate switches it on once it stands where it should.
        if (i > 0) o.SetActive(p.active);
    }
    for (const CopyRecord::Piece& p : r.pieces) {
        Component& c = *p.component.get();
        // Back in the per-frame lists, after everything already there, as a new copy would be.
        if (!c.listed_) World::ListBehaviour(c);
        c.enabled_ = p.enabled;
        c.parked_ = false;
        c.destroying_ = false;
        c.started_ = false;
    }
    if (const Prefab* prefab = root.prefab()) root.name = prefab->cloneName_;
    for (const CopyRecord::Piece& p : r.pieces) p.component->OnRespawn();
    return true;
}

void Recycler::Forget(GameObject& go) {
    go.copyRoot_ = nullptr;
    go.parked_ = false;
    for (const auto& c : go.components()) c->parked_ = false;
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) Forget(t.GetChild(i)->gameObject());
}

void Recycler::Discard(GameObject& root) {
    // A copy that lost a part for good cannot be laid out as fresh: it goes for real.
    Forget(root);
    Object::Destroy(&root);
}

}  // namespace lanehop
