// The background music: a calm piece of 32 bars in C major at 100 beats a minute, with soft pads, a
// plucked bass, an electric-piano arpeggio, a flute-like melody, a bell and a shaker. Every note is
// written into one loop-long buffer at its position modulo the loop, so notes that ring past the end
// sound at the start, and the track loops with no gap or jump.
#include "data_files.h"
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr long BeatSamples = 26460; // 100 beats a minute: a whole number of samples per beat and per eighth
constexpr int BeatsPerBar = 4;
constexpr int Bars = 32;
constexpr long LoopSamples = BeatSamples * BeatsPerBar * Bars; // 76.8 seconds
constexpr int SectionBeats = 32;                                // 8 bars

struct Chord
{
    float beat;   // start, in beats from the start of its section
    float length; // beats
    int bass;     // MIDI note of the bass root
    int tones[4]; // MIDI notes of the voicing, low to high
};

struct Note
{
    float beat;   // start, in beats from the start of its section
    float length; // beats
    int pitch;    // MIDI note
};

// The home progression: Cmaj7 | Am7 | Fmaj7 | G6 | Cmaj7 | Em7 | Fmaj7 | Dm7 G7.
const Chord HomeChords[] = {
    {0, 4, 36, {60, 64, 67, 71}},  {4, 4, 45, {57, 60, 64, 67}},  {8, 4, 41, {53, 57, 60, 64}},
    {12, 4, 43, {55, 59, 62, 64}}, {16, 4, 36, {60, 64, 67, 71}}, {20, 4, 40, {52, 55, 59, 62}},
    {24, 4, 41, {53, 57, 60, 64}}, {28, 2, 38, {53, 57, 60, 62}}, {30, 2, 43, {53, 55, 59, 62}},
};

// The bridge: Fmaj7 | G | Em7 | Am7 | Dm7 | G | Cmaj7 | Gsus4 G7.
const Chord BridgeChords[] = {
    {0, 4, 41, {53, 57, 60, 64}},  {4, 4, 43, {55, 59, 62, 67}},  {8, 4, 40, {52, 55, 59, 62}},
    {12, 4, 45, {57, 60, 64, 67}}, {16, 4, 38, {53, 57, 60, 62}}, {20, 4, 43, {55, 59, 62, 67}},
    {24, 4, 36, {60, 64, 67, 71}}, {28, 2, 43, {55, 60, 62, 67}}, {30, 2, 43, {53, 55, 59, 62}},
};

const Note HomeTune[] = {
    {0, 1, 67},    {1, 1, 72},  {2, 1.5f, 76},  {3.5f, 0.5f, 74}, {4, 2, 72},  {6, 2, 69},
    {8, 1, 69},    {9, 1, 72},  {10, 1.5f, 77}, {11.5f, 0.5f, 76}, {12, 3, 74}, {16, 1, 76},
    {17, 1, 79},   {18, 1, 76}, {19, 1, 74},    {20, 2, 71},      {22, 1, 67}, {23, 1, 71},
    {24, 1, 72},   {25, 1, 69}, {26, 1, 72},    {27, 1, 77},      {28, 2, 76}, {30, 1.5f, 74},
};

const Note BridgeTune[] = {
    {0, 1, 72},       {1, 1, 77},    {2, 2, 81},   {4, 1.5f, 79},  {5.5f, 0.5f, 77}, {6, 1, 76},
    {7, 1, 74},       {8, 2, 76},    {10, 2, 71},  {12, 1, 72},    {13, 1, 76},      {14, 1.5f, 79},
    {15.5f, 0.5f, 76}, {16, 1.5f, 77}, {17.5f, 0.5f, 76}, {18, 1, 74}, {19, 1, 72},   {20, 2, 71},
    {22, 2, 74},      {24, 1, 76},   {25, 1, 74},  {26, 2, 72},    {28, 3, 74},
};

// The order of the sections: what each plays over which progression.
struct Section
{
    const Chord* chords;
    int chordCount;
    const Note* tune; // nullptr: no tune
    int tuneCount;
    bool tuneOnBell;  // the tune an octave up on the bell instead of the flute
    bool shaker;
};

// Stereo loop buffer into which every voice adds; positions wrap around the loop.
struct LoopMix
{
    std::vector<float> left, right;
    std::vector<float> echoSend; // mono send to the echo
};

void Add(LoopMix& mix, long position, float left, float right, float send)
{
    size_t i = static_cast<size_t>(((position % LoopSamples) + LoopSamples) % LoopSamples);
    mix.left[i] += left;
    mix.right[i] += right;
    mix.echoSend[i] += send;
}

long BeatToSample(float beat)
{
    return std::lround(static_cast<double>(beat) * BeatSamples);
}

// Small, fixed variations of loudness so that repeated notes do not sound mechanical.
float Humanise(Noise& noise)
{
    return 1.0f + 0.08f * noise.Next();
}

