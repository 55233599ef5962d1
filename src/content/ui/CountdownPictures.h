// CountdownPictures: the four pictures of the start countdown, "3", "2", "1" and "GO", drawn in code
// as thick rounded strokes with a dark outline, so they read over any chapter's sky and road.
#pragma once

#include <memory>
#include <vector>

namespace lanehop {

class Texture;

class CountdownPictures {
public:
    static constexpr int kSize = 512;  // pixels, square; the countdown shows them near screen width

    // Starts painting the pictures on a thread of their own, so the first game scene finds them made.
    static void Prepare();
    // The pictures in the order they are shown; made once (waiting for Prepare's thread, or painted
    // here and now without one), then shared by every game scene.
    static const std::vector<std::shared_ptr<Texture>>& All();
};

}  // namespace lanehop
