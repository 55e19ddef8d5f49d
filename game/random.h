// The game's one source of chance.
#pragma once

// Starts the sequence over from a seed: main seeds from the time, tests with a fixed value.
void SeedRandom(unsigned int seed);

// A uniform integer from low to high, both included.
int Random(int low, int high);
