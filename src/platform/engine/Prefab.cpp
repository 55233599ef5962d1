/*
 * Stores templates in one process-wide registry and turns them into scene copies. Registration
 * files a template under its full path and its last path segment, and lookups hand out pointers
 * into that store. Instantiate tries a parked copy first and otherwise falls through to Build,
 * which runs the builder inside a construction bracket and, for a recycled template, records the
 * finished layout that Recycler::Take later restores.
 */
#include "platform/engine/Prefab.h"

#include <deque>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Recycler.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace lanehop {

namespace {
struct Registry {
    // Both maps, pool shelves and each copy's prefab_ hold raw pointers into this container, so
    // entries must not move or be erased.
    std::deque<Prefab> prefabs;  // stable addresses
    std::unordered_map<std::string, const Prefab*> byName;
    std::unordered_map<std::string, const Prefab*> byPath;
};
Registry& Reg() {
    static Registry r;
    return r;
}
std::string_view LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

// cloneName_ reads the member name_, because the parameter has been moved from by then; this
// relies on name_ being declared first.
Prefab::Prefab(std::string name, std::string path, Builder build)
    : name_(std::move(name)),
      path_(std::move(path)),
      cloneName_(name_ + "(Clone)"),
      build_(std::move(build)) {}

bool Prefab::recycled() const {
    return recycled_ && Recycler::Enabled();
}

std::size_t Prefab::ShelvedCount() const {
    std::size_t n = 0;
    // A handle tests false once its copy is really freed, so the count can be lower than the
    // shelf's size.
    for (const Shelved& s : shelf_) n += s.copy ? 1 : 0;
    return n;
}

void Prefab::BuildInto(GameObject& root) const {
    World::BeginConstruction();
    root.prefab_ = this;
    if (build_) build_(root);
    World::EndConstruction();
}

GameObject* Prefab::Instantiate(const Vector3& position, const Quaternion& rotation,
                                Transform* parent) const {
    if (recycled()) {
        if (GameObject* go = Recycler::Take(*this)) {
            // Laid out inside another build, it becomes part of that build: its hooks wait until the
            // build is complete, as a copy built there would.
            if (World::Constructing()) World::JoinConstruction(*go);
            if (parent) go->transform().SetParent(parent, false);
            go->transform().SetPositionAndRotation(position, rotation);
            // Take leaves the root switched off, so it becomes active only after its parent and
            // place are set.
            go->SetActive(true);
            return go;
        }
    }
    return Build(position, rotation, parent);
}

GameObject* Prefab::Build(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    World::BeginConstruction();
    GameObject* go = GameObject::Create(cloneName_, parent);
    go->prefab_ = this;
    if (build_) build_(*go);
    go->transform().SetPositionAndRotation(position, rotation);
    // Must follow build_, since the record lists the parts and components present at this moment.
    if (recycled()) Recycler::Record(*go);
    World::EndConstruction();
    return go;
}

GameObject* Prefab::Instantiate() const {
    return Instantiate(Vec3::zero, Quat::identity);
}

const Prefab& PrefabRegistry::Register(std::string_view path, Prefab::Builder build) {
    Registry& r = Reg();
    std::string name(LastSegment(path));
    r.prefabs.emplace_back(name, std::string(path), std::move(build));
    const Prefab* p = &r.prefabs.back();
    // A repeated name points to the newest template; the older one stays in the deque and, if its
    // path differs, in byPath.
    r.byName[name] = p;
    r.byPath[std::string(path)] = p;
    return *p;
}

const Prefab* PrefabRegistry::Find(std::string_view nameOrPath) {
    Registry& r = Reg();
    std::string key(nameOrPath);
    // A full path wins over a bare name when the key matches both.
    if (auto it = r.byPath.find(key); it != r.byPath.end()) return it->second;
    if (auto it = r.byName.find(key); it != r.byName.end()) return it->second;
    return nullptr;
}

void PrefabRegistry::All(std::vector<const Prefab*>& out) {
    for (const Prefab& p : Reg().prefabs) out.push_back(&p);
}

void PrefabRegistry::SetRecycled(const Prefab& prefab, bool on) {
    // Every template lives in the registry, which may change its own entries.
    const_cast<Prefab&>(prefab).recycled_ = on;
    if (on && prefab.shelf_.capacity() == 0) prefab.shelf_.reserve(16);
}

std::size_t PrefabRegistry::Count() {
    return Reg().prefabs.size();
}

const Prefab* Resources::Load(std::string_view path) {
    Registry& r = Reg();
    auto it = r.byPath.find(std::string(path));
    return it == r.byPath.end() ? nullptr : it->second;
}

void Resources::LoadAll(std::string_view folder, std::vector<const Prefab*>& out) {
    std::string prefix(folder);
    // The added slash keeps "Block" from matching "Blocks/A"; an empty folder matches every
    // template.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const Prefab& p : Reg().prefabs) {
        if (p.path().compare(0, prefix.size(), prefix) == 0) out.push_back(&p);
    }
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return prefab.Instantiate(position, rotation, parent);
}

}  // namespace lanehop
