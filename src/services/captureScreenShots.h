// captureScreenShots: a developer's recorder (with --dev-tools --capture): from its start every frame
// moves the game on by exactly 1 / frameRate of a second and is saved as "<folder>/<frame> shot.png"
// (the frame number at least four digits), an image sequence to make a film from.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace lanehop {

class captureScreenShots : public Component {
public:
    std::string folder = "ScreenshotFolder";  // relative to the working folder
    int frameRate = 25;

    // The name of the frame's picture: folder, "/", the frame number padded to four digits, " shot.png".
    static std::string FrameFile(const std::string& folder, int frame);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace lanehop
