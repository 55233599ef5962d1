// Counts heap allocations of the whole benchmark process, so a benchmark can report how many
// allocations one iteration makes. Include it in exactly one source file of a benchmark.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace lanehop::bench {
inline std::atomic<long> g_allocations{0};
inline long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}
}  // namespace lanehop::bench

void* operator new(std::size_t size) {
    lanehop::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
