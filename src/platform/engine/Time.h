// Time: the frame loop's clocks. Game time is scaled by timeScale (0 pauses); unscaled time is the
// host's real frame time (a fixed 1/30 s headless). Only the frame loop writes the clocks.
#pragma once

namespace lanehop {

class Time {
public:
    static inline float deltaTime = 0.0f;  // scaled; fixedDeltaTime inside FixedUpdate
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float time = 0.0f;  // game time since start
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float timeSinceLevelLoad = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;
    // Above 0: every frame moves game time on by exactly 1 / captureFramerate (times timeScale),
    // whatever the real time, so a recording has one frame per 1 / captureFramerate of play.
    static inline int captureFramerate = 0;

    // Double-precision clocks for the timers and routines, so long runs keep exact schedules.
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline double fixedTimeAsDouble = 0.0;
    static inline double levelLoadTime = 0.0;

    static void Reset();
};

}  // namespace lanehop
