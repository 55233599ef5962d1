/*
 * Puts the clocks, time scale and frame count back to their starting values; maximumDeltaTime is
 * left as it was set.
 */
#include "platform/engine/Time.h"

namespace lanehop {

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    time = unscaledTime = fixedTime = timeSinceLevelLoad = realtimeSinceStartup = 0.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    captureFramerate = 0;
    timeAsDouble = unscaledTimeAsDouble = fixedTimeAsDouble = levelLoadTime = 0.0;
}

}  // namespace lanehop
