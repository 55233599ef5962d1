// Prefab: a named template of scene objects. Its build function fills a fresh root object with
// components and children; Instantiate runs it and gives the copy the name "Name(Clone)".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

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

private:
    std::string name_;
    std::string path_;
    Builder build_;
};

// Every template by name and by resource path. Registration happens at start-up.
class PrefabRegistry {
public:
    // path: "Folder/Sub/Name"; the name is the last segment.
    static const Prefab& Register(std::string_view path, Prefab::Builder build);
    static const Prefab* Find(std::string_view nameOrPath);
    static void All(std::vector<const Prefab*>& out);
    static std::size_t Count();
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
