/*
 * One process-wide generator feeds all the helpers here: integers, floats and points are each made
 * from NextU32 draws. InitState makes the sequence repeatable; without it, the first draw or call
 * to seed() uses a clock reading. Each draw advances the shared state, so one extra call shifts
 * all later results for a given seed.
 */
#include "platform/engine/Random.h"

#include <chrono>
#include <cmath>

namespace lanehop {

namespace {
// xoshiro128** seeded through splitmix64: small, fast and the same on every platform.
struct State {
    std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};
    std::uint64_t seed = 0;
};
State& Gen() {
    static State st = [] {
        State s;
        auto t = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // The clock reading is only stored here; InitState spreads it over the state words on
        // first use.
        s.seed = t;
        return s;
    }();
    return st;
}
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
inline std::uint32_t Rotl(std::uint32_t x, int k) {
    // k must lie between 1 and 31, because a shift by the full 32 bits is undefined.
    return (x << k) | (x >> (32 - k));
}
bool g_seeded = false;
}  // namespace

void Random::InitState(std::uint64_t seed) {
    State& st = Gen();
    st.seed = seed;
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x);
    std::uint64_t b = SplitMix(x);
    st.s[0] = static_cast<std::uint32_t>(a);
    st.s[1] = static_cast<std::uint32_t>(a >> 32);
    st.s[2] = static_cast<std::uint32_t>(b);
    st.s[3] = static_cast<std::uint32_t>(b >> 32);
    // From an all-zero state the shifts and xors give zero again, so the generator would return 0
    // forever.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
    g_seeded = true;
}

std::uint64_t Random::seed() {
    // Seeding first means the returned number, passed back to InitState, replays the sequence.
    if (!g_seeded) InitState(Gen().seed);
    return Gen().seed;
}

std::uint32_t Random::NextU32() {
    if (!g_seeded) InitState(Gen().seed);
    std::uint32_t* s = Gen().s;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    // max is excluded, and an empty or reversed range returns min without using up a draw.
    if (max <= min) return min;
    // Widening before the subtraction keeps the span from overflowing, even from the lowest int to
    // the highest.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: uniform without modulo bias.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    // The high half of m is the pick, the low half decides rejection. With span 6, a draw of
    // 0x40000000 gives high half 1, so min + 1; the threshold is 4, so low halves 0 to 3 are drawn
    // again.
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

float Random::value() {
    // Dividing by the largest 32-bit value lets the result reach exactly 1, so the float Range can
    // return max.
    return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    const float a = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 gives
    // radius 0.5, which encloses a quarter of the disc.
    const float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Corners of the cube are thrown away to keep the density even. About 52 percent of tries
        // pass, so the number of draws per call varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace lanehop
