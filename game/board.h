// The well: a global grid of landed blocks, the tests asked before a piece moves, and the two falls of a landing.
#pragma once

#include "block.h"

const int BoardColumns = 10;
const int BoardRows = 16;
const float BoardLeft = 62;   // x of column 0's left edge, pixels
const float BoardTop = -62;   // y of row 0's top edge, pixels: rows 0 and 1 lie above the window

// Indexed [column][row]; an empty cell holds null. Holds landed blocks only.
extern Block* Board[BoardColumns][BoardRows];

// Top-left pixel of a cell.
sf::Vector2f CellPosition(int column, int row);

// True when every block of the piece has an empty Board cell to its left.
bool CanMoveLeft(const Piece& piece);

// True when every block of the piece has an empty Board cell to its right.
bool CanMoveRight(const Piece& piece);

// True when some block of the piece stands on the bottom row or on a Board block.
bool IsBlockedBelow(const Piece& piece);

// Moves every block of a piece by whole cells, sprites with them.
void ShiftPiece(Piece& piece, int columns, int rows);

// A landed piece breaks apart: each block falls on its own onto the floor, the Board or its own fallen blocks.
// Changes the blocks' rows and sprites, not the Board.
void DropPieceBlocks(Piece& piece);

// Every Board block falls straight down to rest; columns end as unbroken stacks in their former order.
void SettleBoard();

// Releases every block of the Board and empties all its cells.
void FreeBoard();
