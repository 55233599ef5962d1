/*
 * Start sets the clock's fixed step and prepares the folder, Update requests one picture a frame,
 * and OnDestroy releases the clock.
 */
#include "services/captureScreenShots.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"

namespace lanehop {

std::string captureScreenShots::FrameFile(const std::string& folder, int frame) {
    // The width 4 pads but never cuts: frame 7 gives "0007", frame 12345 stays "12345".
    char number[16];
    std::snprintf(number, sizeof number, "%04d", frame);
    return folder + "/" + number + " shot.png";
}

void captureScreenShots::Start() {
    Time::captureFramerate = frameRate;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Debug::Log("Could not make the folder " + folder + ": " + error.message());
}

void captureScreenShots::Update() {
    ScreenCapture::CaptureScreenshot(FrameFile(folder, Time::frameCount));
}

// The game's clock goes back to real time when the recorder goes.
void captureScreenShots::OnDestroy() {
    // A rate that something else has changed since Start is left alone.
    if (Time::captureFramerate == frameRate) Time::captureFramerate = 0;
}

}  // namespace lanehop
