// The well: its grid of landed blocks, the tests asked before a piece moves, and the two falls of a landing.

#include "board.h"

Block* Board[BoardColumns][BoardRows];

const int BottomRow = BoardRows - 1;
const int RightColumn = BoardColumns - 1;

// Top-left pixel of a cell.
sf::Vector2f CellPosition(int column, int row)
{
    return sf::Vector2f(BoardLeft + CellSize * column, BoardTop + CellSize * row);
}

// True when every block of the piece has an empty Board cell to its left.
bool CanMoveLeft(const Piece& piece)
{
    for (const Block* block : piece) {
        if (block->column <= 0 || Board[block->column - 1][block->row])
            return false;
    }
    return true;
}

// True when every block of the piece has an empty Board cell to its right.
bool CanMoveRight(const Piece& piece)
{
    for (const Block* block : piece) {
        if (block->column >= RightColumn || Board[block->column + 1][block->row])
            return false;
    }
    return true;
}

// True when some block of the piece stands on the bottom row or on a Board block.
bool IsBlockedBelow(const Piece& piece)
{
    for (const Block* block : piece) {
        if (block->row >= BottomRow || Board[block->column][block->row + 1])
            return true;
    }
    return false;
}

// Moves every block of a piece by whole cells, sprites with them.
void ShiftPiece(Piece& piece, int columns, int rows)
{
    for (Block* block : piece)
        StepBlock(*block, columns, rows);
}

// Each block falls on its own. The lowest block of a column must settle first, so the list is walked
// backwards (a piece lists its upper row first); blocks already at rest are marked in `taken`.
void DropPieceBlocks(Piece& piece)
{
    bool taken[BoardColumns][BoardRows];
    for (int column = 0; column < BoardColumns; column++) {
        for (int row = 0; row < BoardRows; row++)
            taken[column][row] = Board[column][row] != nullptr;
    }

    for (auto it = piece.rbegin(); it != piece.rend(); ++it) {
        Block& block = **it;
        taken[block.column][block.row] = true;
        while (block.row < BottomRow && !taken[block.column][block.row + 1]) {
            taken[block.column][block.row] = false;
            taken[block.column][block.row + 1] = true;
            StepBlock(block, 0, 1);
        }
    }
}

// Every Board block falls straight down. Lower rows go first, so each block lands on one already at rest.
void SettleBoard()
{
    for (int row = BottomRow - 1; row >= 0; row--) {
        for (int column = 0; column < BoardColumns; column++) {
            int at = row;
            while (Board[column][at] && at < BottomRow && !Board[column][at + 1]) {
                Board[column][at + 1] = Board[column][at];
                Board[column][at] = nullptr;
                StepBlock(*Board[column][at + 1], 0, 1);
                at++;
            }
        }
    }
}

// Releases every block of the Board and empties all its cells.
void FreeBoard()
{
    for (int column = 0; column < BoardColumns; column++) {
        for (int row = 0; row < BoardRows; row++) {
            delete Board[column][row];
            Board[column][row] = nullptr;
        }
    }
}
