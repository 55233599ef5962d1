// Measures for judging synthesised sound by ear-like numbers: peaks, loudness, pitch, brightness and how
// cleanly a clip wraps round when it loops.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lanehop::test {

inline double Dbfs(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9) / 32767.0);
}

inline int Peak(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

inline int Peak(const std::vector<int16_t>& s) {
    return Peak(s, 0, s.size());
}

inline float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// Pitch from zero crossings over [from, to): right for anything with two crossings a cycle.
inline double CrossingHz(const std::vector<float>& s, std::size_t from, std::size_t to) {
    long crossings = 0;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
        crossings += (s[i] >= 0.0f) != (s[i - 1] >= 0.0f);
    return crossings / 2.0 * AudioClip::kSampleRate / static_cast<double>(to - from);
}

// How rough the loop point is (second difference across it) against the clip's own roughness (the median
// second difference inside it). A cut-off tail or a restart from silence stands out several times over.
struct Seam {
    int across = 0;
    int typical = 0;
};

inline Seam LoopSeam(const std::vector<int16_t>& s) {
    const long n = static_cast<long>(s.size());
    auto at = [&](long i) { return static_cast<int>(s[static_cast<std::size_t>((i + n) % n)]); };
    auto bend = [&](long i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    std::vector<int> inside;
    for (long i = 2; i < n; ++i) inside.push_back(bend(i));
    std::nth_element(inside.begin(), inside.begin() + inside.size() / 2, inside.end());
    return {std::max(bend(0), bend(1)), inside[inside.size() / 2]};
}

// Length, brightness (zero crossings) and a coarse loudness contour: enough to tell two sounds apart.
inline std::vector<double> Signature(const AudioClip& clip) {
    const auto& s = clip.samples();
    constexpr int kSegments = 8;
    std::vector<double> sig{clip.length(), 0.0};
    long crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i] >= 0) != (s[i - 1] >= 0);
    sig[1] = crossings / clip.length() / 5000.0;
    const double peak = Peak(s);
    for (int k = 0; k < kSegments; ++k) {
        const std::size_t from = s.size() * k / kSegments, to = s.size() * (k + 1) / kSegments;
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
        sig.push_back(std::sqrt(sum / std::max<std::size_t>(1, to - from)) / peak);
    }
    return sig;
}

inline double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

}  // namespace lanehop::test
