// takeScreenShot: a developer's capture tool (with --dev-tools): G saves one numbered screenshot of
// the window; S starts saving one every second, from two seconds after the press. The running number
// is in the saved progress ("number"), so the files of every session follow on; they go to the
// working folder as "ScreenShot-<width>X<height>-<number>.png". Before each shot the window is asked
// for a phone's 640 x 1136.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace lanehop {

class takeScreenShot : public Component {
public:
    static constexpr int kShotWidth = 640;
    static constexpr int kShotHeight = 1136;
    static constexpr float kFirstRepeat = 2.0f;  // game seconds from S to the first repeated shot
    static constexpr float kRepeatEvery = 1.0f;
    static constexpr int kKeySuperSize = 3;  // what a G shot asks for, times the screen's pixels

    bool takeScreenShots = false;  // the repeated capture has been started
    std::string resolution;        // the last shot's "<width>X<height>"

    // One numbered screenshot at the screen's resolution (the repeated capture's shot).
    void ScreeShorts();

    void Awake() override;
    void Update() override;

private:
    void Shot(int superSize);
};

}  // namespace lanehop
