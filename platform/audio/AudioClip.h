/*
 * Holds decoded samples and derives frame count and length from them. There are no setters, so one
 * clip can be shared by many voices.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// A decoded sound: interleaved 16-bit stereo frames at the device's rate.
class AudioClip {
public:
    static constexpr int channels = 2;

    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
        : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Two samples make a frame: 88200 samples are 44100 frames, one second at 44100 Hz.
    std::size_t frames() const { return samples_.size() / channels; }
    /// Seconds at pitch 1.
    float duration() const { return sampleRate_ > 0 ? float(double(frames()) / sampleRate_) : 0.f; }
    // A view into the clip's own storage, valid only while the clip lives.
    std::span<const std::int16_t> samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

} // namespace platform
