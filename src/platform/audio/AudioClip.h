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

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    bool empty() const { return samples_.empty(); }

    // Duration in seconds.
    double length() const;

private:
    std::string name_;
    int sampleRate_ = kSampleRate;
    std::vector<int16_t> samples_;
};

}  // namespace lanehop
