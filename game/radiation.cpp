// The central rule: a landed piece pours its colour into the blocks around it, and full blocks are removed.
// The flash animation around these two lives with the landing; nothing here draws.

#include "radiation.h"
#include "board.h"

#include <algorithm>

const int WaveCount = 4;
const double WaveFalloff = 0.7;  // each wave carries this share of the one before, truncated
const int FullSum = 750;         // a block whose components come to this much is removed

// Appends the Board blocks beside a block (up, right, down, left) to the frontier. With `skipVisited`
// a block already queued is left out; the seed passes false, so a block beside two piece blocks comes twice.
static void QueueNeighbours(const Block& block, bool visited[BoardColumns][BoardRows], bool skipVisited,
                            std::vector<Block*>& frontier)
{
    const int dc[4] = {0, 1, 0, -1};
    const int dr[4] = {-1, 0, 1, 0};
    for (int i = 0; i < 4; i++) {
        int column = block.column + dc[i];
        int row = block.row + dr[i];
        if (column < 0 || column >= BoardColumns || row < 0 || row >= BoardRows)
            continue;
        Block* neighbour = Board[column][row];
        if (!neighbour || (skipVisited && visited[column][row]))
            continue;
        frontier.push_back(neighbour);
        visited[column][row] = true;
    }
}

// Drops the second and later copies of a block, keeping the first-come order.
static void RemoveDuplicates(std::vector<Block*>& wave)
{
    std::vector<Block*> unique;
    for (Block* block : wave) {
        if (std::find(unique.begin(), unique.end(), block) == unique.end())
            unique.push_back(block);
    }
    wave.swap(unique);
}

// Adds one wave's strength to a block: all three components first, then each held within 0..252.
static void Tint(Block& block, const int strength[3])
{
    block.red += strength[0];
    block.green += strength[1];
    block.blue += strength[2];
    block.red = ClampComponent(block.red);
    block.green = ClampComponent(block.green);
    block.blue = ClampComponent(block.blue);
}

// The piece's colour spreads over the Board's blocks next to it in four waves, each block reached once.
// Returns every block radiated, each once; an empty piece radiates nothing.
std::vector<Block*> RadiatePiece(const Piece& piece)
{
    std::vector<Block*> radiated;
    if (piece.empty())
        return radiated;

    int strength[3] = {piece[0]->red, piece[0]->green, piece[0]->blue};
    bool visited[BoardColumns][BoardRows] = {};
    std::vector<Block*> wave;
    for (const Block* block : piece)
        QueueNeighbours(*block, visited, false, wave);

    for (int w = 0; w < WaveCount && !wave.empty(); w++) {
        RemoveDuplicates(wave);
        std::vector<Block*> nextWave;
        for (Block* block : wave) {
            Tint(*block, strength);
            QueueNeighbours(*block, visited, true, nextWave);
            radiated.push_back(block);
        }
        wave.swap(nextWave);
        for (int& component : strength)
            component = int(component * WaveFalloff);
    }
    return radiated;
}

// Takes out of the list every block whose components come to 750 or more, empties its Board cell and
// frees it. Returns how many were removed.
int RemoveFullBlocks(std::vector<Block*>& radiated)
{
    int removed = 0;
    std::vector<Block*> kept;
    for (Block* block : radiated) {
        if (block->red + block->green + block->blue < FullSum) {
            kept.push_back(block);
            continue;
        }
        Board[block->column][block->row] = nullptr;
        delete block;
        removed++;
    }
    radiated.swap(kept);
    return removed;
}
