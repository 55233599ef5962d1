// Object: the base of every scene object and component. Each one owns a slot in a process-wide
// table, so a Handle (slot index + generation) can tell when its target is gone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lanehop {

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const HandleId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId handleId() const { return id_; }
    // True once Destroy was asked for; the object lives on until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Removes the object at the end of this frame, or after delay seconds of game time.
    static void Destroy(Object* obj, float delay = 0.0f);

    // Looks up a live object by id; nullptr once it was destroyed.
    static Object* Resolve(HandleId id);
    static std::size_t LiveCount();

protected:
    friend class World;
    friend class Recycler;
    bool destroying_ = false;
    // Destroyed as a part of a recycled copy: waits, switched off, until the copy is laid out again.
    bool parked_ = false;
    // Takes a new generation in the same slot: handles made so far test false, as after a destroy.
    void Reissue();

private:
    HandleId id_;
};

// A reference to an object that may be destroyed: tests false once the target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj) : id_(obj ? obj->handleId() : HandleId{}) {}
    template <class U>
    Handle(const Handle<U>& other) : id_(other.id()) {
        static_assert(std::is_base_of_v<T, U>, "handle converts only to a base");
    }

    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    HandleId id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }

private:
    HandleId id_;
};

}  // namespace lanehop
