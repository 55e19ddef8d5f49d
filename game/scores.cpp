// The score file: ten lines, each a signed decimal value, best first.

#include "scores.h"
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

const char* const ScoreFile = "RGB.dat";
const int KeptScores = 10;

// Reads a value as atoi would (leading blanks, a sign, digits up to the first other character; 0 for none),
// but holds a number too large for an int at the int's bounds instead of overflowing.
static int TextToInt(const std::string& text)
{
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The first ten lines give the ten values; a line the file lacks gives 0.
void LoadScores(ScoreList& scores)
{
    std::fstream file(ScoreFile, std::ios::in);
    if (!file.is_open()) {
        scores.insert(scores.end(), KeptScores, 0);
        return;
    }
    std::string line;
    for (int i = 0; i < KeptScores; i++) {
        if (!std::getline(file, line))
            line.clear();
        scores.push_back(TextToInt(line));
    }
}

// A stable ascending sort then a reversal puts the newest of equal values first.
void SaveScores(ScoreList& scores)
{
    std::ofstream file(ScoreFile, std::ios::out | std::ios::trunc);
    scores.sort();
    scores.reverse();
    int written = 0;
    for (ScoreList::const_iterator it = scores.begin(); it != scores.end() && written < KeptScores; ++it, written++)
        file << IntToString(*it) + "\n";
}

// Decimal digits, "-" before a negative value.
std::string IntToString(int value)
{
    std::stringstream text;
    text << value;
    return text.str();
}
