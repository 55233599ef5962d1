#include "platform/engine/Object.h"

#include "platform/engine/World.h"

namespace lanehop {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used
    return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::size_t g_live = 0;
}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index = 0;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
        // The free list never holds more than the table, so freeing never has to grow it.
        if (free.capacity() < slots.capacity()) free.reserve(slots.capacity());
    }
    Slot& s = slots[index];
    s.object = this;
    if (++s.generation == 0) s.generation = 1;
    id_ = {index, s.generation};
    ++g_live;
}

Object::~Object() {
    auto& slots = Slots();
    if (id_.index < slots.size() && slots[id_.index].object == this) {
        slots[id_.index].object = nullptr;
        FreeSlots().push_back(id_.index);
        --g_live;
    }
}

void Object::Reissue() {
    Slot& s = Slots()[id_.index];
    if (++s.generation == 0) s.generation = 1;
    id_.generation = s.generation;
}

Object* Object::Resolve(HandleId id) {
    const auto& slots = Slots();
    if (id.generation == 0 || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() {
    return g_live;
}

void Object::Destroy(Object* obj, float delay) {
    if (obj) World::RequestDestroy(obj, delay);
}

}  // namespace lanehop
