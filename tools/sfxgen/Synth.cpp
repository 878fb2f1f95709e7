/*
 * Mixes voices into one mono buffer of float samples and converts it to 16-bit sound. The
 * constructor fixes the buffer's length, Add sums voices into it, with Note as a shortcut for MIDI
 * pitches, and ToPcm and ToClip read it without changing it. The noise generator's state runs on
 * from one voice to the next, so adding noise voices in a different order gives different samples.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace wh::sfx {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

// A zero Attack or Decay skips its own branch, so neither division meets a zero.
float Envelope::At(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    float level;
    if (t < Attack)
        level = t / Attack;
    else if (t < Attack + Decay)
        level = 1.0f - (1.0f - Sustain) * ((t - Attack) / Decay);
    else
        level = Sustain;
    // The release ends exactly at the voice's end; a voice shorter than its
    // envelope releases from wherever it is.
    const float releaseStart = std::max(0.0f, length - Release);
    // With length 0.22 and Release 0.08 the fade starts at 0.14, and at 0.18 the level is halved.
    if (Release > 0.0f && t > releaseStart) level *= (length - t) / (length - releaseStart);
    return std::clamp(level, 0.0f, 1.0f);
}

// A zero seed is replaced because the shift-and-xor generator would stay at zero for good.
Synth::Synth(float seconds, std::uint32_t seed, int rate)
    : Rate_(rate > 0 ? rate : DefaultRate), State_(seed ? seed : 0x9E3779B9u) {
    const float s = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, MaxSeconds);
    Buffer_.assign(std::size_t(std::lround(double(s) * Rate_)), 0.0f);
}

float Synth::NextNoise() {
    State_ ^= State_ << 13;
    State_ ^= State_ >> 17;
    State_ ^= State_ << 5;
    return float(double(State_) / 2147483647.5 - 1.0);
}

float Synth::MidiToHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

void Synth::Add(const Voice& v, bool wrap) {
    // The negated comparisons also turn away NaN, which a plain `<= 0` test would let through.
    if (Buffer_.empty() || !(v.Length > 0.0f) || !(v.Start >= 0.0f)) return;
    const std::size_t total = Buffer_.size();
    const auto first = std::size_t(std::lround(double(v.Start) * Rate_));
    const auto count = std::size_t(std::lround(double(v.Length) * Rate_));
    const double f0 = v.Frequency, f1 = v.EndFrequency > 0.0f ? v.EndFrequency : v.Frequency;
    const double lpAlpha =
        v.LowPass > 0.0f ? 1.0 - std::exp(-kTwoPi * double(v.LowPass) / double(Rate_)) : 1.0;
    double phase = 0.0; // cycles
    double filtered = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= total) {
            if (!wrap) break;
            // Folds the part past the end onto the start, which is what makes music loop without a
            // seam.
            at %= total;
        }
        const float t = float(double(i) / Rate_);
        const double u = count > 1 ? double(i) / double(count - 1) : 0.0;
        // Equal times cover equal musical intervals: 880 to 440 Hz passes about 622 Hz halfway.
        double freq = f0 * std::pow(f1 / f0, u);
        if (v.Vibrato > 0.0f) freq *= std::pow(2.0, v.Vibrato * std::sin(kTwoPi * 5.0 * t) / 12.0);
        double s = 0.0;
        const double frac = phase - std::floor(phase);
        switch (v.Shape) {
        case Wave::Sine:
            s = std::sin(kTwoPi * frac);
            break;
        case Wave::Square:
            s = frac < 0.5 ? 0.6 : -0.6;
            break; // squares are loud: kept at 0.6
        case Wave::Saw:
            s = 0.7 * (2.0 * frac - 1.0);
            break;
        case Wave::Triangle:
            s = frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac;
            break;
        case Wave::Noise:
            filtered += lpAlpha * (double(NextNoise()) - filtered);
            s = filtered;
            break;
        }
        // Adding up the phase step by step keeps the wave unbroken while the pitch moves.
        phase += freq / Rate_;
        Buffer_[at] += float(s * double(v.Amplitude) * double(v.Env.At(t, v.Length)));
    }
}

void Synth::Note(float start, float length, int midi, float amp, Wave shape, const Envelope& env, bool wrap) {
    Voice v;
    v.Start = start;
    v.Length = length;
    v.Frequency = MidiToHz(float(midi));
    v.Amplitude = amp;
    v.Shape = shape;
    v.Env = env;
    Add(v, wrap);
}

std::vector<std::int16_t> Synth::ToPcm(float peak) const {
    float loudest = 0.0f;
    for (float s : Buffer_)
        loudest = std::max(loudest, std::fabs(s));
    // Scales the loudest sample to the peak: 1.6 with a peak of 0.8 gives a gain of 0.5. A silent
    // buffer gets zero instead of a division by zero.
    const float gain = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) / loudest : 0.0f;
    std::vector<std::int16_t> out(Buffer_.size());
    for (std::size_t i = 0; i < Buffer_.size(); ++i) {
        const float v = std::clamp(Buffer_[i] * gain, -1.0f, 1.0f);
        out[i] = std::int16_t(std::lround(double(v) * 32767.0));
    }
    return out;
}

std::shared_ptr<AudioClip> Synth::ToClip(const std::string& name, float peak) const {
    return AudioClip::FromPcm(name, Rate_, 1, ToPcm(peak));
}

} // namespace wh::sfx
