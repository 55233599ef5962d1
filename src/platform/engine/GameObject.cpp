/*
 * Objects are made and walked through World, while this code handles component ownership, the
 * active state of a subtree, named messages and lookups. An object's effective state is its own
 * switch combined with its parent's, cached in activeInHierarchy_ and pushed down the tree when
 * either changes. An object switched on under an inactive parent stays inactive until that parent
 * comes on.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Recycler.h"
#include "platform/engine/Timers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace lanehop {

GameObject::GameObject() = default;

GameObject::~GameObject() {
    // The transform goes last: other components' destructors may still look at it.
    for (std::size_t i = components_.size(); i-- > 1;) components_[i].reset();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = World::CreateObject(std::move(name));
    if (parent) {
        go->transform().SetParent(parent, false);
        // The parent's scene replaces the one given at creation, so a child of an object kept
        // across loads gets 0 as well.
        go->sceneId_ = parent->gameObject().sceneId_;
    }
    return go;
}

std::size_t GameObject::childObjectCount() const {
    return transform_->childCount();
}
GameObject& GameObject::childObject(std::size_t i) const {
    return transform_->GetChild(i)->gameObject();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Set only after construction, so a component's constructor cannot use gameObject().
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    World::OnComponentAttached(ref);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the descent, since nothing below can change either: a child
    // switched off itself stays off when its parent comes on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Parents hear first when switching on, children first when switching off.
    if (now) World::OnActiveChanged(*this, true);
    for (std::size_t i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().RefreshActive(now);
    if (!now) World::OnActiveChanged(*this, false);
}

void GameObject::SendMessage(std::string_view message) {
    const int id = MessageNames::Find(message);
    if (id < 0) return;
    // A handler may add components and move the vector's storage; the index stays good, and the
    // newcomers get the message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.IsDestroying()) c.ReceiveMessageId(id);
    }
}

void GameObject::BroadcastMessage(std::string_view message) {
    if (!activeInHierarchy_) return;
    SendMessage(message);
    for (std::size_t i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().BroadcastMessage(message);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    World::ForEachObject([&](GameObject& go) {
        // The walk goes on after a match, so !found keeps the first one when names repeat.
        if (!found && go.activeInHierarchy() && !go.IsDestroying() && go.name == name) found = &go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::ForEachObject([&](GameObject& go) {
        if (!found && go.activeInHierarchy() && !go.IsDestroying() && go.tag == tag) found = &go;
    });
    return found;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    // Matches are appended; what out already holds stays.
    World::ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy() && !go.IsDestroying() && go.tag == tag) out.push_back(&go);
    });
}

}  // namespace lanehop
