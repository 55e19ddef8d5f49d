// The ten best scores: the list in memory and the file "RGB.dat" beside the game.
#pragma once

#include <list>
#include <string>

// Higher is better. Holds ten values after LoadScores, plus one per finished game.
typedef std::list<int> ScoreList;

// Appends exactly ten values read from "RGB.dat"; ten zeros when it cannot be opened.
void LoadScores(ScoreList& scores);

// Sorts the list best first (the newest of equal values first) and writes its first ten values to "RGB.dat".
// A file that cannot be written, or whose new lines cannot all be written, is left as it was; nothing is reported.
void SaveScores(ScoreList& scores);

// The decimal text of a value: "-" before a negative one, nothing else.
std::string IntToString(int value);
