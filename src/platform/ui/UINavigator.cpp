/*
 * Chooses a focus rect purely from the rects passed in, keeping nothing between calls. Next
 * measures centres along and across the direction, and hands an index outside the list to TopLeft,
 * which compares top edges and then left edges.
 */
#include "platform/ui/UINavigator.h"

#include <cmath>

namespace lanehop {

int UINavigator::TopLeft(std::span<const ScreenRect> rects) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        const ScreenRect& r = rects[static_cast<std::size_t>(i)];
        if (best < 0) {
            best = i;
            continue;
        }
        const ScreenRect& b = rects[static_cast<std::size_t>(best)];
        const float top = r.y + r.height, bestTop = b.y + b.height;
        // Rows are compared with some slack so a slightly lower button on the left still wins.
        if (top > bestTop + 1.0f || (std::abs(top - bestTop) <= 1.0f && r.x < b.x)) best = i;
    }
    return best;
}

int UINavigator::Next(std::span<const ScreenRect> rects, int from, const Vector2& direction) {
    if (from < 0 || from >= static_cast<int>(rects.size())) return TopLeft(rects);
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A zero direction cannot be normalised, so the focus stays where it is.
    if (length <= 0.0f) return from;
    const Vector2 dir = direction / length;
    const Vector2 origin = rects[static_cast<std::size_t>(from)].center();
    int best = -1;
    float bestScore = 0.0f;
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        if (i == from) continue;
        const Vector2 d = rects[static_cast<std::size_t>(i)].center() - origin;
        const float along = d.x * dir.x + d.y * dir.y;
        // The cross product with the unit direction is the sideways distance. A centre 100 ahead
        // passes the test below up to 200 aside.
        const float aside = std::abs(d.x * dir.y - d.y * dir.x);
        // Only rects more ahead than aside count as lying in that direction.
        if (along <= 0.5f || aside > along * 2.0f) continue;
        // Going right, 100 ahead and 10 aside scores 120 and beats 90 ahead and 40 aside at 170.
        const float score = along + 2.0f * aside;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace lanehop
