// A game's test bench: the data files loaded, a Scene in TheScene, a fixed seed, an empty script, and a record
// of what every presented frame showed.
#pragma once

#include "board.h"
#include "game.h"
#include "scene.h"
#include "script.h"
#include <gtest/gtest.h>
#include <string>

// What one presented frame showed, read from the Scene as it was presented.
struct ShownFrame {
    int pass = -1;            // the script pass it was presented in
    int leftColumn = -1;      // of the falling piece; -1 when it is empty
    int rightColumn = -1;     // of the falling piece; -1 when it is empty
    int bottomRow = -1;       // of the falling piece; -1 when it is empty
    int fadeAlpha = 0;        // FadeShape's alpha
    bool showGameOver = false;
    std::string score, level, clear, pause;
    int keyReads = 0;         // KeyDown calls before this frame
    bool musicPaused = false;
};

class GameTest : public testing::Test {
protected:
    Scene scene{};
    sf::Font font;
    sf::Music music;
    std::vector<ShownFrame> shown;

    void SetUp() override;
    void TearDown() override;

    // Runs one game on the test window with the script as it stands.
    int Play();
    // The frames presented in one pass.
    std::vector<ShownFrame> ShownIn(int pass) const;
    // The last frame presented in one pass; fails the test when there is none.
    ShownFrame LastShownIn(int pass) const;
};

// Puts a new block of a colour into a Board cell, its sprites on the cell.
Block* PutBlock(int column, int row, int red, int green, int blue);

// True when no Board cell holds a block.
bool BoardIsEmpty();

// Columns of black blocks up to row 2 under the spawn cells: the first piece rests in row 1, its colour alone
// fills no block, and its landing ends the game.
void BlockTheSpawn();

// BlockTheSpawn, and a full white block along row 2 within four steps of every spawned piece: the first landing
// removes it and ends the game with 25 points.
void BlockTheSpawnBesideAFullBlock();

int LeftColumn(const Piece& piece);
int RightColumn(const Piece& piece);
int BottomRow(const Piece& piece);

// The string of a Scene drawable when it is a text; "" when it is anything else.
std::string TextOf(const sf::Drawable* drawable);
