// AnimatorStateInfo: a snapshot of one layer's state, as game code compares it against cached hashes.
#pragma once

#include <cstdint>
#include <string_view>

namespace lanehop {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // "Base Layer.Run"
    int shortNameHash = 0;  // "Run"
    // Passes played so far: 1.5 is halfway through the second loop; keeps growing after a one-shot ends.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    bool loop = false;

    // Stable across runs and builds (32-bit FNV-1a of the UTF-8 bytes), so hashes can be cached or stored.
    static constexpr int Hash(std::string_view text) {
        std::uint32_t h = 2166136261u;
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    // Matches either the full path or the short name.
    bool IsName(std::string_view name) const {
        const int h = Hash(name);
        return h != 0 && (h == fullPathHash || h == shortNameHash);
    }
};

}  // namespace lanehop
