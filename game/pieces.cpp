// Piece generation: the five shapes, and the colour draw whose weights carry over from piece to piece.

#include "pieces.h"
#include "board.h"
#include "random.h"

const int ShapeCount = 5;
const int MaxShapeBlocks = 4;
const int MaxColourWeight = 27;
const int MaxBlackWeight = 3;
const int ColourRaise = 3;   // every colour regains this much after a colour draw
const int BlackRaise = 1;
const int DrawnPenalty = 9;  // the drawn colour loses this much after the raise

struct ShapeCell {
    int column;
    int row;
};

struct Shape {
    int count;
    ShapeCell cells[MaxShapeBlocks];  // upper row first, left to right within a row
};

// Indexed by the number drawn, less one.
const Shape Shapes[ShapeCount] = {
    {4, {{4, 0}, {5, 0}, {4, 1}, {5, 1}}},  // square
    {3, {{4, 1}, {5, 1}, {6, 1}}},          // straight three, lying flat
    {2, {{4, 1}, {5, 1}}},                  // domino, lying flat
    {3, {{4, 0}, {4, 1}, {5, 1}}},          // L, corner at the bottom left
    {3, {{5, 0}, {4, 1}, {5, 1}}},          // L, corner at the bottom right
};

// Draws a colour with the current weights; black can come only while its weight is above 0.
PieceColour DrawColour(const ColourWeights& weights)
{
    int total = weights.red + weights.green + weights.blue + weights.black;
    int m = Random(1, total);
    if (m <= weights.red)
        return PieceRed;
    if (m <= weights.red + weights.green)
        return PieceGreen;
    if (m <= weights.red + weights.green + weights.blue)
        return PieceBlue;
    return PieceBlack;
}

// Raises a weight by a step, no higher than its cap.
static int Raise(int weight, int step, int cap)
{
    return weight + step > cap ? cap : weight + step;
}

// A drawn colour grows less likely for a while; every colour draw lets black come back by one.
void UpdateWeights(ColourWeights& weights, PieceColour drawn)
{
    if (drawn == PieceBlack) {
        weights.black--;
        return;
    }
    weights.red = Raise(weights.red, ColourRaise, MaxColourWeight);
    weights.green = Raise(weights.green, ColourRaise, MaxColourWeight);
    weights.blue = Raise(weights.blue, ColourRaise, MaxColourWeight);
    weights.black = Raise(weights.black, BlackRaise, MaxBlackWeight);
    int& lowered = drawn == PieceRed ? weights.red : drawn == PieceGreen ? weights.green : weights.blue;
    lowered = lowered > DrawnPenalty ? lowered - DrawnPenalty : 0;
}

// Gives every block of a piece one of the four piece colours.
static void PaintPiece(Piece& piece, PieceColour colour)
{
    for (Block* block : piece) {
        block->red = colour == PieceRed ? FullComponent : 0;
        block->green = colour == PieceGreen ? FullComponent : 0;
        block->blue = colour == PieceBlue ? FullComponent : 0;
    }
}

// Builds the blocks of a shape at its spawn cells, sprites on their cells.
static void BuildShape(Piece& piece, const Shape& shape)
{
    for (int i = 0; i < shape.count; i++)
        piece.push_back(new Block(shape.cells[i].column, shape.cells[i].row));
    for (Block* block : piece) {
        sf::Vector2f position = CellPosition(block->column, block->row);
        PlaceSprites(*block, position.x, position.y);
    }
}

// The preview piece becomes the falling piece at the top of the well, and a new preview piece is drawn.
void AdvancePiece(Piece& current, ColourWeights& weights, Piece& next)
{
    current = next;
    for (Block* block : current)
        MoveSprites(*block, -PreviewOffsetX, -PreviewOffsetY);
    next.clear();

    BuildShape(next, Shapes[Random(1, ShapeCount) - 1]);
    PieceColour colour = DrawColour(weights);
    UpdateWeights(weights, colour);
    PaintPiece(next, colour);
    for (Block* block : next)
        MoveSprites(*block, PreviewOffsetX, PreviewOffsetY);
}
