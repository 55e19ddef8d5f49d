// One game's state, its texts, and the landing that the game screen runs when the falling piece can fall no further.
#pragma once

#include "pieces.h"
#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

const double KeyDelay = 0.09;             // seconds a key waits after set-up, a sideways move or a landing
                                          // (a double, as the float timer is weighed against 0.09 itself)
const float FastDropInterval = 0.03754f;  // seconds per row once Down has latched the fast drop
const float FastDropStart = 0.035f;       // fall timer on the Down press: the first row follows at once
const float LandingWaitTime = 0.15f;      // seconds the landing keeps showing its result
const int PauseDimming = 128;             // dimming of a paused game
const int GameOverDimming = 128;          // dimming that the game-over darkening ends at
const int GameOverStep = 2;               // darkening per frame: 64 frames from clear to done
const int SpawnRow = 1;                   // a block at rest in this row ends the game

// Everything a game changes as it runs. Every block belongs to exactly one of current, next and the Board.
struct GameState {
    Piece current;            // the falling piece; empty after game over
    Piece next;               // the preview piece
    ColourWeights weights;    // steer the colour of each new piece
    int score;
    int level;                // 1..20
    int totalCleared;         // blocks removed in this game
    int nextLevelAt;          // totalCleared at which the level rises next
    float baseInterval;       // seconds per row at the current level
    float fallInterval;       // seconds per row for the falling piece
    float fallTimer;          // seconds gathered toward the next one-row fall
    float keyTimer;           // seconds since set-up, the last sideways move or the last landing
    int gameOverAlpha;        // game-over darkening, 0..128
    bool gameOver;
    bool dropping;            // fast drop latched by Down until the landing
    bool paused;
    bool pauseShown;          // the pause dimming and "Pause" are on
    bool pauseKeyHeld;        // P was down at the last input pass
};

// A game as it starts: no pieces yet, level 1, nothing scored.
GameState NewGame();

// The screen's texts, in the order they are made. Each lives as long as the game screen's call.
struct GameTexts {
    sf::Text scoreLabel;
    sf::Text scoreText;
    sf::Text levelLabel;
    sf::Text levelText;
    sf::Text clearLabel;
    sf::Text clearText;
    sf::Text nextLabel;
    sf::Text pauseText;       // "" or "Pause", drawn over the dimming
};

// The landed piece breaks apart, radiates and clears, the score and level move on, and the next piece comes in
// (or the game ends). Presents its own frames through TheScene and reads no event or key meanwhile.
void Land(sf::RenderWindow& window, GameState& game, GameTexts& texts, sf::Sound& bumpSound, sf::Sound& popSound);

// Radiates the landed piece's colour into the Board and removes the blocks that fill up, showing 16 frames of a
// brightening flash and 16 of a fading one; pops once if any block goes. The piece must not be in the Board yet.
// Returns how many blocks were removed.
int RadiateAndClear(const Piece& landed, sf::RenderWindow& window, sf::Sound& popSound);
