// One coloured cell of the well (or of the title menu's field), drawn as three stacked sprites.
#pragma once

#include <SFML/Graphics.hpp>
#include <vector>

// The three pictures every block is drawn from; loaded once by main before any block is built.
extern sf::Texture BlockImage;   // light base, tinted with the block's colour
extern sf::Texture ShellImage;   // bevelled rim: white until first radiated, grey after
extern sf::Texture GlassImage;   // gloss, drawn at alpha 200 over both

const int CellSize = 32;        // pixels, both ways
const int FullComponent = 252;  // a colour component at its fullest

struct Block {
    sf::Sprite blockSprite;  // base layer; coloured (red, green, blue, 255) before every draw
    sf::Sprite shellSprite;  // middle layer; keeps the radiation's last tint
    sf::Sprite glassSprite;  // top layer; colour (255, 255, 255, 200) for good
    int flash;               // shell brightness during the radiation flash, 0..255
    int red;                 // colour components, 0..252
    int green;
    int blue;
    int column;              // 0 (left) .. 9 (right) in the Board
    int row;                 // 0 (top) .. 15 (bottom) in the Board

    // Builds a colourless block for a cell; its sprites get no position.
    Block(int column, int row);
};

// A piece's blocks in creation order: upper row first, left to right within a row.
typedef std::vector<Block*> Piece;

// A colour component held within 0..252.
int ClampComponent(int value);

// Moves the three sprites of a block by one offset, in pixels.
void MoveSprites(Block& block, float dx, float dy);

// Puts the three sprites of a block at one pixel position.
void PlaceSprites(Block& block, float x, float y);

// Moves a block by whole cells; its sprites go 32 pixels a cell with it.
void StepBlock(Block& block, int columns, int rows);

// Releases every block of a piece and empties it.
void FreePiece(Piece& piece);
