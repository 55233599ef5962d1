/*
 * Both keys end in Shot, which requests the window size, names the file from the screen's size and
 * a saved counter, and advances that counter.
 */
#include "services/takeScreenShot.h"

#include "core/PrefsKeys.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void takeScreenShot::Awake() {
    RegisterMessage("ScreeShorts", &takeScreenShot::ScreeShorts);
}

void takeScreenShot::Update() {
    if (Input::GetKeyDown(KeyCode::G)) Shot(kKeySuperSize);
    // The flag is not cleared here, so a second S cannot stack another repeat on the first.
    if (Input::GetKeyDown(KeyCode::S) && !takeScreenShots) {
        takeScreenShots = true;
        InvokeRepeating("ScreeShorts", kFirstRepeat, kRepeatEvery);
    }
}

void takeScreenShot::ScreeShorts() {
    Shot(1);
}

void takeScreenShot::Shot(int superSize) {
    Screen::SetResolution(kShotWidth, kShotHeight, false);
    // Read back from Screen, so the name carries the size it reports, not the one requested.
    resolution = std::to_string(Screen::width) + "X" + std::to_string(Screen::height);
    const int number = PrefsStore::GetInt(PrefsKeys::Number, 0);
    const std::string file = "ScreenShot-" + resolution + "-" + std::to_string(number) + ".png";
    if (!ScreenCapture::CaptureScreenshot(file, superSize)) Debug::Log("No window to take " + file + " from");
    // Advances even after a failed capture, so numbers can have gaps.
    PrefsStore::SetInt(PrefsKeys::Number, number + 1);
}

}  // namespace lanehop
