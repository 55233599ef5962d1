#include "platform/audio/AudioDeviceOpener.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"

namespace lanehop {

AudioDeviceOpener::~AudioDeviceOpener() {
    Finish();
}

void AudioDeviceOpener::Start(Open open) {
    if (pending_.valid() || !open) return;
    try {
        pending_ = std::async(std::launch::async, std::move(open));
    } catch (const std::system_error&) {
        Install(open());  // no thread to be had: open here, as the game always could
    }
}

void AudioDeviceOpener::ReadInput() {
    if (!pending_.valid()) return;
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Install(pending_.get());
}

void AudioDeviceOpener::Finish() {
    if (pending_.valid()) pending_.get();  // the backend goes with the temporary
}

void AudioDeviceOpener::Install(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    AudioBackend::SetCurrent(std::move(backend));
    AudioSource::ResumeLoops();
}

}  // namespace lanehop
