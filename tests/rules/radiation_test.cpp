// Colour radiation and removal on a bare Board: the four waves, the cap, the removal of full blocks.

#include "radiation.h"
#include "well_fixture.h"

#include <algorithm>

namespace {

// A full colour uses 252 in its component; black is all zero.
const Colour Red = {252, 0, 0};
const Colour Green = {0, 252, 0};
const Colour Blue = {0, 0, 252};
const Colour Black = {0, 0, 0};

// What one board block must go through: left alone, tinted and kept in the radiated list, or
// tinted past full and removed.
enum Fate { Untouched, Radiated, Removed };

struct BoardBlock {
    Cell cell;
    Colour before;
    Colour after;  // unused when removed
    Fate fate;
};

// A piece of one colour on the given cells, plus the board blocks around it, each with its
// expected colour and fate.
struct RadiationCase {
    const char* name;
    Colour pieceColour;
    std::vector<Cell> piece;
    std::vector<BoardBlock> board;
};

void PrintTo(const RadiationCase& c, std::ostream* os)
{
    *os << c.name;
}

class RadiationTest : public WellTest, public ::testing::WithParamInterface<RadiationCase> {};

TEST_P(RadiationTest, WavesTintTheBlocksAroundThePieceAndFullOnesGo)
{
    const RadiationCase& c = GetParam();
    std::vector<Block*> blocks;
    // Board blocks are placed before the piece is made, so blocks[i] lines up with c.board[i].
    for (const BoardBlock& b : c.board)
        blocks.push_back(Put(b.cell, b.before));
    const Piece& piece = MakePiece(c.piece, c.pieceColour);

    // Before removal, each touched block must appear exactly once in the returned list, however
    // many piece blocks or waves reach it.
    std::vector<Block*> radiated = RadiatePiece(piece);

    int expectRadiated = 0;
    int expectRemoved = 0;
    for (size_t i = 0; i < blocks.size(); i++) {
        EXPECT_EQ(std::count(radiated.begin(), radiated.end(), blocks[i]), c.board[i].fate == Untouched ? 0 : 1)
            << "block " << i;
        expectRadiated += c.board[i].fate != Untouched;
        expectRemoved += c.board[i].fate == Removed;
    }
    EXPECT_EQ(int(radiated.size()), expectRadiated);

    // Removal takes full blocks off both the Board and the radiated list and returns how many
    // went.
    int removed = RemoveFullBlocks(radiated);

    EXPECT_EQ(removed, expectRemoved);
    EXPECT_EQ(int(radiated.size()), expectRadiated - expectRemoved);
    for (size_t i = 0; i < blocks.size(); i++) {
        const BoardBlock& b = c.board[i];
        if (b.fate == Removed) {
            EXPECT_EQ(Board[b.cell.column][b.cell.row], nullptr) << "block " << i;
            continue;
        }
        // A kept block must still be the same object on its own cell, because removing its
        // neighbours does not move it.
        ASSERT_EQ(Board[b.cell.column][b.cell.row], blocks[i]) << "block " << i;
        EXPECT_EQ(blocks[i]->red, b.after.red) << "block " << i;
        EXPECT_EQ(blocks[i]->green, b.after.green) << "block " << i;
        EXPECT_EQ(blocks[i]->blue, b.after.blue) << "block " << i;
        EXPECT_EQ(std::count(radiated.begin(), radiated.end(), blocks[i]), b.fate == Radiated ? 1 : 0)
            << "block " << i;
    }
    // The piece's own blocks are never listed as radiated and keep the piece's colour.
    for (const Block* own : piece) {
        EXPECT_EQ(std::count(radiated.begin(), radiated.end(), own), 0);
        EXPECT_EQ(own->red, c.pieceColour.red);
        EXPECT_EQ(own->green, c.pieceColour.green);
        EXPECT_EQ(own->blue, c.pieceColour.blue);
    }
}

// Two blocks on row 15, in columns 0 and 1.
const std::vector<Cell> FloorDomino = {{0, 15}, {1, 15}};

// A column of black blocks over the domino's left block, from row 14 upwards; the last one given its own colour.
std::vector<BoardBlock> ChainOver(int length, Colour last, Colour lastAfter, Fate lastFate,
                                  const std::vector<Colour>& wavesOnBlack)
{
    // wavesOnBlack must hold at least length - 1 colours. The last block sits at row 15 - length
    // and takes wave length - 1: length 4 puts it at row 11, where it gets 86.
    std::vector<BoardBlock> chain;
    for (int i = 0; i < length - 1; i++)
        chain.push_back({{0, 14 - i}, Black, wavesOnBlack[i], Radiated});
    chain.push_back({{0, 14 - (length - 1)}, last, lastAfter, lastFate});
    return chain;
}

// The blue that a black block takes at waves 0 to 3 out from the piece.
const std::vector<Colour> BlueWaves = {{0, 0, 252}, {0, 0, 176}, {0, 0, 123}, {0, 0, 86}};

const std::vector<Cell> MidWellBlock = {{4, 8}};

// Two black blocks in a line going away from the mid-well block by (dc, dr) each: the first is reached straight
// from the piece and the second from the first, both only through that one side, so they take 252 then 176.
std::vector<BoardBlock> LineAway(int dc, int dr)
{
    // For (-1, 0) the two blocks sit at (3, 8) and (2, 8).
    Cell piece = MidWellBlock[0];
    return {{{piece.column + dc, piece.row + dr}, Black, {252, 0, 0}, Radiated},
            {{piece.column + 2 * dc, piece.row + 2 * dr}, Black, {176, 0, 0}, Radiated}};
}

// Traced on these cases, successive waves add 252, 176, 123 and then 86 to the piece's component,
// and each component stops at 252. A block whose three components sum to 750 or more is removed.
// In Sum750Goes, 160 + 86 = 246 and 252 + 252 + 246 = 750, so the block goes, while Sum749Stays
// reaches only 749. In BesideWavesZeroAndOne, a block reached at waves 0 and 1 takes 176 once. In
// SeveralRemoved, (0, 13) is reached through a block that is later removed and stays in its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadiationTest,
    ::testing::Values(
        RadiationCase{"NothingNearby", Red, FloorDomino, {{{5, 15}, Black, Black, Untouched},
                                                          {{2, 14}, Black, Black, Untouched}}},
        RadiationCase{"LineOfFiveFromARedPiece", Red, FloorDomino,
                      {{{0, 14}, Black, {252, 0, 0}, Radiated},
                       {{0, 13}, Black, {176, 0, 0}, Radiated},
                       {{0, 12}, Black, {123, 0, 0}, Radiated},
                       {{0, 11}, Black, {86, 0, 0}, Radiated},
                       {{0, 10}, Black, Black, Untouched}}},
        RadiationCase{"BesideTwoPieceBlocksRadiatedOnce", Green, {{4, 14}, {4, 15}, {5, 15}},
                      {{{5, 14}, {0, 100, 0}, {0, 252, 0}, Radiated}}},
        RadiationCase{"BesideWavesZeroAndOneTakes176", Red, {{4, 15}, {5, 15}},
                      {{{4, 14}, Black, {252, 0, 0}, Radiated},
                       {{5, 14}, Black, {252, 0, 0}, Radiated},
                       {{4, 13}, Black, {176, 0, 0}, Radiated},
                       {{5, 13}, Black, {176, 0, 0}, Radiated}}},
        RadiationCase{"SpreadSkipsEmptyCellsAndDiagonals", Red, FloorDomino,
                      {{{0, 14}, Black, {252, 0, 0}, Radiated},
                       {{1, 13}, Black, Black, Untouched},
                       {{0, 12}, Black, Black, Untouched}}},
        RadiationCase{"GreenBlockTurnsYellowAndStays", Red, FloorDomino,
                      {{{1, 14}, Green, {252, 252, 0}, Radiated}}},
        RadiationCase{"BlueWaveTwoFillsAndRemoves", Blue, FloorDomino,
                      ChainOver(3, {252, 252, 123}, Black, Removed, BlueWaves)},
        RadiationCase{"CapAt252", Blue, FloorDomino,
                      ChainOver(4, {0, 0, 176}, {0, 0, 252}, Radiated, BlueWaves)},
        RadiationCase{"Sum749Stays", Blue, FloorDomino,
                      ChainOver(4, {252, 252, 159}, {252, 252, 245}, Radiated, BlueWaves)},
        RadiationCase{"Sum750Goes", Blue, FloorDomino, ChainOver(4, {252, 252, 160}, Black, Removed, BlueWaves)},
        RadiationCase{"SeveralRemovedAndAGapLeftBehind", Green, FloorDomino,
                      {{{0, 14}, {252, 0, 252}, Black, Removed},
                       {{1, 14}, {252, 0, 252}, Black, Removed},
                       {{2, 15}, {252, 0, 252}, Black, Removed},
                       {{0, 13}, {252, 0, 252}, {252, 176, 252}, Radiated}}},
        RadiationCase{"BlackPieceRadiatesButRemovesNothing", Black, FloorDomino,
                      {{{0, 14}, {252, 252, 0}, {252, 252, 0}, Radiated},
                       {{0, 13}, {252, 0, 252}, {252, 0, 252}, Radiated},
                       {{2, 15}, {0, 252, 252}, {0, 252, 252}, Radiated}}},
        RadiationCase{"SpreadsLeft", Red, MidWellBlock, LineAway(-1, 0)},
        RadiationCase{"SpreadsRight", Red, MidWellBlock, LineAway(1, 0)},
        RadiationCase{"SpreadsUp", Red, MidWellBlock, LineAway(0, -1)},
        RadiationCase{"SpreadsDown", Red, MidWellBlock, LineAway(0, 1)}),
    [](const ::testing::TestParamInfo<RadiationCase>& info) { return std::string(info.param.name); });

// An empty piece gives an empty list and removes nothing; the red block at (4, 15) keeps its
// colour.
TEST_F(WellTest, EmptyPieceRadiatesNothing)
{
    Put({4, 15}, Red);
    Piece empty;
    std::vector<Block*> radiated = RadiatePiece(empty);
    EXPECT_TRUE(radiated.empty());
    EXPECT_EQ(RemoveFullBlocks(radiated), 0);
    EXPECT_EQ(Board[4][15]->red, 252);
}

}  // namespace