// Pad: a few soft partials per tone, slightly detuned between the ears, swelling in and dying slowly.
void Pad(LoopMix& mix, long start, long length, int note, float gain)
{
    const double attack = 0.5, release = 1.2;
    double frequency = NoteFrequency(note);
    double held = SampleTime(length);
    long total = length + std::lround(release * SampleRate);
    for (long i = 0; i < total; ++i)
    {
        double t = SampleTime(i);
        double swell = t < attack ? t / attack : 1.0;
        double fall = t > held ? std::max(0.0, 1.0 - (t - held) / release) : 1.0;
        float envelope = static_cast<float>(swell * fall * fall) * gain;
        double phaseL = frequency * 0.9985 * t, phaseR = frequency * 1.0015 * t;
        float left = Sine(phaseL) + 0.3f * Sine(2.0 * phaseL) + 0.1f * Sine(3.0 * phaseL);
        float right = Sine(phaseR) + 0.3f * Sine(2.0 * phaseR) + 0.1f * Sine(3.0 * phaseR);
        Add(mix, start + i, left * envelope, right * envelope, 0.0f);
    }
}

// Plucked bass: a round sine with a little of its octave, decaying, damped at the note's end.
void Bass(LoopMix& mix, long start, long length, int note, float gain)
{
    const double damp = 0.08;
    double frequency = NoteFrequency(note);
    double held = SampleTime(length);
    long total = length + std::lround(damp * SampleRate);
    for (long i = 0; i < total; ++i)
    {
        double t = SampleTime(i);
        double end = t > held ? std::max(0.0, 1.0 - (t - held) / damp) : 1.0;
        float envelope = Strike(t, 0.01, 0.9) * static_cast<float>(end) * gain;
        double phase = frequency * t;
        float tone = Sine(phase) + 0.35f * Sine(2.0 * phase) + 0.08f * Sine(3.0 * phase);
        Add(mix, start + i, tone * envelope, tone * envelope, 0.0f);
    }
}

// Electric piano (modulatorRatio 1) or bell (3): a sine whose phase is modulated at modulatorRatio times
// its pitch, bright at the strike and mellow after; pan runs from -1 (left) to 1 (right), send is the
// share that goes to the echo.
void Piano(LoopMix& mix, long start, int note, float gain, float pan, double modulatorRatio, double decay, float send)
{
    const double length = 1.6, fade = 0.2;
    double frequency = NoteFrequency(note);
    long total = std::lround(length * SampleRate);
    for (long i = 0; i < total; ++i)
    {
        double t = SampleTime(i);
        double index = 0.25 * (1.4 * std::exp(-t / 0.12) + 0.15); // modulation depth in cycles
        double phase = frequency * t + index * Sine(modulatorRatio * frequency * t);
        float envelope = Strike(t, 0.002, decay) * Fades(t, length, 0.0001, fade) * gain;
        float tone = Sine(phase) * envelope;
        Add(mix, start + i, tone * (1.0f - pan) * 0.5f, tone * (1.0f + pan) * 0.5f, tone * send);
    }
}

// Flute: a near-pure tone with a soft breath of overtones and a slow vibrato that grows in.
void Flute(LoopMix& mix, long start, long length, int note, float gain)
{
    const double attack = 0.05, release = 0.18;
    double frequency = NoteFrequency(note);
    double held = SampleTime(length);
    long total = length + std::lround(release * SampleRate);
    double phase = 0.0;
    for (long i = 0; i < total; ++i)
    {
        double t = SampleTime(i);
        double depth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.4));
        phase += frequency * (1.0 + depth * Sine(5.0 * t)) / SampleRate;
        double swell = t < attack ? t / attack : 1.0;
        double fall = t > held ? std::max(0.0, 1.0 - (t - held) / release) : 1.0;
        float envelope = static_cast<float>(swell * fall) * gain;
        float tone = (Sine(phase) + 0.12f * Sine(2.0 * phase) + 0.04f * Sine(3.0 * phase)) * envelope;
        Add(mix, start + i, tone * 0.45f, tone * 0.55f, tone * 0.5f);
    }
}

// Shaker: a short hiss with its low end taken off.
void Shaker(LoopMix& mix, long start, float gain, Noise& noise)
{
    const double length = 0.09;
    long total = std::lround(length * SampleRate);
    float previous = 0.0f;
    for (long i = 0; i < total; ++i)
    {
        double t = SampleTime(i);
        float white = noise.Next();
        float hiss = white - previous; // a first difference: high-pass
        previous = white;
        float envelope = Strike(t, 0.006, 0.02) * Fades(t, length, 0.0001, 0.02) * gain;
        Add(mix, start + i, hiss * envelope * 0.6f, hiss * envelope * 0.4f, 0.0f);
    }
}

