#include "platform/engine/Object.h"

#include <memory>

#include "platform/engine/World.h"

namespace lanehop {

namespace {
// The table grows a page at a time, so it never holds more than a page of unused slots, and growing
// moves nothing (a doubling array would hold up to twice what a scene needs and copy it all).
// A page keeps its objects and generations apart: 12 bytes a slot rather than a padded 16.
constexpr std::uint32_t kPageBits = 12;
constexpr std::uint32_t kPageSlots = 1u << kPageBits;
struct Page {
    Object* object[kPageSlots] = {};
    std::uint32_t generation[kPageSlots] = {};
};
struct Table {
    Table() { AddPage(); }
    void AddPage() {
        pages.push_back(std::make_unique<Page>());
        // The free list never holds more than the table, so freeing never has to grow it.
        free.reserve(pages.size() * kPageSlots);
    }
    std::vector<std::unique_ptr<Page>> pages;
    std::uint32_t used = 1;  // slots handed out so far; slot 0 is never used
    std::vector<std::uint32_t> free;
};
Table& Slots() {
    static Table table;
    return table;
}
Page& PageOf(Table& t, std::uint32_t index) {
    return *t.pages[index >> kPageBits];
}
std::uint32_t InPage(std::uint32_t index) {
    return index & (kPageSlots - 1);
}
std::size_t g_live = 0;
}  // namespace

Object::Object() {
    Table& t = Slots();
    std::uint32_t index = 0;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = t.used++;
        if ((index >> kPageBits) >= t.pages.size()) t.AddPage();
    }
    Page& page = PageOf(t, index);
    std::uint32_t& generation = page.generation[InPage(index)];
    page.object[InPage(index)] = this;
    if (++generation == 0) generation = 1;
    id_ = {index, generation};
    ++g_live;
}

Object::~Object() {
    Table& t = Slots();
    if (id_.index == 0 || id_.index >= t.used) return;
    Object*& slot = PageOf(t, id_.index).object[InPage(id_.index)];
    if (slot != this) return;
    slot = nullptr;
    t.free.push_back(id_.index);
    --g_live;
}

void Object::Reissue() {
    std::uint32_t& generation = PageOf(Slots(), id_.index).generation[InPage(id_.index)];
    if (++generation == 0) generation = 1;
    id_.generation = generation;
}

Object* Object::Resolve(HandleId id) {
    Table& t = Slots();
    if (id.generation == 0 || id.index >= t.used) return nullptr;
    const Page& page = PageOf(t, id.index);
    return page.generation[InPage(id.index)] == id.generation ? page.object[InPage(id.index)] : nullptr;
}

std::size_t Object::LiveCount() {
    return g_live;
}

void Object::Destroy(Object* obj, float delay) {
    if (obj) World::RequestDestroy(obj, delay);
}

}  // namespace lanehop
