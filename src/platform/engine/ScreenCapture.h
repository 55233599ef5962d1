// ScreenCapture: saving the frame on screen as a PNG, a service of the host. Game code asks during a
// frame; the windowed host saves every frame asked for once it is drawn, before it is shown. Without
// a host that draws (headless, tests), an ask is refused.
#pragma once

#include <string>
#include <vector>

namespace lanehop {

class ScreenCapture {
public:
    // Asks for the frame being made to be saved to path; superSize asks for that many times the
    // screen's pixels each way, where the host can make them (this one saves at the screen's size).
    // False when no host saves frames.
    static bool CaptureScreenshot(std::string path, int superSize = 1);

    // For the host: whether it saves frames, and the paths asked for since it last took them.
    static void SetAvailable(bool available);
    static std::vector<std::string> TakeRequests();
};

}  // namespace lanehop