void PlaySection(LoopMix& mix, const Section& section, long sectionStart, Noise& noise)
{
    // The arpeggio climbs the chord and comes back: eight eighths a bar, four in a half bar.
    const int climb[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int c = 0; c < section.chordCount; ++c)
    {
        const Chord& chord = section.chords[c];
        long start = sectionStart + BeatToSample(chord.beat);
        long length = BeatToSample(chord.length);
        for (int tone : chord.tones)
            Pad(mix, start, length, tone, 0.04f);
        // Bass: the root held, then the fifth and the root again in a full bar.
        if (chord.length >= 4)
        {
            Bass(mix, start, BeatToSample(2.5f), chord.bass, 0.20f * Humanise(noise));
            Bass(mix, start + BeatToSample(2.5f), BeatToSample(0.5f), chord.bass + 7, 0.15f * Humanise(noise));
            Bass(mix, start + BeatToSample(3), BeatToSample(1), chord.bass + 12, 0.15f * Humanise(noise));
        }
        else
            Bass(mix, start, length, chord.bass, 0.20f * Humanise(noise));
        int eighths = static_cast<int>(chord.length * 2);
        for (int e = 0; e < eighths; ++e)
        {
            int step = climb[e];
            int note = step == 4 ? chord.tones[0] + 24 : chord.tones[step] + 12;
            float accent = e % 2 == 0 ? 1.0f : 0.8f;
            float pan = e % 2 == 0 ? -0.35f : 0.35f;
            Piano(mix, start + BeatToSample(0.5f * static_cast<float>(e)), note, 0.10f * accent * Humanise(noise), pan,
                  1.0, 0.45, 0.35f);
        }
    }
    for (int n = 0; n < section.tuneCount; ++n)
    {
        const Note& note = section.tune[n];
        long start = sectionStart + BeatToSample(note.beat);
        if (section.tuneOnBell)
            Piano(mix, start, note.pitch + 12, 0.13f * Humanise(noise), 0.15f, 3.0, 0.35, 0.6f);
        else
            Flute(mix, start, BeatToSample(note.length) - BeatToSample(0.08f), note.pitch, 0.19f * Humanise(noise));
    }
    if (section.shaker)
        for (int e = 0; e < SectionBeats * 2; ++e)
            Shaker(mix, sectionStart + BeatToSample(0.5f * static_cast<float>(e)), (e % 2 == 1 ? 0.05f : 0.025f), noise);
}

// Ping-pong echo of the send, a dotted eighth apart, run around the loop twice so that the echoes that
// cross the end of the loop are heard at its start, as they would be on the second time round.
void Echo(LoopMix& mix)
{
    const long delay = BeatSamples * 3 / 4;
    const float feedback = 0.38f, level = 0.45f;
    std::vector<float> left(static_cast<size_t>(LoopSamples), 0.0f), right(static_cast<size_t>(LoopSamples), 0.0f);
    for (int pass = 0; pass < 2; ++pass)
        for (long i = 0; i < LoopSamples; ++i)
        {
            size_t back = static_cast<size_t>((i - delay + LoopSamples) % LoopSamples);
            size_t here = static_cast<size_t>(i);
            left[here] = mix.echoSend[back] + feedback * right[back];
            right[here] = feedback * left[back];
        }
    for (size_t i = 0; i < left.size(); ++i)
    {
        mix.left[i] += level * left[i];
        mix.right[i] += level * right[i];
    }
}
} // namespace

std::vector<sf::Int16> MakeMusic()
{
    const int homeCount = static_cast<int>(std::size(HomeChords));
    const int bridgeCount = static_cast<int>(std::size(BridgeChords));
    const Section sections[4] = {
        {HomeChords, homeCount, nullptr, 0, false, false},
        {HomeChords, homeCount, HomeTune, static_cast<int>(std::size(HomeTune)), false, true},
        {BridgeChords, bridgeCount, BridgeTune, static_cast<int>(std::size(BridgeTune)), false, true},
        {HomeChords, homeCount, HomeTune, static_cast<int>(std::size(HomeTune)), true, true},
    };
    LoopMix mix{std::vector<float>(static_cast<size_t>(LoopSamples), 0.0f),
            std::vector<float>(static_cast<size_t>(LoopSamples), 0.0f),
            std::vector<float>(static_cast<size_t>(LoopSamples), 0.0f)};
    Noise noise{0x12345678u};
    for (int s = 0; s < 4; ++s)
        PlaySection(mix, sections[s], static_cast<long>(s) * SectionBeats * BeatSamples, noise);
    Echo(mix);

    std::vector<float> interleaved(static_cast<size_t>(LoopSamples) * 2);
    for (size_t i = 0; i < static_cast<size_t>(LoopSamples); ++i)
    {
        interleaved[2 * i] = mix.left[i];
        interleaved[2 * i + 1] = mix.right[i];
    }
    return ToSamples(interleaved, 0.8f);
}
