/*
 * Owns every object in one list and moves components through Awake, OnEnable, Start, the update
 * hooks, OnDisable and OnDestroy. An attached component is listed by hook at once, but the update
 * loops pass over it until RunStarts has started it, and a Start is queued only by an enable.
 * Destruction has two steps: RequestDestroy marks and queues, then ProcessDestroys delivers the
 * closing hooks, unlists the dead and frees them. All state is shared by these static methods
 * without locks, so calls must come from one thread.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Recycler.h"
#include "platform/engine/Routines.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timers.h"
#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
// Bounds the chain in which one Start enables components that need a Start themselves; what is
// left after 16 rounds stays queued for the next RunStarts.
constexpr int kMaxStartRounds = 16;

struct Delayed {
    HandleId id;
    double due = 0.0;
};

// Each object's worldIndex_ equals its slot here. The order is not stable: ReleaseObject fills a
// gap with the last object.
std::vector<std::unique_ptr<GameObject>> objects_;
// Per hook, the live components whose class has it, in the order they were added.
std::vector<Component*> fixedUpdates_;
std::vector<Component*> updates_;
std::vector<Component*> lateUpdates_;
// Held by handle because a component can be freed between its enable and RunStarts.
std::vector<Handle<Component>> pendingStart_;
std::vector<Handle<Component>> startScratch_;
std::vector<Object*> destroyQueue_;
std::vector<Delayed> delayed_;
// The graveyards keep ownership until the destroy queue and hook lists, which hold raw pointers,
// have let go of the freed parts.
std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
std::vector<std::unique_ptr<Component>> componentGraveyard_;
std::vector<Handle<GameObject>> constructed_;
int constructionDepth_ = 0;
int currentSceneId_ = 1;
bool behavioursDirty_ = false;
bool tearingDown_ = false;  // a scene switch or shutdown frees recycled copies too
std::uint64_t createdTotal_ = 0;
}  // namespace

std::size_t World::ObjectCount() {
    return objects_.size();
}
std::uint64_t World::CreatedCount() {
    return createdTotal_;
}
GameObject* World::ObjectAt(std::size_t i) {
    return objects_[i].get();
}
bool World::IsDeadObject(const GameObject* go) {
    return go->dead_;
}
void World::SetCurrentSceneId(int id) {
    currentSceneId_ = id;
}
int World::currentSceneId() {
    return currentSceneId_;
}

void World::BeginConstruction() {
    ++constructionDepth_;
}

void World::EndConstruction() {
    // Only the outermost close runs hooks: a depth of 2 drops to 1 and returns, 1 drops to 0 and
    // goes on. The reset below keeps an unmatched call from leaving the depth at -1.
    if (--constructionDepth_ > 0) return;
    constructionDepth_ = 0;
    // Hooks may construct more objects; those run their own hooks when they close.
    std::vector<Handle<GameObject>> built;
    built.swap(constructed_);
    // The whole batch goes live before the first Awake, so a hook that activates or extends
    // another object of the batch gets an immediate response. Handles are resolved again in the
    // second loop, as an earlier hook may have changed or removed an object.
    for (auto& h : built) {
        if (GameObject* go = h.get()) go->hooksLive_ = true;
    }
    for (auto& h : built) {
        GameObject* go = h.get();
        if (go && !go->IsDestroying() && go->activeInHierarchy()) Awaken(*go);
    }
}

bool World::Constructing() {
    return constructionDepth_ > 0;
}

void World::JoinConstruction(GameObject& go) {
    // This flag is what holds hooks back: the attach, active and enabled handlers return early on
    // it until EndConstruction sets it again.
    go.hooksLive_ = false;
    constructed_.push_back(Handle<GameObject>(&go));
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) JoinConstruction(t.GetChild(i)->gameObject());
}

GameObject* World::CreateObject(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    ++createdTotal_;
    GameObject* go = owned.get();
    go->name = std::move(name);
    go->sceneId_ = currentSceneId_;
    go->worldIndex_ = static_cast<std::uint32_t>(objects_.size());
    go->hooksLive_ = !Constructing();
    objects_.push_back(std::move(owned));
    // Tearing objects down must not allocate: the graveyard can always take every object.
    if (objectGraveyard_.capacity() < objects_.capacity()) objectGraveyard_.reserve(objects_.capacity());
    if (Constructing()) constructed_.push_back(Handle<GameObject>(go));
    go->transform_ = &go->AddComponent<Transform>();
    return go;
}

// Nothing here checks for duplicates, so a component listed twice would get each hook twice per
// pass; listed_ records that it is in. One with several hook bits joins several lists, one with
// none joins no list.
void World::ListBehaviour(Component& c) {
    c.listed_ = true;
    if (c.hooks_ & Component::kFixedUpdate) fixedUpdates_.push_back(&c);
    if (c.hooks_ & Component::kUpdate) updates_.push_back(&c);
    if (c.hooks_ & Component::kLateUpdate) lateUpdates_.push_back(&c);
}

void World::OnComponentAttached(Component& c) {
    if (dynamic_cast<Transform*>(&c)) return;
    ListBehaviour(c);
    GameObject& go = c.gameObject();
    if (!go.hooksLive_ || !go.activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    // Awake runs even on a disabled component; only OnEnable depends on enabled_. Both conditions
    // are read after Awake, which may have disabled or destroyed the component.
    if (c.enabled_ && !c.IsDestroying()) DeliverEnable(c);
}

void World::Awaken(GameObject& go) {
    // Index loop: an Awake may add components to this very object.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        // The list holds unique_ptrs, so this reference survives an Awake that makes the list
        // grow.
        Component& c = *go.components_[i];
        if (c.dead_ || c.IsDestroying()) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (!go.activeInHierarchy()) return;  // Awake may deactivate its own object
        // The awoken_ and enabledCalled_ flags make Awaken repeatable: an object switched off and
        // on again gets a new OnEnable but no second Awake.
        if (c.enabled_ && !c.enabledCalled_ && !c.IsDestroying()) DeliverEnable(c);
    }
}

void World::DeliverEnable(Component& c) {
    if (dynamic_cast<Transform*>(&c)) return;
    // Set before the hook, so a component that disables itself inside OnEnable still gets its
    // matching OnDisable.
    c.enabledCalled_ = true;
    c.OnEnable();
    // Switching off and on before the first Start leaves a single queue entry, because
    // startQueued_ stays set until RunStarts takes it.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        // Room for a big burst (a flight's rows of coins wake hundreds), so play seldom grows the list.
        constexpr std::size_t kStartRoom = 2048;
        if (pendingStart_.capacity() < kStartRoom) {
            pendingStart_.reserve(kStartRoom);
            startScratch_.reserve(kStartRoom);
        }
        pendingStart_.push_back(Handle<Component>(&c));
    }
}

void World::DeliverDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void World::OnActiveChanged(GameObject& go, bool nowActive) {
    if (!go.hooksLive_) return;
    if (nowActive) {
        Awaken(go);
        return;
    }
    // Only this object's own components are handled; children are not visited and need their own
    // call. Routines stop here on deactivation, whereas disabling a single component leaves them
    // alone.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (c.dead_) continue;
        Routines::StopAll(c);
        DeliverDisable(c);
    }
}

void World::OnEnabledChanged(Component& c, bool nowEnabled) {
    GameObject& go = c.gameObject();
    // Nothing is lost by returning for an inactive object: Awaken reads enabled_ when the object
    // is switched on.
    if (!go.hooksLive_ || !go.activeInHierarchy() || c.IsDestroying()) return;
    if (nowEnabled) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (!c.enabledCalled_) DeliverEnable(c);
    } else {
        DeliverDisable(c);
    }
}

void World::RequestDestroy(Object* obj, float delay) {
    if (!obj || obj->destroying_) return;
    if (obj->parked_ && !tearingDown_) return;  // already gone, as far as play can tell
    if (delay > 0.0f) {
        if (delayed_.capacity() == 0) delayed_.reserve(256);
        // A delayed target is not marked, so it plays on until due: at time 10 a delay of 2.5
        // gives 12.5. The id is stored instead of a pointer because the target may be gone by
        // then.
        delayed_.push_back({obj->handleId(), Time::timeAsDouble + delay});
        return;
    }
    // Flags go up at once, while teardown waits for ProcessDestroys. Only the root is queued; its
    // marked descendants reject later requests and go down with it.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        MarkSubtreeDestroying(*go);
    } else {
        obj->destroying_ = true;
        if (auto* c = dynamic_cast<Component*>(obj)) c->OnDestroyRequested();
    }
    if (destroyQueue_.capacity() == 0) destroyQueue_.reserve(256);
    destroyQueue_.push_back(obj);
}

void World::MarkSubtreeDestroying(GameObject& go) {
    go.destroying_ = true;
    for (auto& c : go.components_) {
        c->destroying_ = true;
        c->OnDestroyRequested();
    }
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) MarkSubtreeDestroying(t.GetChild(i)->gameObject());
}

void World::TearDownComponent(Component& c) {
    if (c.dead_) return;
    Routines::StopAll(c);
    Timers::Cancel(c, -1);
    DeliverDisable(c);
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    c.dead_ = true;
    behavioursDirty_ = true;
}

void World::TearDownObject(GameObject& go) {
    if (go.dead_) return;
    // Children first, so a parent's OnDestroy still finds its own components but no dead children.
    Transform& t = go.transform();
    for (std::size_t i = t.childCount(); i-- > 0;) TearDownObject(t.GetChild(i)->gameObject());
    for (std::size_t i = go.components_.size(); i-- > 0;) TearDownComponent(*go.components_[i]);
    go.dead_ = true;
}

void World::ReleaseObject(GameObject& go) {
    Transform& t = go.transform();
    while (t.childCount() > 0) ReleaseObject(t.GetChild(t.childCount() - 1)->gameObject());
    // Detaching takes this object out of its parent's child list, which is what lets the parent's
    // loop above come to an end.
    t.SetParentRaw(nullptr);
    const std::size_t index = go.worldIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Fills the gap with the last object, so removal needs no shifting: freeing slot 3 of 10 moves
    // the object in slot 9 to slot 3 and rewrites its worldIndex_ to 3.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex_ = static_cast<std::uint32_t>(index);
    }
    objects_.pop_back();
    objectGraveyard_.push_back(std::move(owned));
}

void World::ProcessDestroys() {
    // The small slack lets a due time of 12.5 pass when rounding leaves the clock at
    // 12.4999999999.
    const double now = Time::timeAsDouble + 1e-9;
    for (std::size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].due <= now) {
            if (Object* o = Object::Resolve(delayed_[i].id)) RequestDestroy(o, 0.0f);
            // The last entry takes this slot and i stays put, so that entry is examined next.
            delayed_[i] = delayed_.back();
            delayed_.pop_back();
        } else {
            ++i;
        }
    }
    if (destroyQueue_.empty()) {
        CompactBehaviours();  // copies made ready this frame leave the lists
        return;
    }
    // OnDestroy may destroy more; the loop takes those in this same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Copied out of the queue, since a hook that requests another destroy may reallocate it.
        Object* o = destroyQueue_[i];
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            if (!tearingDown_ && Recycler::IsPart(*go)) {
                Recycler::Park(*go, destroyQueue_);
            } else {
                TearDownObject(*go);
            }
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            if (!tearingDown_ && Recycler::IsPart(*c)) {
                Recycler::Park(*c);
            } else {
                TearDownComponent(*c);
            }
        }
    }
    // Freeing starts only after all OnDestroy hooks have run, so a hook can still reach other
    // objects dying in the same pass.
    for (Object* o : destroyQueue_) {
        if (o->parked_ && !tearingDown_) continue;  // waits for its copy to be laid out again
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            if (!go->released_) {
                MarkReleased(*go);
                ReleaseObject(*go);
            }
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            GameObject& owner = c->gameObject();
            // The owner was released earlier in this loop and takes its components with it.
            if (owner.released_) continue;
            auto& list = owner.components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                componentGraveyard_.push_back(std::move(*it));
                list.erase(it);
            }
        }
    }
    destroyQueue_.clear();
    // Must come before the graveyards are emptied, because compaction reads flags from components
    // that are about to be freed.
    CompactBehaviours();
    componentGraveyard_.clear();
    objectGraveyard_.clear();
}

void World::MarkReleased(GameObject& go) {
    go.released_ = true;
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) MarkReleased(t.GetChild(i)->gameObject());
}

void World::MarkBehavioursDirty() {
    behavioursDirty_ = true;
}

void World::CompactBehaviours() {
    if (!behavioursDirty_) return;
    // Parked parts of recycled copies leave the lists too; they join again when laid out.
    const auto dead = [](Component* c) {
        if (!c->dead_ && !c->parked_) return false;
        c->listed_ = false;
        return true;
    };
    // Keeps the order of the survivors: A, dead B, C becomes A, C. Entries shift, so this must not
    // run inside one of the update loops, which would then skip a component.
    for (std::vector<Component*>* list : {&fixedUpdates_, &updates_, &lateUpdates_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    behavioursDirty_ = false;
}

void World::CancelDelayedDestroys(const GameObject& copyRoot) {
    // A target that is itself a component counts through its owner. Entries whose target is
    // already gone do not match; ProcessDestroys drops them when due.
    const auto aimed = [&](const Delayed& d) {
        Object* o = Object::Resolve(d.id);
        const GameObject* go = dynamic_cast<GameObject*>(o);
        if (!go) {
            if (auto* c = dynamic_cast<Component*>(o)) go = &c->gameObject();
        }
        return go && go->copyRoot_ == &copyRoot;
    };
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), aimed), delayed_.end());
}

void World::DestroyScene(int sceneId) {
    tearingDown_ = true;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& go = *objects_[i];
        // Parentless objects are enough, as marking and teardown walk down each tree whatever
        // scene id the children carry.
        if (go.sceneId_ == sceneId && !go.transform().parent() && !go.destroying_) RequestDestroy(&go, 0.0f);
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [&](const Delayed& d) {
                                      auto* o = Object::Resolve(d.id);
                                      auto* go = dynamic_cast<GameObject*>(o);
                                      return !o || (go && go->sceneId_ == sceneId);
                                  }),
                   delayed_.end());
    ProcessDestroys();
    tearingDown_ = false;
}

void World::DestroyAll() {
    tearingDown_ = true;
    delayed_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& go = *objects_[i];
        if (!go.transform().parent() && !go.destroying_) RequestDestroy(&go, 0.0f);
    }
    ProcessDestroys();
    tearingDown_ = false;
    // Cleared after the teardown, because closing hooks may still have queued starts, timers or
    // routines.
    pendingStart_.clear();
    Timers::Clear();
    Routines::Clear();
}

void World::DontDestroyOnLoad(GameObject& go) {
    // Starts at the root even when given a child: DestroyScene works from roots, so a persistent
    // child under a scene root would be destroyed with it.
    Transform* root = go.transform().root();
    MarkPersistent(root->gameObject());
}

void World::MarkPersistent(GameObject& go) {
    go.sceneId_ = 0;
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) MarkPersistent(t.GetChild(i)->gameObject());
}

void World::RunStarts() {
    for (int round = 0; round < kMaxStartRounds && !pendingStart_.empty(); ++round) {
        // Starts queued during this round go into the other list, so the one being walked does not
        // change.
        startScratch_.swap(pendingStart_);
        for (auto& h : startScratch_) {
            Component* c = h.get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped for being inactive can queue again
            // at its next OnEnable.
            c->startQueued_ = false;
            if (c->started_ || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
        startScratch_.clear();
    }
    // The two lists trade places each round: both keep the room the larger one grew to, so a burst of
    // new components in play that is no bigger than one seen before queues its starts without growing.
    if (pendingStart_.capacity() < startScratch_.capacity()) pendingStart_.reserve(startScratch_.capacity());
    if (startScratch_.capacity() < pendingStart_.capacity()) startScratch_.reserve(pendingStart_.capacity());
}

namespace {
// Asked right before each hook, because an earlier hook in the same pass may have disabled or
// destroyed the component.
inline bool Runs(const Component* c) {
    return c->started() && !c->IsDestroying() && c->enabled() && c->gameObject().activeInHierarchy();
}
}  // namespace

void World::RunFixedUpdate() {
    // By index, as a hook may attach components and grow the list. With 10 entries, a new one
    // lands at index 10 and is reached in this pass, but Runs turns it down until its Start.
    for (std::size_t i = 0; i < fixedUpdates_.size(); ++i) {
        Component* c = fixedUpdates_[i];
        if (Runs(c)) c->FixedUpdate();
    }
}

void World::RunUpdate() {
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Component* c = updates_[i];
        if (Runs(c)) c->Update();
    }
}

void World::RunLateUpdate() {
    // Destroyed components are still listed here and their pointers still valid; both end in
    // ProcessDestroys.
    for (std::size_t i = 0; i < lateUpdates_.size(); ++i) {
        Component* c = lateUpdates_[i];
        if (Runs(c)) c->LateUpdate();
    }
}

}  // namespace lanehop
