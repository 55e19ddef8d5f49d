// Sound-making helpers: table sine, seeded noise, envelopes and the conversion to 16-bit samples.
#include "data_files.h"
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int SineTableSize = 4096;

// One cycle of a sine plus one guard entry for the interpolation.
const std::array<float, SineTableSize + 1>& SineTable()
{
    // Built once, on the first call, and shared by every later call; the extra guard entry equals
    // the first, so index + 1 stays in range at the last step.
    static const std::array<float, SineTableSize + 1> table = [] {
        std::array<float, SineTableSize + 1> t{};
        for (int i = 0; i <= SineTableSize; ++i)
            t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / SineTableSize));
        return t;
    }();
    return table;
}
} // namespace

float Sine(double cycles)
{
    const auto& table = SineTable();
    // Keeps only the fraction of a cycle, negatives included: -0.25 cycles gives 0.75 × 4096 =
    // 3072.
    double position = (cycles - std::floor(cycles)) * SineTableSize;
    // Rounding can push position to exactly 4096; clamping keeps index at most 4095.
    int index = std::min(static_cast<int>(position), SineTableSize - 1);
    float fraction = static_cast<float>(position - index);
    float a = table[static_cast<size_t>(index)];
    float b = table[static_cast<size_t>(index + 1)];
    return a + (b - a) * fraction;
}

float Noise::Next()
{
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state, 0 to 4294967295, onto -1 up to just under 1.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

double NoteFrequency(int note)
{
    // Each semitone above note 69 multiplies by the twelfth root of 2: note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

double SampleTime(long index)
{
    return static_cast<double>(index) / SampleRate;
}

float Strike(double t, double attack, double decay)
{
    if (t < 0.0)
        return 0.0f;
    // A half cosine rises smoothly from 0 to 1 over attack seconds.
    double rise = t < attack ? 0.5 - 0.5 * std::cos(3.14159265358979 * t / attack) : 1.0;
    return static_cast<float>(rise * std::exp(-t / decay));
}

float Fades(double t, double length, double fadeIn, double fadeOut)
{
    if (t <= 0.0 || t >= length)
        return 0.0f;
    double in = t < fadeIn ? t / fadeIn : 1.0;
    double out = length - t < fadeOut ? (length - t) / fadeOut : 1.0;
    return static_cast<float>(in * out);
}

std::vector<sf::Int16> ToSamples(const std::vector<float>& samples, float peak)
{
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silent or empty input gets gain 0, not a division by zero; loudest 0.5 with peak 0.7 gives
    // about 45874.
    float gain = loudest > 0.0f ? peak * 32767.0f / loudest : 0.0f;
    std::vector<sf::Int16> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<sf::Int16>(std::lround(std::max(-32767.0f, std::min(32767.0f, samples[i] * gain))));
    return out;
}
