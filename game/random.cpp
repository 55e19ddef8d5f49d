// The game's one source of chance: a Mersenne Twister, restartable from a seed.

#include "random.h"

#include <cstdint>
#include <random>

static std::mt19937 Generator;

// Starts the sequence over from a seed: main seeds from the time, tests with a fixed value.
void SeedRandom(unsigned int seed)
{
    Generator.seed(seed);
}

// A uniform integer from low to high, both included (low when high is not above it). Raw draws from the
// incomplete last stretch of the generator's range are thrown back, so no value is favoured.
int Random(int low, int high)
{
    if (high <= low)
        return low;
    std::uint64_t span = std::uint64_t(std::int64_t(high) - low) + 1;
    std::uint64_t range = std::uint64_t(Generator.max()) + 1;  // 2^32 raw values
    std::uint64_t limit = range - range % span;
    std::uint64_t raw;
    do {
        raw = Generator();
    } while (raw >= limit);
    return int(std::int64_t(low) + std::int64_t(raw % span));
}
