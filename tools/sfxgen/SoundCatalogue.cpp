/*
 * Turns sound names into synthesised clips. Each recipe function fills a Synth with notes, glides
 * and noise bursts and returns it, and one table ties these functions to their names and kinds.
 * Entries and Find read only the descriptions, while Build runs the matching recipe and converts
 * the result to a clip. Times are in seconds. Amplitudes matter only relative to the other voices
 * of the same recipe, because the finished mix is scaled to a peak chosen by kind. Each recipe
 * passes its own fixed seed, which keeps its noise repeatable.
 */
#include "tools/sfxgen/SoundCatalogue.h"

#include <array>

#include "tools/sfxgen/Synth.h"

namespace wh::sfx {

namespace {

// Envelopes shared by the recipes.
constexpr Envelope kPluck{0.002f, 0.08f, 0.25f, 0.08f};
// The sustain is zero, so a voice with this envelope is silent 21 ms after it starts (1 ms attack,
// 20 ms decay), however long the voice is.
constexpr Envelope kClick{0.001f, 0.02f, 0.0f, 0.01f};
constexpr Envelope kBell{0.002f, 0.25f, 0.15f, 0.2f};
// The slow 80 ms attack makes a voice swell in without an audible strike.
constexpr Envelope kPad{0.08f, 0.2f, 0.7f, 0.25f};
constexpr Envelope kBrass{0.02f, 0.1f, 0.8f, 0.1f};
// Drops to a tenth of its level after 61 ms, so a long voice keeps a faint tail after the blow.
constexpr Envelope kHit{0.001f, 0.06f, 0.1f, 0.05f};

// The frequency fields keep their defaults, since the noise shape does not read the phase. lowPass
// is a cutoff in Hz: lower values sound duller.
Voice Noise(float start, float length, float amp, float lowPass, const Envelope& env) {
    Voice v;
    v.Start = start;
    v.Length = length;
    v.Amplitude = amp;
    v.Shape = Wave::Noise;
    v.LowPass = lowPass;
    v.Env = env;
    return v;
}

// Slides from one pitch to the other, both in Hz, over the whole length. Equal values give a
// steady tone. `from` must not be zero, because the sweep is computed from the ratio of the two.
Voice Glide(float start, float length, float from, float to, float amp, Wave shape, const Envelope& env) {
    Voice v;
    v.Start = start;
    v.Length = length;
    v.Frequency = from;
    v.EndFrequency = to;
    v.Amplitude = amp;
    v.Shape = shape;
    v.Env = env;
    return v;
}

// ---------------------------------------------------------------- effects

Synth Button() { // a short, bright tick
    Synth s(0.09f, 11);
    // The envelope is silent after 21 of the 60 ms, so only the first part of the slide is heard,
    // from 2200 down to about 1880 Hz.
    s.Add(Glide(0.0f, 0.06f, 2200, 1400, 0.7f, Wave::Sine, kClick));
    s.Add(Noise(0.0f, 0.015f, 0.25f, 6000, kClick));
    return s;
}

Synth Enter() { // two rising notes: a door opens
    Synth s(0.5f, 12);
    s.Note(0.0f, 0.22f, 72, 0.5f, Wave::Triangle, kPluck);
    s.Note(0.12f, 0.36f, 79, 0.5f, Wave::Triangle, kPluck);
    // An octave above the first note, quieter and with a slower decay, so it rings on over the
    // second.
    s.Note(0.12f, 0.36f, 84, 0.2f, Wave::Sine, kBell);
    return s;
}

Synth Get() { // a quick pick-up blip
    Synth s(0.35f, 13);
    s.Note(0.0f, 0.09f, 83, 0.45f, Wave::Square, kPluck);
    // Starts 10 ms before the first note ends, so the two join without a gap.
    s.Note(0.08f, 0.25f, 88, 0.45f, Wave::Square, kPluck);
    return s;
}

Synth Gold() { // two metallic clinks of coins
    Synth s(0.55f, 14);
    // Each clink stacks tones at about 1, 1.5 and 2 times 2637 Hz. The higher ones are quieter and
    // shorter, so the sound mellows as it fades. The second clink ends at 0.51 s, inside the 0.55
    // s buffer.
    for (float t : {0.0f, 0.11f}) {
        s.Add(Glide(t, 0.4f, 2637, 2637, 0.5f, Wave::Sine, kBell));
        s.Add(Glide(t, 0.3f, 3951, 3951, 0.3f, Wave::Sine, kBell));
        s.Add(Glide(t, 0.2f, 5274, 5274, 0.15f, Wave::Sine, kBell));
        s.Add(Noise(t, 0.02f, 0.2f, 8000, kClick));
    }
    return s;
}

Synth Bag() { // a soft cloth rustle with a thud
    Synth s(0.3f, 15);
    // The 1800 Hz cutoff takes the hiss out of the noise, which leaves the dull sound of cloth.
    s.Add(Noise(0.0f, 0.25f, 0.6f, 1800, Envelope{0.02f, 0.08f, 0.4f, 0.1f}));
    s.Add(Glide(0.0f, 0.12f, 160, 90, 0.5f, Wave::Sine, kHit));
    return s;
}

Synth LevelUp() { // a rising major arpeggio ending on a held chord
    Synth s(1.1f, 16);
    const std::array<int, 4> notes{72, 76, 79, 84};
    // Notes start 0.09 s apart and last 0.2 s, so they overlap. The chord comes in at 0.36 s,
    // exactly where a fifth step would fall.
    for (std::size_t i = 0; i < notes.size(); ++i)
        s.Note(0.09f * float(i), 0.2f, notes[i], 0.4f, Wave::Square, kPluck);
    for (int n : {72, 76, 79, 84})
        s.Note(0.36f, 0.7f, n, 0.18f, Wave::Triangle, kBell);
    return s;
}

Synth Win() { // a short fanfare
    Synth s(1.8f, 17);
    const std::array<std::pair<float, int>, 4> lead{{{0.0f, 67}, {0.15f, 72}, {0.3f, 76}, {0.45f, 79}}};
    // Notes of 0.14 s every 0.15 s leave short gaps that keep the fanfare crisp. The last one ends
    // at 0.59 s, just before the chord at 0.62 s.
    for (auto [t, n] : lead)
        s.Note(t, 0.14f, n, 0.4f, Wave::Saw, kBrass);
    for (int n : {72, 76, 79, 84})
        s.Note(0.62f, 1.1f, n, 0.22f, Wave::Saw, Envelope{0.02f, 0.2f, 0.6f, 0.5f});
    s.Add(Noise(0.62f, 0.5f, 0.15f, 5000, kHit));
    return s;
}

Synth Fail() { // a falling minor phrase
    Synth s(1.7f, 18);
    const std::array<std::pair<float, int>, 3> lead{{{0.0f, 69}, {0.28f, 65}, {0.56f, 62}}};
    for (auto [t, n] : lead)
        s.Note(t, 0.3f, n, 0.4f, Wave::Triangle, kBrass);
    // Sags by two semitones, from 220 to 196 Hz, which Note cannot do as it holds a single pitch.
    // The sine below stays on 45, an octave under the starting note.
    s.Add(Glide(0.84f, 0.8f, Synth::MidiToHz(57), Synth::MidiToHz(55), 0.4f, Wave::Saw,
                Envelope{0.02f, 0.3f, 0.5f, 0.4f}));
    s.Note(0.84f, 0.8f, 45, 0.3f, Wave::Sine, kPad);
    return s;
}

Synth Hit() { // a blow landing
    Synth s(0.25f, 19);
    s.Add(Noise(0.0f, 0.12f, 0.7f, 3000, kHit));
    // The falling sine gives the blow its weight, while the noise above supplies the contact.
    s.Add(Glide(0.0f, 0.18f, 180, 60, 0.8f, Wave::Sine, kHit));
    return s;
}

Synth Swing() { // a weapon cutting the air
    Synth s(0.3f, 20);
    // The 80 ms attack lets the air noise swell and pass; with the 1 ms attack of kHit it would
    // sound like an impact.
    Voice v = Noise(0.0f, 0.26f, 0.7f, 2500, Envelope{0.08f, 0.1f, 0.5f, 0.08f});
    s.Add(v);
    s.Add(Glide(0.02f, 0.22f, 500, 260, 0.12f, Wave::Sine, Envelope{0.08f, 0.05f, 0.6f, 0.08f}));
    return s;
}

Synth Shoot() { // a bowstring twang
    Synth s(0.3f, 21);
    s.Add(Glide(0.0f, 0.25f, 330, 220, 0.5f, Wave::Triangle, kPluck));
    s.Add(Noise(0.0f, 0.05f, 0.3f, 5000, kClick));
    return s;
}

Synth HeavyHit() { // a big weapon landing: lower and longer than a plain hit
    Synth s(0.4f, 22);
    s.Add(Noise(0.0f, 0.18f, 0.8f, 1800, kHit));
    // Falls to a third of its starting pitch as in Hit, but from 120 Hz instead of 180 and over a
    // longer time.
    s.Add(Glide(0.0f, 0.3f, 120, 40, 0.9f, Wave::Sine, kHit));
    return s;
}

Synth Bow() { // a heavier bow drawn and loosed
    Synth s(0.35f, 23);
    s.Add(Glide(0.0f, 0.3f, 260, 170, 0.5f, Wave::Triangle, kPluck));
    // Comes 20 ms after the string starts, where Shoot has its click at once.
    s.Add(Noise(0.02f, 0.08f, 0.25f, 4000, kClick));
    return s;
}

Synth ArrowHit() { // an arrow thudding home
    Synth s(0.2f, 24);
    s.Add(Noise(0.0f, 0.06f, 0.6f, 3500, kClick));
    s.Add(Glide(0.0f, 0.12f, 240, 120, 0.5f, Wave::Sine, kHit));
    return s;
}

Synth Rally() { // a short war cry of the chief
    Synth s(0.7f, 25);
    s.Add(Glide(0.0f, 0.5f, Synth::MidiToHz(50), Synth::MidiToHz(55), 0.4f, Wave::Saw, kBrass));
    s.Add(Noise(0.0f, 0.4f, 0.12f, 1200, Envelope{0.05f, 0.1f, 0.6f, 0.2f}));
    return s;
}

Synth Skill() { // a hero's special move
    Synth s(0.6f, 26);
    // The pitch triples along an exponential curve, so halfway through it is near 520 Hz, not 600.
    s.Add(Glide(0.0f, 0.45f, 300, 900, 0.3f, Wave::Saw, Envelope{0.02f, 0.1f, 0.5f, 0.2f}));
    s.Add(Noise(0.1f, 0.3f, 0.3f, 5000, kHit));
    return s;
}

// ------------------------------------------------------- group-skill casts
// One cast sound per active group skill; the skill rows' Sound column names them.

Synth SkillHeal() { // a horn call rising into a soft chord
    Synth s(1.0f, 31);
    s.Add(Glide(0.0f, 0.35f, Synth::MidiToHz(62), Synth::MidiToHz(67), 0.4f, Wave::Saw, kBrass));
    // The chord enters at 0.3 s while the horn, which ends at 0.35 s, is arriving at 67, the
    // chord's lowest note, so the two melt together.
    for (int n : {67, 71, 74})
        s.Note(0.3f, 0.65f, n, 0.18f, Wave::Sine, kBell);
    return s;
}

Synth SkillArrowRain() { // a volley of strings and whistling arrows
    Synth s(0.9f, 32);
    for (int i = 0; i < 6; ++i) {
        const float t = 0.06f * float(i);
        // Each string starts 12 Hz below the one before, from 340 down to 280 Hz, so the six shots
        // do not sound like one repeated sample.
        s.Add(Glide(t, 0.2f, 340.0f - 12.0f * float(i), 220, 0.25f, Wave::Triangle, kPluck));
        // The whistle follows its string by 0.1 s. The last one ends at 0.75 s, inside the 0.9 s
        // buffer.
        s.Add(Noise(t + 0.1f, 0.35f, 0.18f, 7000, Envelope{0.05f, 0.1f, 0.5f, 0.15f}));
    }
    return s;
}

Synth SkillQuagmire() { // a slow, low bubbling
    Synth s(1.0f, 33);
    for (int i = 0; i < 5; ++i)
        s.Add(Glide(0.15f * float(i), 0.18f, 90, 160, 0.4f, Wave::Sine, kHit));
    s.Add(Noise(0.0f, 0.9f, 0.35f, 400, kPad));
    return s;
}

Synth SkillDrums() { // three war-drum beats
    Synth s(0.9f, 34);
    for (float t : {0.0f, 0.25f, 0.5f}) {
        s.Add(Glide(t, 0.25f, 110, 50, 0.9f, Wave::Sine, kHit));
        s.Add(Noise(t, 0.08f, 0.3f, 1500, kHit));
    }
    return s;
}

Synth SkillShield() { // a bright shimmer
    Synth s(0.9f, 35);
    // All four notes start together and swell for 0.1 s, which gives a shimmer instead of a struck
    // chord.
    for (int n : {79, 83, 86, 91})
        s.Note(0.0f, 0.8f, n, 0.15f, Wave::Sine, Envelope{0.1f, 0.2f, 0.5f, 0.3f});
    s.Add(Noise(0.0f, 0.6f, 0.08f, 9000, kPad));
    return s;
}

Synth SkillThunder() { // a crack and a rolling rumble
    Synth s(1.2f, 36);
    s.Add(Noise(0.0f, 0.08f, 0.9f, 9000, kClick));
    // Starts after the crack has died away at 21 ms. The 0.6 s release covers more than half of
    // its length, so the thunder rolls off slowly.
    s.Add(Noise(0.05f, 1.1f, 0.7f, 600, Envelope{0.02f, 0.3f, 0.4f, 0.6f}));
    s.Add(Glide(0.05f, 0.6f, 70, 35, 0.5f, Wave::Sine, kHit));
    return s;
}

Synth SkillHellfire() { // a roaring burst of flame
    Synth s(1.0f, 37);
    s.Add(Noise(0.0f, 0.95f, 0.8f, 2200, Envelope{0.05f, 0.2f, 0.6f, 0.4f}));
    s.Add(Glide(0.0f, 0.7f, 60, 120, 0.4f, Wave::Saw, kPad));
    return s;
}

Synth SkillSummon() { // a low, eerie chord swelling up
    Synth s(1.2f, 38);
    // The notes lie three semitones apart, a diminished chord, which supplies the unease; the 0.4
    // s attack supplies the swell.
    for (int n : {45, 48, 51})
        s.Note(0.0f, 1.15f, n, 0.22f, Wave::Saw, Envelope{0.4f, 0.2f, 0.7f, 0.4f});
    s.Add(Glide(0.2f, 0.9f, 880, 440, 0.08f, Wave::Sine, kPad));
    return s;
}

// ---------------------------------------------------------------- music

struct Bar {
    std::array<int, 3> Chord; ///< MIDI notes
    int Bass;                 ///< MIDI note
};

Synth HomeMusic() { // calm, major, 100 bpm, eight bars
    constexpr float beat = 0.6f;
    // Two bars for each chord: C, A minor, F and G. Each bass note is the chord's lowest note an
    // octave down.
    constexpr std::array<Bar, 8> bars{{{{60, 64, 67}, 48},
                                       {{60, 64, 67}, 48},
                                       {{57, 60, 64}, 45},
                                       {{57, 60, 64}, 45},
                                       {{53, 57, 60}, 41},
                                       {{53, 57, 60}, 41},
                                       {{55, 59, 62}, 43},
                                       {{55, 59, 62}, 43}}};
    // One melody note per beat (0 = rest), pentatonic over the chords.
    constexpr std::array<int, 32> melody{76, 0, 74, 72, 79, 0, 76, 0,  72, 0, 69, 72, 76, 0, 74, 0,
                                         77, 0, 76, 72, 74, 0, 72, 69, 71, 0, 74, 79, 74, 0, 0,  0};
    // Eight bars of four beats fill the buffer exactly, 32 x 0.6 = 19.2 s. Changing the number of
    // bars means changing this length and the melody table too, or the loop point leaves the beat.
    Synth s(beat * 32, 101);
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const float bar = float(b) * 4 * beat;
        s.Note(bar, 2 * beat, bars[b].Bass, 0.35f, Wave::Sine, kPad, true);
        // The second half of the bar moves the bass up seven semitones, a fifth, and plays it
        // softer: 48 is followed by 55.
        s.Note(bar + 2 * beat, 2 * beat, bars[b].Bass + 7, 0.25f, Wave::Sine, kPad, true);
        // Eight steps over three chord notes give 60 64 67 60 64 67 60 64 for the first bar. Notes
        // last 0.54 s but start 0.3 s apart, so they overlap; the final one runs 0.24 s past the
        // end and is folded onto the start.
        for (int e = 0; e < 8; ++e) // eighth-note arpeggio
            s.Note(bar + float(e) * beat / 2, beat * 0.9f, bars[b].Chord[std::size_t(e % 3)], 0.12f,
                   Wave::Triangle, kPluck, true);
    }
    for (std::size_t i = 0; i < melody.size(); ++i)
        if (melody[i]) s.Note(float(i) * beat, beat * 0.95f, melody[i], 0.22f, Wave::Sine, kBell, true);
    return s;
}

Synth BattleMusic() { // driving, minor, 140 bpm, eight bars with drums
    constexpr float beat = 60.0f / 140.0f;
    // The last bar has 56 where the sixth has 55, making E major out of E minor. That chord pulls
    // back to the A minor of the first bar when the loop restarts, and the lead's 68 in the last
    // bar is the same note an octave higher.
    constexpr std::array<Bar, 8> bars{{{{57, 60, 64}, 45},
                                       {{57, 60, 64}, 45},
                                       {{53, 57, 60}, 41},
                                       {{55, 59, 62}, 43},
                                       {{57, 60, 64}, 45},
                                       {{52, 55, 59}, 40},
                                       {{53, 57, 60}, 41},
                                       {{52, 56, 59}, 40}}};
    constexpr std::array<int, 32> lead{69, 72, 76, 72, 69, 0, 67, 69, 65, 69, 72, 0, 67, 71, 74, 0,
                                       69, 72, 76, 79, 76, 0, 74, 71, 72, 0,  69, 0, 68, 71, 76, 0};
    Synth s(beat * 32, 202);
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const float bar = float(b) * 4 * beat;
        for (int e = 0; e < 8; ++e) { // eighth-note bass
            const float t = bar + float(e) * beat / 2;
            // Plays an octave below the table and jumps up to the written note on every fourth
            // eighth: a bass of 45 gives 33 33 33 45, twice per bar.
            s.Note(t, beat * 0.45f, bars[b].Bass - 12 + (e % 4 == 3 ? 12 : 0), 0.3f, Wave::Square, kPluck,
                   true);
            // hats on every eighth, accented off-beats
            s.Add(Noise(t, 0.04f, e % 2 ? 0.12f : 0.07f, 9000, kClick), true);
        }
        // Kick on the first and third beats, snare on the second and fourth. The snare is a noise
        // burst with a short falling tone as its body.
        for (int q = 0; q < 4; ++q) {
            const float t = bar + float(q) * beat;
            if (q % 2 == 0)
                s.Add(Glide(t, 0.18f, 130, 45, 0.9f, Wave::Sine, kHit), true); // kick
            else {                                                             // snare
                s.Add(Noise(t, 0.16f, 0.45f, 4500, kHit), true);
                s.Add(Glide(t, 0.08f, 220, 160, 0.25f, Wave::Triangle, kHit), true);
            }
        }
        for (int n : bars[b].Chord) // stab on the first beat
            s.Note(bar, beat * 0.9f, n, 0.08f, Wave::Saw, kBrass, true);
    }
    for (std::size_t i = 0; i < lead.size(); ++i)
        if (lead[i]) s.Note(float(i) * beat, beat * 0.9f, lead[i], 0.16f, Wave::Square, kBrass, true);
    return s;
}

