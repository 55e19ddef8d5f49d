// A well that starts empty for every test and frees whatever the test left in it or in its pieces.
#pragma once

#include "board.h"

#include <gtest/gtest.h>
#include <list>
#include <vector>

struct Cell {
    int column;
    int row;
};

struct Colour {
    int red;
    int green;
    int blue;
};

class WellTest : public ::testing::Test {
protected:
    std::list<Piece> pieces;  // a list, so a piece handed out stays where it is

    void SetUp() override
    {
        for (int column = 0; column < BoardColumns; column++) {
            for (int row = 0; row < BoardRows; row++)
                ASSERT_EQ(Board[column][row], nullptr) << "a test before left the well dirty";
        }
    }

    void TearDown() override
    {
        FreeBoard();
        for (Piece& piece : pieces)
            FreePiece(piece);
    }

    // A block with its sprites on its cell, in no Board cell and no piece.
    static Block* NewBlock(Cell cell, Colour colour)
    {
        Block* block = new Block(cell.column, cell.row);
        sf::Vector2f position = CellPosition(cell.column, cell.row);
        PlaceSprites(*block, position.x, position.y);
        block->red = colour.red;
        block->green = colour.green;
        block->blue = colour.blue;
        return block;
    }

    // Lands a block in the Board.
    Block* Put(Cell cell, Colour colour = {0, 0, 0})
    {
        Block* block = NewBlock(cell, colour);
        Board[cell.column][cell.row] = block;
        return block;
    }

    // A piece outside the Board, freed by the fixture.
    Piece& MakePiece(const std::vector<Cell>& cells, Colour colour = {0, 0, 0})
    {
        pieces.emplace_back();
        for (Cell cell : cells)
            pieces.back().push_back(NewBlock(cell, colour));
        return pieces.back();
    }

    // How many blocks the Board holds.
    static int BoardCount()
    {
        int count = 0;
        for (int column = 0; column < BoardColumns; column++) {
            for (int row = 0; row < BoardRows; row++)
                count += Board[column][row] != nullptr;
        }
        return count;
    }
};

// All three sprites of a block stand on its cell's pixel position.
inline void ExpectOnCell(const Block& block)
{
    sf::Vector2f cell(62.0f + 32.0f * block.column, -62.0f + 32.0f * block.row);
    EXPECT_EQ(block.blockSprite.getPosition(), cell) << "block at (" << block.column << ", " << block.row << ")";
    EXPECT_EQ(block.shellSprite.getPosition(), cell) << "shell at (" << block.column << ", " << block.row << ")";
    EXPECT_EQ(block.glassSprite.getPosition(), cell) << "glass at (" << block.column << ", " << block.row << ")";
}
