/*
 * Holds a clip's samples and their count separately, so the length outlives the samples.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace lanehop {

// sampleCount_ is declared after samples_, so it counts the vector already moved in. A rate of 0
// or less becomes kSampleRate, which keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      samples_(std::move(samples)),
      sampleCount_(samples_.size()) {}

AudioClip AudioClip::LengthOnly(std::string name, std::size_t sampleCount, int sampleRate) {
    AudioClip clip(std::move(name), {}, sampleRate);
    clip.sampleCount_ = sampleCount;
    return clip;
}

double AudioClip::length() const {
    return static_cast<double>(sampleCount_) / sampleRate_;
}

void AudioClip::DropSamples() {
    // Swapping with an empty temporary frees the memory; clear() would keep the capacity.
    std::vector<int16_t>().swap(samples_);
}

}  // namespace lanehop
