// LookRandom: the scenery's own deterministic generator, so a block looks the same every time it is
// built and never disturbs the game's random sequence.
#pragma once

#include <cstdint>
#include <iterator>

namespace lanehop {

class LookRandom {
public:
    explicit LookRandom(std::uint64_t seed);
    // A well-mixed seed for one chapter's block (or start area, with a number of its own).
    static std::uint64_t Seed(int chapter, int number);

    std::uint64_t Next();
    // [lo, hi) for floats and for integers (lo when hi <= lo).
    float Range(float lo, float hi);
    int Range(int lo, int hi);
    bool Chance(float probability);
    // +1 or -1.
    float Sign();
    template <class Container>
    const auto& Pick(const Container& items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(items))))];
    }

private:
    std::uint64_t state_ = 0;
};

}  // namespace lanehop
