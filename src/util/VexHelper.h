// VexHelper: random picks, shuffles and a delayed call for components.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"

namespace lanehop {

class BoxCollider;

class VexHelper {
public:
    // A routine that waits time seconds of game time, then calls back once. Start it on the
    // component it belongs to; it runs only while that component exists and is active.
    static Routine waitThenCallback(float time, std::function<void()> callback);

    // A uniform index in 0..length-1.
    static int GetRandomNumberFromArray(std::size_t length) {
        return Random::Range(0, static_cast<int>(length));
    }

    // Forward Fisher-Yates: element i swaps with a uniform j in i..count-1.
    template <class T>
    static void randomizeList(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) {
            const int j = Random::Range(i, n);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    template <class T, std::size_t N>
    static void randomizeArray(T (&array)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            const auto j = static_cast<std::size_t>(Random::Range(static_cast<int>(i), static_cast<int>(N)));
            std::swap(array[i], array[j]);
        }
    }

    // Per axis a uniform value in p + s*c -/+ s*z/2 (local position p, local scale s, box centre c,
    // box size z of the box's own object).
    static Vector3 GetRandomPointInBox(const Vector3& localPosition, const Vector3& localScale,
                                       const Vector3& center, const Vector3& size);
    static Vector3 GetRandomPointInBoxCollider(const BoxCollider& box);
};

}  // namespace lanehop
