// TutorialIcons: the tutorial's swipe arrows, drawn in code and registered with the sprite library
// under the names below: a bold white arrow with a dark rim and a fading trail behind it.
#pragma once

namespace lanehop {

class TutorialIcons {
public:
    static constexpr const char* kLeft = "TutorialArrowLeft";
    static constexpr const char* kRight = "TutorialArrowRight";
    static constexpr const char* kUp = "TutorialArrowUp";
    static constexpr const char* kDown = "TutorialArrowDown";

    // Registers every arrow the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
