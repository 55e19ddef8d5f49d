// The title menu's field of blocks: decay, colour drops and their diamond rings.

#include "menu_field.h"
#include "random.h"

const float FieldLeft = -4;       // pixels: top-left of cell (0, 0)
const float FieldTop = -2;
const float FieldPitch = 33;      // pixels between cells, both ways
const int FieldDecay = 16;        // colour lost by every cell each tick
const int DropAmount = 255;       // colour a drop adds; held to 252 in the cell
const int FirstSpawnCountdown = 5;

// Makes the 300 blocks; their own column and row stay 0, since the field indexes them itself.
void BuildField(MenuField& field)
{
    for (int c = 0; c < FieldColumns; c++)
        for (int r = 0; r < FieldRows; r++) {
            field.cells[c][r] = new Block(0, 0);
            PlaceSprites(*field.cells[c][r], FieldLeft + FieldPitch * c, FieldTop + FieldPitch * r);
        }
    field.drops.clear();
    field.spawnCountdown = FirstSpawnCountdown;
}

// Releases every block and every drop.
void FreeField(MenuField& field)
{
    for (int c = 0; c < FieldColumns; c++)
        for (int r = 0; r < FieldRows; r++) {
            delete field.cells[c][r];
            field.cells[c][r] = nullptr;
        }
    for (Drop* drop : field.drops)
        delete drop;
    field.drops.clear();
}

// True when a coordinate moving by `step` has passed the far side of 0..size-1, never to come back.
static bool HasLeft(int at, int step, int size)
{
    return step > 0 ? at >= size : at < 0;
}

// The four sides of a ring: each starts at a corner (as a multiple of the radius) and moves diagonally.
struct RingSide {
    int cornerColumn, cornerRow;  // times the radius, from the centre
    int stepColumn, stepRow;
};

const RingSide RingSides[4] = {
    {0, -1, +1, +1},  // from the top corner down to the right corner
    {+1, 0, -1, +1},  // from the right corner down to the bottom corner
    {0, +1, -1, -1},  // from the bottom corner up to the left corner
    {-1, 0, +1, -1},  // from the left corner up to the top corner
};

// A position not yet in the grid is passed over; one that has left it in the side's direction ends the side.
// Every side starts from its own corner and ends with the next.
std::vector<sf::Vector2i> RingCells(int col, int row, int radius)
{
    std::vector<sf::Vector2i> cells;
    for (const RingSide& side : RingSides)
        for (int k = 1; k <= radius; k++) {
            int c = col + side.cornerColumn * radius + side.stepColumn * k;
            int r = row + side.cornerRow * radius + side.stepRow * k;
            if (HasLeft(c, side.stepColumn, FieldColumns) || HasLeft(r, side.stepRow, FieldRows))
                break;
            if (c >= 0 && c < FieldColumns && r >= 0 && r < FieldRows)
                cells.push_back(sf::Vector2i(c, r));
        }
    return cells;
}

// Adds a drop's colour to a block, each component held within 0..252.
static void AddColour(Block& block, const Drop& drop)
{
    block.red = ClampComponent(block.red + drop.addR);
    block.green = ClampComponent(block.green + drop.addG);
    block.blue = ClampComponent(block.blue + drop.addB);
}

// Every cell loses 16 of each component.
static void DecayField(MenuField& field)
{
    for (int c = 0; c < FieldColumns; c++)
        for (int r = 0; r < FieldRows; r++) {
            Block& block = *field.cells[c][r];
            block.red = ClampComponent(block.red - FieldDecay);
            block.green = ClampComponent(block.green - FieldDecay);
            block.blue = ClampComponent(block.blue - FieldDecay);
        }
}

// A new drop of one full primary colour somewhere away from the top row and the side columns; the random
// numbers are drawn as centre column, centre row, colour, then the two halves of the next countdown.
static void SpawnDrop(MenuField& field)
{
    Drop* drop = new Drop{0, 0, 0, 0, 0, 0};
    drop->col = Random(1, FieldColumns - 2);
    drop->row = Random(1, FieldRows - 1);
    switch (Random(1, 3)) {
    case 1: drop->addR = DropAmount; break;
    case 2: drop->addG = DropAmount; break;
    default: drop->addB = DropAmount; break;
    }
    field.drops.push_back(drop);
    field.spawnCountdown = Random(0, 9) + Random(0, 9);
}

// A drop's step: its centre cell first, then one ring a tick. True once its last ring is done.
static bool AdvanceDrop(MenuField& field, Drop& drop)
{
    if (drop.radius < 1) {
        AddColour(*field.cells[drop.col][drop.row], drop);
        drop.radius = 1;
        return false;
    }
    for (const sf::Vector2i& cell : RingCells(drop.col, drop.row, static_cast<int>(drop.radius)))
        AddColour(*field.cells[cell.x][cell.y], drop);
    drop.radius += 1;
    return drop.radius > DropLastRing;
}

// Decay, then perhaps a new drop, then every drop oldest first; an expired drop is released at once.
void AdvanceField(MenuField& field)
{
    DecayField(field);
    if (field.spawnCountdown <= 0)
        SpawnDrop(field);
    for (std::list<Drop*>::iterator it = field.drops.begin(); it != field.drops.end();) {
        if (AdvanceDrop(field, **it)) {
            delete *it;
            it = field.drops.erase(it);
        } else {
            ++it;
        }
    }
    field.spawnCountdown--;
}
