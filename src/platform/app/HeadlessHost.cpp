/*
 * Runs frames back to back with a constant time step until a limit is reached.
 */
#include "platform/app/HeadlessHost.h"

#include "platform/app/RunReport.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameLoop.h"

namespace lanehop {

bool HeadlessHost::Init(const Options& options) {
    options_ = options;
    Application::platform = RuntimePlatform::Headless;
    Screen::width = kScreenWidth;
    Screen::height = kScreenHeight;
    return true;
}

void HeadlessHost::Run() {
    while (!LimitReached()) {
        // The step ignores the real clock: 90 frames always hand the loop 3 seconds.
        GameLoop::RunFrame(kFrameSeconds);
        RunReport::SampleFrame();
    }
}

}  // namespace lanehop
