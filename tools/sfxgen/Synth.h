#pragma once
// A tiny additive synthesiser for the game's generated sounds: a mono float
// buffer at a fixed sample rate that voices are mixed into. Voices are
// oscillators (sine, square, saw, triangle) or noise, shaped by an
// attack/decay/sustain/release envelope, with an optional pitch glide and a
// one-pole low-pass for noise. Everything is deterministic: the noise comes
// from a seeded xorshift generator, never from the clock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wh::sfx {

enum class Wave : std::uint8_t { Sine, Square, Saw, Triangle, Noise };

/// Amplitude over a voice's life. Times in seconds, levels 0..1.
struct Envelope {
    float Attack = 0.005f; ///< seconds from 0 to full level, >= 0
    float Decay = 0.05f;   ///< seconds from full to Sustain, >= 0
    float Sustain = 0.7f;  ///< level held until the release starts, 0..1
    float Release = 0.05f; ///< seconds from the held level to 0 at the voice's end, >= 0

    /// Level at `t` seconds into a voice lasting `length` seconds (the
    /// release is inside the length, so the voice is silent at its end).
    float At(float t, float length) const;
};

/// One sound event mixed into the buffer.
struct Voice {
    float Start = 0.0f;     ///< seconds into the buffer, >= 0
    float Length = 0.1f;    ///< seconds, > 0
    float Frequency = 440;  ///< Hz at the start (ignored for noise)
    float EndFrequency = 0; ///< Hz at the end; 0 keeps Frequency (an exponential glide otherwise)
    float Amplitude = 0.5f; ///< peak before the mix gain, 0..1
    Wave Shape = Wave::Sine;
    Envelope Env;
    float LowPass = 0.0f; ///< noise only: one-pole cut-off in Hz, 0 = unfiltered
    float Vibrato = 0.0f; ///< depth in semitones of a 5 Hz vibrato, 0 = none
};

class Synth {
public:
    static constexpr int DefaultRate = 22050;  ///< samples per second of every generated clip
    static constexpr float MaxSeconds = 60.0f; ///< the longest buffer a recipe may ask for

    /// A silent buffer of `seconds` (clamped to 0..MaxSeconds); `seed` feeds the noise.
    Synth(float seconds, std::uint32_t seed, int rate = DefaultRate);

    int Rate() const { return Rate_; }
    float Seconds() const { return float(Buffer_.size()) / float(Rate_); }
    std::size_t Frames() const { return Buffer_.size(); }
    const std::vector<float>& Buffer() const { return Buffer_; }

    /// Mixes a voice in; the part past the buffer's end is dropped, or with
    /// `wrap` folded back to its start (for music loops whose notes ring
    /// across the loop point).
    void Add(const Voice& v, bool wrap = false);
    /// A note by MIDI number (69 = A4 = 440 Hz).
    void Note(float start, float length, int midi, float amp, Wave shape, const Envelope& env,
              bool wrap = false);
    static float MidiToHz(float midi);

    /// The buffer as 16-bit PCM: scaled so the loudest sample reaches `peak`
    /// (0..1) of full scale; a silent buffer stays silent.
    std::vector<std::int16_t> ToPcm(float peak = 0.8f) const;
    /// The buffer as a clip named `name`.
    std::shared_ptr<AudioClip> ToClip(const std::string& name, float peak = 0.8f) const;

private:
    float NextNoise(); ///< uniform in [-1, 1]

    int Rate_;
    std::uint32_t State_;
    std::vector<float> Buffer_;
};

} // namespace wh::sfx
