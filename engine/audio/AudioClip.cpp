/*
 * Builds sound clips, with or without samples, and refuses values outside the limits. Both
 * factories pass through Check before they create anything, so every clip they return has at least
 * one channel and a sample rate above zero, and the length getters never divide by zero.
 */
#include "engine/audio/AudioClip.h"

namespace wh {

bool AudioClip::Check(int frequency, int channels, std::int64_t frames, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (frequency < 1 || frequency > MaxFrequency)
        return fail("sample rate " + std::to_string(frequency) + " is outside 1.." +
                    std::to_string(MaxFrequency));
    if (channels < 1 || channels > MaxChannels)
        return fail("channel count " + std::to_string(channels) + " is outside 1.." +
                    std::to_string(MaxChannels));
    // Zero frames are allowed and give a clip of length 0. The limit counts frames, not time:
    // 172800000 frames last one hour at 48 kHz but two hours at 24 kHz.
    if (frames < 0 || frames > MaxFrames)
        return fail("length of " + std::to_string(frames) + " frames is outside 0.." +
                    std::to_string(MaxFrames));
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, int frequency, int channels,
                                              std::vector<std::int16_t> samples, std::string* error) {
    // The channel test guards the modulo against zero; Check reports the bad count afterwards.
    // With 2 channels, 7 samples are refused and 8 make 4 frames.
    if (channels >= 1 && samples.size() % std::size_t(channels) != 0) {
        if (error) *error = "sample count is not a multiple of the channel count";
        return nullptr;
    }
    const std::int64_t frames = channels >= 1 ? std::int64_t(samples.size() / std::size_t(channels)) : 0;
    if (!Check(frequency, channels, frames, error)) return nullptr;
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->Name_ = std::move(name);
    c->Frequency_ = frequency;
    c->Channels_ = channels;
    c->Frames_ = frames;
    c->Samples_ = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromMetadata(std::string name, int frequency, int channels,
                                                   std::int64_t frames, std::string* error) {
    if (!Check(frequency, channels, frames, error)) return nullptr;
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->Name_ = std::move(name);
    c->Frequency_ = frequency;
    c->Channels_ = channels;
    c->Frames_ = frames;
    return c;
}

} // namespace wh
