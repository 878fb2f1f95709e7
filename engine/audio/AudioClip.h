#pragma once
// A sound: its name, sample rate, channel count, length and (when loaded
// from data) its 16-bit PCM samples, interleaved by channel. A clip may also
// be metadata only (length without samples): the bookkeeping of what plays
// until when works the same, there is just nothing for a device to hear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wh {

class AudioClip {
public:
    static constexpr int MaxFrequency = 384000; ///< samples per second
    static constexpr int MaxChannels = 8;
    static constexpr std::int64_t MaxFrames = 48000LL * 60 * 60; ///< one hour at 48 kHz

    /// A clip with samples; null and `error` set when the values are out of
    /// range or the sample count is not a multiple of the channel count.
    static std::shared_ptr<AudioClip> FromPcm(std::string name, int frequency, int channels,
                                              std::vector<std::int16_t> samples,
                                              std::string* error = nullptr);
    /// A clip of `frames` sample frames without samples.
    static std::shared_ptr<AudioClip> FromMetadata(std::string name, int frequency, int channels,
                                                   std::int64_t frames, std::string* error = nullptr);

    const std::string& Name() const { return Name_; }
    int Frequency() const { return Frequency_; }
    int Channels() const { return Channels_; }
    /// Sample frames (one sample per channel each).
    std::int64_t Frames() const { return Frames_; }
    /// Seconds.
    float Length() const { return float(double(Frames_) / double(Frequency_)); }
    double LengthPrecise() const { return double(Frames_) / double(Frequency_); }
    bool HasData() const { return !Samples_.empty(); }
    const std::vector<std::int16_t>& Samples() const { return Samples_; }

private:
    AudioClip() = default;
    static bool Check(int frequency, int channels, std::int64_t frames, std::string* error);
    std::string Name_;
    int Frequency_ = 44100;
    int Channels_ = 1;
    std::int64_t Frames_ = 0;
    std::vector<std::int16_t> Samples_;
};

} // namespace wh
