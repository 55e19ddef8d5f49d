// Blocks: the three stacked sprites of one coloured cell, and the moves that keep them on their cell.

#include "block.h"

// Builds a colourless block for a cell; the caller places its sprites.
Block::Block(int column, int row)
    : flash(0), red(0), green(0), blue(0), column(column), row(row)
{
    blockSprite.setTexture(BlockImage);
    shellSprite.setTexture(ShellImage);
    glassSprite.setTexture(GlassImage);
    glassSprite.setColor(sf::Color(255, 255, 255, 200));
}

// A colour component held within 0..252.
int ClampComponent(int value)
{
    return value < 0 ? 0 : value > FullComponent ? FullComponent : value;
}

// Moves the three sprites of a block by one offset, in pixels.
void MoveSprites(Block& block, float dx, float dy)
{
    block.blockSprite.move(dx, dy);
    block.shellSprite.move(dx, dy);
    block.glassSprite.move(dx, dy);
}

// Puts the three sprites of a block at one pixel position.
void PlaceSprites(Block& block, float x, float y)
{
    block.blockSprite.setPosition(x, y);
    block.shellSprite.setPosition(x, y);
    block.glassSprite.setPosition(x, y);
}

// Moves a block by whole cells; its sprites go 32 pixels a cell with it.
void StepBlock(Block& block, int columns, int rows)
{
    block.column += columns;
    block.row += rows;
    MoveSprites(block, float(CellSize * columns), float(CellSize * rows));
}

// Releases every block of a piece and empties it.
void FreePiece(Piece& piece)
{
    for (Block* block : piece)
        delete block;
    piece.clear();
}
