// RunEndIcons: the pictures of the continue offer and the end screen, drawn in code and registered
// with the sprite library under the names below. The clock's ring and face are larger than an icon,
// white, and tinted by their sprites; the ring is what the clock's radial fill draws.
#pragma once

namespace lanehop {

class RunEndIcons {
public:
    static constexpr const char* kClockRing = "RunEndClockRing";
    static constexpr const char* kClockFace = "RunEndClockFace";
    static constexpr const char* kClose = "RunEndClose";
    static constexpr int kClockSize = 256;  // pixels: the clock shows at up to about 400 on phones

    // Registers every picture the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
