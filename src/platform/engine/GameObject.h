// GameObject: a named, tagged node of the scene with a Transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Tag.h"

namespace lanehop {

class Component;
class Transform;
class Prefab;
struct CopyRecord;

class GameObject final : public Object {
public:
    // Creates an object in the active scene (under parent when given).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    // First, where it fills the room left at the end of Object.
    int layer = 0;
    std::string name;
    Tag tag;  // "Untagged" until set

    Transform& transform() const { return *transform_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        ref.hooks_ = Component::HooksOf<T>();
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Calls the named operation on every component of this object (and, for Broadcast, its children).
    void SendMessage(std::string_view message);
    void BroadcastMessage(std::string_view message);

    // Direct children, without reaching for the Transform header.
    std::size_t childObjectCount() const;
    GameObject& childObject(std::size_t i) const;

    // Scene this object belongs to; 0 for objects kept across scene loads.
    int sceneId() const { return sceneId_; }
    // Template this object was made from, if any.
    const Prefab* prefab() const { return prefab_; }

    // Finds active objects of the current scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

private:
    friend class World;
    friend class Transform;
    friend class Prefab;
    friend class Recycler;
    GameObject();
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);

    // Ordered so that no padding falls between them: a scene holds thousands of objects.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool hooksLive_ = false;  // false while its template or scene is still being built
    bool dead_ = false;       // torn down: hooks delivered, memory freed at the end of the frame
    bool released_ = false;
    int sceneId_ = 0;
    std::uint32_t worldIndex_ = 0;
    const Prefab* prefab_ = nullptr;
    // Set on every part of a copy of a recycled template: the copy's root, which holds the record.
    GameObject* copyRoot_ = nullptr;
    std::unique_ptr<CopyRecord> record_;
};

// Finds the first live component of type T on any active object (the usual engine's rule).
template <class T>
T* FindObjectOfType();
template <class T>
void FindObjectsOfType(std::vector<T*>& out);

}  // namespace lanehop

#include "platform/engine/World.h"

namespace lanehop {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (std::size_t i = 0; i < childObjectCount(); ++i) {
        if (T* t = childObject(i).template GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (std::size_t i = 0; i < childObjectCount(); ++i) {
        childObject(i).template GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    World::ForEachObject([&](GameObject& go) {
        if (found || !go.activeInHierarchy()) return;
        found = go.GetComponent<T>();
    });
    return found;
}

template <class T>
void FindObjectsOfType(std::vector<T*>& out) {
    World::ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy()) go.GetComponents<T>(out);
    });
}

}  // namespace lanehop
