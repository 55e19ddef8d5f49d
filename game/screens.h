// The five screens. Each runs its own frame loop on the window until it returns to main, and takes its own
// copy of the font for the length of the call.
#pragma once

#include "scores.h"
#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

// "Morvane presents" fades in and out. False when the window was closed.
bool ShowIntro(sf::RenderWindow& window, sf::Font font);

// The title menu over its field of colour drops. The chosen item: 0 "New Game", 1 "Highscores",
// 2 "Instructions", 3 "Quit"; -1 when the window was closed or one of its files failed to load.
int TitleMenu(sf::RenderWindow& window, sf::Font font);

// The page of instructions. False when the window was closed.
bool ShowInstructions(sf::RenderWindow& window, sf::Font font);

// One game. The final score once it is over and confirmed; -1 when the window was closed or one of its files
// failed to load. Pauses and resumes the music with the game.
int GameScreen(sf::RenderWindow& window, sf::Font font, sf::Music& music);

// The table of the first ten scores, row `highlight` (0..9) in yellow. False when the window was closed;
// true at once when its tile picture failed to load.
bool HighscorePage(sf::RenderWindow& window, sf::Font font, ScoreList& scores, int highlight);
