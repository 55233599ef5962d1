// Component: a piece of behaviour on a GameObject. The frame loop calls the hooks below in the
// engine's fixed order; timers, routines and named messages belong to the component and die with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace lanehop {

class GameObject;
class Transform;
class Collider;
class Camera;
struct ControllerColliderHit;
struct Collision;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // Behaviour switch; a disabled component gets no Update calls but keeps its timers.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Lifecycle hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A recycled copy is laid out again: put back the fields that play changed and a fresh copy
    // has from its template. The engine has already put back transforms, active and enabled flags
    // and the parts destroyed in play; Awake does not run again, OnEnable and Start do.
    virtual void OnRespawn() {}
    // Destroy was asked for this component or its object: it lives on, unseen by play, until the end
    // of the frame. Systems that list components drop it here.
    virtual void OnDestroyRequested() {}

    // Physics, visibility and camera hooks, called by the systems that own them.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Named operations: reachable by SendMessage and by the timers below.
    void RegisterMessage(std::string_view name, std::function<void()> fn);
    template <class T>
    void RegisterMessage(std::string_view name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        RegisterMessage(name, std::function<void()>([self, method] { (self->*method)(); }));
    }
    // Calls the named operation; false when this component has no such name.
    bool ReceiveMessage(std::string_view name);
    bool ReceiveMessageId(int nameId);
    bool HasMessage(std::string_view name) const;

    // Timers on game time. Starting the same name twice runs two schedules.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float period);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Routines: run until their first wait at once, then from the frame loop.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Convenience lookups on the owning object.
    template <class T>
    T* GetComponent() const;

    // The per-frame hooks a component's class overrides: the frame loop calls each hook only on the
    // components that have it.
    enum Hook : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
    // The class that declares the hook T sees (overloads with arguments, such as an Update(float)
    // beside the hook, are passed over).
    template <class C>
    static C* DeclaringClass(void (C::*)());
    template <class T>
    static constexpr unsigned char HooksOf() {
        unsigned char hooks = 0;
        if (!std::is_same_v<decltype(DeclaringClass(&T::FixedUpdate)), Component*>) hooks |= kFixedUpdate;
        if (!std::is_same_v<decltype(DeclaringClass(&T::Update)), Component*>) hooks |= kUpdate;
        if (!std::is_same_v<decltype(DeclaringClass(&T::LateUpdate)), Component*>) hooks |= kLateUpdate;
        return hooks;
    }

    // Type tags a subclass sets in its constructor so that hot loops can test a component's kind
    // without a dynamic_cast; the bits belong to the module that defines them (the widget kit's
    // layout nodes, panels and widgets).
    unsigned char typeTags() const { return typeTags_; }

protected:
    void AddTypeTags(unsigned char tags) { typeTags_ |= tags; }

private:
    friend class GameObject;
    friend class World;
    friend class Recycler;

    struct Message {
        int nameId = 0;
        std::function<void()> fn;
    };

    // A scene holds tens of thousands of components, so the flags come first, where they fill the
    // room left at the end of Object, and they take a bit each.
    unsigned char hooks_ = kAllHooks;  // set by AddComponent from the class
    unsigned char typeTags_ = 0;
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool enabledCalled_ : 1 = false;  // OnEnable delivered and OnDisable not yet
    bool startQueued_ : 1 = false;
    bool dead_ : 1 = false;    // torn down; freed at the end of the frame
    bool listed_ : 1 = false;  // in the frame loop's per-hook lists
    GameObject* gameObject_ = nullptr;
    // Made by the first RegisterMessage: most components have no named operations.
    std::unique_ptr<std::vector<Message>> messages_;
};

}  // namespace lanehop

#include "platform/engine/GameObject.h"
