// The four sound effects: short, each with its own character, and each faded in and out to silence.
#include "data_files.h"
#include "synth.h"

#include <cmath>

namespace
{
constexpr double FadeIn = 0.002;  // seconds of rise at the start of every effect
constexpr double FadeOut = 0.012; // seconds of fall at its end

// A soft bell: a sine whose brightness (frequency modulation at twice the pitch) dies away fast.
float Bell(double t, double frequency, double decay)
{
    double index = 1.3 * std::exp(-t / 0.04) + 0.15;
    double modulator = Sine(2.0 * frequency * t);
    return Strike(t, 0.003, decay) * Sine(frequency * t + index * modulator / (2.0 * 3.14159265));
}

// Runs voice(t) over length seconds and wraps the result in the click-free fades.
template <typename Voice>
std::vector<sf::Int16> Render(double length, float peak, Voice voice)
{
    long count = std::lround(length * SampleRate);
    std::vector<float> samples(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i)
    {
        double t = SampleTime(i);
        samples[static_cast<size_t>(i)] = voice(t) * Fades(t, SampleTime(count - 1), FadeIn, FadeOut);
    }
    return ToSamples(samples, peak);
}
} // namespace

// Menu confirm: a rising two-note chime (the game plays it half again higher).
std::vector<sf::Int16> MakeConfirmSound()
{
    const double low = NoteFrequency(76), high = NoteFrequency(83); // E5, B5
    return Render(0.38, 0.7f, [&](double t) {
        return 0.55f * Bell(t, low, 0.10) + 0.6f * Bell(t - 0.075, high, 0.13);
    });
}

// Menu move: a short, soft wooden tick with a little fall in pitch.
std::vector<sf::Int16> MakeMoveSound()
{
    return Render(0.09, 0.55f, [](double t) {
        double phase = 1050.0 * t - 1500.0 * t * t; // 1050 Hz falling by 3000 Hz a second
        float body = Sine(phase) + 0.25f * Sine(2.0 * phase);
        return Strike(t, 0.002, 0.022) * body;
    });
}

// Block removal: a bubbly pop whose pitch leaps upward, with a faint airy click at its start.
std::vector<sf::Int16> MakePopSound()
{
    Noise noise{0x2545F491u};
    double phase = 0.0;
    return Render(0.16, 0.75f, [&](double t) {
        double frequency = 420.0 + 1100.0 * (1.0 - std::exp(-t / 0.025));
        phase += frequency / SampleRate;
        float body = Strike(t, 0.003, 0.035) * (Sine(phase) + 0.2f * Sine(2.0 * phase));
        float click = Strike(t, 0.001, 0.004) * 0.25f * noise.Next();
        return body + click;
    });
}

// Piece landing: a low, soft thud, its pitch dropping, with a muffled knock of noise.
std::vector<sf::Int16> MakeBumpSound()
{
    Noise noise{0x9E3779B9u};
    double phase = 0.0;
    float soft = 0.0f, muffled = 0.0f;
    return Render(0.26, 0.8f, [&](double t) {
        double frequency = 58.0 + 95.0 * std::exp(-t / 0.04);
        phase += frequency / SampleRate;
        float body = Strike(t, 0.003, 0.075) * (Sine(phase) + 0.3f * Sine(2.0 * phase) + 0.1f * Sine(3.0 * phase));
        soft += 0.08f * (noise.Next() - soft); // two one-pole low-passes, about 570 Hz
        muffled += 0.08f * (soft - muffled);
        float knock = Strike(t, 0.001, 0.018) * 6.0f * muffled;
        return body + knock;
    });
}
