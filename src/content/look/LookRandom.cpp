/*
 * Turns a seed into a repeatable stream of numbers, with ranges, chances and signs all derived
 * from the one step in Next.
 */
#include "content/look/LookRandom.h"

namespace lanehop {

LookRandom::LookRandom(std::uint64_t seed) : state_(seed) {}

std::uint64_t LookRandom::Seed(int chapter, int number) {
    // Chapter and number start in separate halves of the word, so (1, 0) and (0, 1) give different
    // seeds.
    LookRandom mix(0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(chapter) << 32) ^
                   static_cast<std::uint64_t>(number));
    return mix.Next();
}

// splitmix64: tiny, fast and good enough for placing trees.
std::uint64_t LookRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float LookRandom::Range(float lo, float hi) {
    // The 24 bits kept fit a float exactly, so unit runs from 0 to 1 - 2^-24.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * unit;
}

int LookRandom::Range(int lo, int hi) {
    // An empty range returns without drawing, leaving the sequence where it was. Range(3, 7) has
    // span 4 and gives 3 to 6.
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return lo + static_cast<int>(Next() % span);
}

bool LookRandom::Chance(float probability) {
    return Range(0.0f, 1.0f) < probability;
}

float LookRandom::Sign() {
    return (Next() & 1u) ? 1.0f : -1.0f;
}

}  // namespace lanehop
