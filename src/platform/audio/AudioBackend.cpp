/*
 * Holds the one audio backend that callers share, creating a silent one on first use.
 */
#include "platform/audio/AudioBackend.h"

#include <utility>

#include "platform/audio/null/NullAudioBackend.h"

namespace lanehop {

namespace {
std::unique_ptr<AudioBackend>& CurrentSlot() {
    static std::unique_ptr<AudioBackend> current = std::make_unique<NullAudioBackend>();
    return current;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
    return *CurrentSlot();
}

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend) {
    // The slot must not be left empty, because Current dereferences it without a check.
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    CurrentSlot() = std::move(backend);
}

}  // namespace lanehop
