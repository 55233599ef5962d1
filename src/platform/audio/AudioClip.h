// AudioClip: a named mono 16-bit sound made once at start-up. Backends play straight from its samples,
// so a clip must outlive every voice that plays it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lanehop {

class AudioClip {
public:
    static constexpr int kSampleRate = 22050;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate);
    // A clip of that many samples that holds none, as one that dropped them: made without making them.
    static AudioClip LengthOnly(std::string name, std::size_t sampleCount, int sampleRate = kSampleRate);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Empty for a clip that has dropped its samples.
    const std::vector<int16_t>& samples() const { return samples_; }
    // No length: nothing to play.
    bool empty() const { return sampleCount_ == 0; }
    bool hasSamples() const { return !samples_.empty(); }
    std::size_t sampleCount() const { return sampleCount_; }

    // Duration in seconds; a clip that dropped its samples keeps it.
    double length() const;
    // Frees the samples and keeps the length: all a backend that plays nothing (headless) needs.
    void DropSamples();

private:
    std::string name_;
    int sampleRate_ = kSampleRate;
    std::vector<int16_t> samples_;
    std::size_t sampleCount_ = 0;
};

}  // namespace lanehop
