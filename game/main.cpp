// Tintalla: a falling-block puzzle about mixing red, green and blue.

#include "program.h"
#include "random.h"
#include <ctime>

// Seeds the game's chance from the time, once, then runs the game; its result is the exit status.
int main()
{
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    return RunProgram();
}
