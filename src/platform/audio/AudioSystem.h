// AudioSystem: advances the audio backend once per frame on real time.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Time.h"

namespace lanehop {

class AudioSystem final : public EngineSystem {
public:
    void EndFrame() override { AudioBackend::Current().Update(Time::unscaledDeltaTime); }
};

}  // namespace lanehop
