// World: the store of every live scene object and the dispatcher of their lifecycle hooks.
// The frame loop drives it; game code reaches it through GameObject, Component and Object.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/Object.h"

namespace lanehop {

class GameObject;
class Component;

class World {
public:
    // Objects made while construction is open get Awake/OnEnable only when it closes, so a
    // template or a scene is complete (children and fields set) before its first hook runs.
    static void BeginConstruction();
    static void EndConstruction();
    static bool Constructing();
    // An existing, switched-off object and its children join the open construction: their hooks run
    // when it closes, as if they had been made in it (a recycled copy laid out inside a build).
    static void JoinConstruction(GameObject& go);

    static GameObject* CreateObject(std::string name);
    static void OnComponentAttached(Component& c);
    static void OnActiveChanged(GameObject& go, bool nowActive);
    static void OnEnabledChanged(Component& c, bool nowEnabled);

    static void RequestDestroy(Object* obj, float delay);
    // End of frame: delivers OnDisable/OnDestroy and frees what was destroyed or whose delay ran out.
    static void ProcessDestroys();
    // Destroys every object of a scene at once (scene switch).
    static void DestroyScene(int sceneId);
    // Destroys everything, persistent objects included (shutdown, tests).
    static void DestroyAll();
    // Drops the delayed destroys aimed at a recycled copy or its parts (it is laid out as fresh).
    static void CancelDelayedDestroys(const GameObject& copyRoot);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();

    static void SetCurrentSceneId(int id);
    static int currentSceneId();
    static void DontDestroyOnLoad(GameObject& go);

    static std::size_t ObjectCount();
    // Objects made since the process started: a frame that made none built no template.
    static std::uint64_t CreatedCount();

    template <class F>
    static void ForEachObject(F&& f) {
        for (std::size_t i = 0; i < ObjectCount(); ++i) {
            GameObject* go = ObjectAt(i);
            if (!IsDeadObject(go)) f(*go);
        }
    }

private:
    friend class Recycler;
    static void Awaken(GameObject& go);
    static void DeliverEnable(Component& c);
    static void DeliverDisable(Component& c);
    static void MarkSubtreeDestroying(GameObject& go);
    static void TearDownObject(GameObject& go);
    static void TearDownComponent(Component& c);
    static void ReleaseObject(GameObject& go);
    static void MarkReleased(GameObject& go);
    static void MarkPersistent(GameObject& go);
    static void CompactBehaviours();
    static void ListBehaviour(Component& c);
    static void MarkBehavioursDirty();

    static GameObject* ObjectAt(std::size_t i);
    static bool IsDeadObject(const GameObject* go);
};

}  // namespace lanehop
