// The run of the game: start-up, the loop of screens from the title menu, and the score of each finished game.
#pragma once

#include "scores.h"
#include <SFML/Audio.hpp>

// Reads the scores, loads the start-up files, opens the window, starts the music, shows the intro and runs the
// screens until the player quits or closes the window. The exit status: -1 when a start-up file failed to
// load (no window was opened), 0 otherwise.
int RunProgram();

// Starts the music, looping for the rest of the run.
void StartMusic(sf::Music& music);

// Appends a finished game's score, saves the ten best, and gives the row the highscore page highlights: the
// new score's place, counted from 0, which is 10 or more when it is not among the ten.
int RecordScore(ScoreList& scores, int score);
