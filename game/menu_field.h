// The title menu's animated field: 20 x 15 blocks over which colour drops spread in diamond rings and fade.
#pragma once

#include "block.h"
#include <list>
#include <vector>

const int FieldColumns = 20;
const int FieldRows = 15;
const int DropLastRing = 30;   // a drop is removed in the tick of this ring

// One colour drop, spreading one ring a tick from its centre cell.
struct Drop {
    float radius;  // 0 until its centre step; then the radius of its next ring, 1..30
    int addR;      // one of the three is 255, the others 0: added to every cell the drop reaches
    int addG;
    int addB;
    int col;       // centre column, 1..18
    int row;       // centre row, 1..14
};

struct MenuField {
    Block* cells[FieldColumns][FieldRows];  // indexed [column][row]; each cell's colour is its block's
    std::list<Drop*> drops;                 // oldest first
    int spawnCountdown;                     // ticks until the next drop is spawned
};

// Makes the 300 colourless blocks, placed 33 pixels apart from (-4, -2), with no drops yet.
void BuildField(MenuField& field);

// Releases every block and every drop.
void FreeField(MenuField& field);

// The cells of the field at Manhattan distance `radius` from (col, row), each once, walked clockwise from the
// top corner as four diagonal sides, each side ending at the next corner.
std::vector<sf::Vector2i> RingCells(int col, int row, int radius);

// One tick of the field: every cell fades by 16, a drop may be spawned, and every drop takes one step.
void AdvanceField(MenuField& field);
