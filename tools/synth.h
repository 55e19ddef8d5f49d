// Small, deterministic sound-making helpers shared by the sound effects and the music.
#pragma once

#include <SFML/Config.hpp>

#include <cstdint>
#include <vector>

// Sine of a phase given in cycles (1 cycle = 2 pi), from a fixed table so that every run gives the same bits.
float Sine(double cycles);

// White noise from a fixed seed: the same sequence on every run.
struct Noise
{
    std::uint32_t state; // any value but 0

    // The next value, -1 to 1.
    float Next();
};

// Frequency in hertz of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(int note);

// Seconds from the sample index.
double SampleTime(long index);

// Loudness of a struck or plucked note t seconds after its start: rises over attack seconds, then decays
// by e every decay seconds; 0 before the start.
float Strike(double t, double attack, double decay);

// A gain that rises from 0 over the first fadeIn seconds and falls to 0 over the last fadeOut seconds of
// a sound length seconds long, so that it starts and ends without a click.
float Fades(double t, double length, double fadeIn, double fadeOut);

// Float samples to 16-bit samples, scaled so that the loudest sample reaches peak (0 to 1) of full scale.
std::vector<sf::Int16> ToSamples(const std::vector<float>& samples, float peak);