// Keeping the listing and its function in one row means a name cannot be listed without a way to
// make it.
struct Recipe {
    SoundEntry Entry;
    Synth (*Make)();
};

// A new sound needs its function above and one row here. Names must be unique, because Find and
// Build both stop at the first match.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> list{
        {{"button", SoundKind::Effect, "button press"}, Button},
        {{"enter", SoundKind::Effect, "entering the game"}, Enter},
        {{"get", SoundKind::Effect, "picking up a reward"}, Get},
        {{"gold", SoundKind::Effect, "gold and gems gained"}, Gold},
        {{"bag", SoundKind::Effect, "items into the bag"}, Bag},
        {{"levelup", SoundKind::Effect, "level or rank gained"}, LevelUp},
        {{"win", SoundKind::Effect, "battle won"}, Win},
        {{"fail", SoundKind::Effect, "battle lost"}, Fail},
        {{"hit", SoundKind::Effect, "an attack landing"}, Hit},
        {{"swing", SoundKind::Effect, "a melee attack swung"}, Swing},
        {{"shoot", SoundKind::Effect, "an arrow loosed"}, Shoot},
        {{"heavy_hit", SoundKind::Effect, "a heavy attack landing"}, HeavyHit},
        {{"bow", SoundKind::Effect, "a heavy bow loosed"}, Bow},
        {{"arrow_hit", SoundKind::Effect, "an arrow landing"}, ArrowHit},
        {{"rally", SoundKind::Effect, "a chief's war cry"}, Rally},
        {{"skill", SoundKind::Effect, "a hero's special move"}, Skill},
        {{"skill_heal", SoundKind::Effect, "Healing Horn cast"}, SkillHeal},
        {{"skill_arrowrain", SoundKind::Effect, "Arrow Rain cast"}, SkillArrowRain},
        {{"skill_quagmire", SoundKind::Effect, "Quagmire cast"}, SkillQuagmire},
        {{"skill_drums", SoundKind::Effect, "War Drums cast"}, SkillDrums},
        {{"skill_shield", SoundKind::Effect, "Holy Shield cast"}, SkillShield},
        {{"skill_thunder", SoundKind::Effect, "Thunderbolt cast"}, SkillThunder},
        {{"skill_hellfire", SoundKind::Effect, "Hellfire cast"}, SkillHellfire},
        {{"skill_summon", SoundKind::Effect, "Undead Host cast"}, SkillSummon},
        {{"bgm_home", SoundKind::Music, "home screen music loop"}, HomeMusic},
        {{"bgm_battle", SoundKind::Music, "battle music loop"}, BattleMusic},
    };
    return list;
}

} // namespace

// Copied once from the recipes, in the same order. The vector is not changed afterwards, so the
// references and the pointers that Find returns stay valid while the program runs.
const std::vector<SoundEntry>& SoundCatalogue::Entries() {
    static const std::vector<SoundEntry> entries = [] {
        std::vector<SoundEntry> out;
        for (const Recipe& r : Recipes())
            out.push_back(r.Entry);
        return out;
    }();
    return entries;
}

const SoundEntry* SoundCatalogue::Find(const std::string& name) {
    for (const SoundEntry& e : Entries())
        if (name == e.Name) return &e;
    return nullptr;
}

// Synthesises afresh on each call and caches nothing, so a caller should keep the clip it gets.
// Music is scaled to a lower peak, 0.7 against 0.85, which leaves the effects room to stand out
// above it.
std::shared_ptr<AudioClip> SoundCatalogue::Build(const std::string& name) {
    for (const Recipe& r : Recipes())
        if (name == r.Entry.Name)
            return r.Make().ToClip(name, r.Entry.Kind == SoundKind::Music ? 0.7f : 0.85f);
    return nullptr;
}

} // namespace wh::sfx
