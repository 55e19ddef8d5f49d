// The central rule: a landed piece pours its colour into the blocks around it; blocks that fill up are removed.
#pragma once

#include "block.h"
#include <vector>

// The piece's colour spreads over the Board's blocks next to it in four waves (252, 176, 123, 86 for a full
// component), each block reached once and held within 0..252. The piece's own blocks must not be in the Board.
// Returns every block radiated, each once.
std::vector<Block*> RadiatePiece(const Piece& piece);

// Takes out of the list every block whose components come to 750 or more, empties its Board cell and frees it.
// Returns how many were removed.
int RemoveFullBlocks(std::vector<Block*>& radiated);
