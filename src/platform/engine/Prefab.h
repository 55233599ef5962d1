// Prefab: a named template of scene objects. Its build function fills a fresh root object with
// components and children; Instantiate runs it and gives the copy the name "Name(Clone)".
// A recycled template keeps its destroyed copies: Instantiate lays one of those out as fresh
// (see Recycler.h) instead of building, so steady play makes no new objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace lanehop {

class GameObject;
class Transform;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string name, std::string path, Builder build);

    const std::string& name() const { return name_; }
    // Resource path, e.g. "Block/World1" ("" for templates not loaded by path).
    const std::string& path() const { return path_; }

    // Builds a copy. Awake and OnEnable of the whole copy run after it is complete.
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const;
    GameObject* Instantiate() const;
    // Builds into an existing root (scene builders use it to place a template's parts under their name).
    void BuildInto(GameObject& root) const;

    // Set with PrefabRegistry::SetRecycled, and recycling on (Recycler::SetEnabled).
    bool recycled() const;
    // Destroyed copies waiting to be laid out again.
    std::size_t ShelvedCount() const;

private:
    friend class PrefabRegistry;
    friend class Recycler;
    // A new copy, always built (Instantiate lays out a parked one first).
    GameObject* Build(const Vector3& position, const Quaternion& rotation, Transform* parent) const;

    struct Shelved {
        Handle<GameObject> copy;
        int parkedFrame = 0;
    };

    std::string name_;
    std::string path_;
    std::string cloneName_;
    Builder build_;
    bool recycled_ = false;
    mutable std::vector<Shelved> shelf_;
};

// Every template by name and by resource path. Registration happens at start-up.
class PrefabRegistry {
public:
    // path: "Folder/Sub/Name"; the name is the last segment.
    static const Prefab& Register(std::string_view path, Prefab::Builder build);
    static const Prefab* Find(std::string_view nameOrPath);
    static void All(std::vector<const Prefab*>& out);
    static std::size_t Count();
    // Copies of this template are kept when destroyed and laid out again by Instantiate.
    static void SetRecycled(const Prefab& prefab, bool on);
};

// Loading templates by resource path, as the scene data names them.
class Resources {
public:
    static const Prefab* Load(std::string_view path);
    // Every template whose path lies in the folder (direct or nested), in registration order.
    static void LoadAll(std::string_view folder, std::vector<const Prefab*>& out);
};

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace lanehop
