// The well's grid: the three tests before a move, the two falls of a landing, and sprites that follow cells.

#include "well_fixture.h"

namespace {

TEST(BlockTest, NewBlockIsColourlessOnItsCellWithGlassAtAlpha200)
{
    // A fresh block sits on the cell it was given, starts with no colour and no flash, and takes
    // its three sprites from the shared block, shell and glass textures; only the glass is drawn
    // part transparent.
    Block block(3, 7);
    EXPECT_EQ(block.column, 3);
    EXPECT_EQ(block.row, 7);
    EXPECT_EQ(block.red + block.green + block.blue, 0);
    EXPECT_EQ(block.flash, 0);
    EXPECT_EQ(block.blockSprite.getTexture(), &BlockImage);
    EXPECT_EQ(block.shellSprite.getTexture(), &ShellImage);
    EXPECT_EQ(block.glassSprite.getTexture(), &GlassImage);
    EXPECT_EQ(block.shellSprite.getColor(), sf::Color::White);
    EXPECT_EQ(block.glassSprite.getColor(), sf::Color(255, 255, 255, 200));
}

TEST(BlockTest, CellPositionsAndStepsKeepSpritesOnTheirCells)
{
    // Cells are 32 pixels apart from an origin of (62, -62), so row 0 lies above the top edge:
    // column 9 gives 62 + 9 * 32 = 350 and row 15 gives -62 + 15 * 32 = 418.
    EXPECT_EQ(CellPosition(0, 0), sf::Vector2f(62, -62));
    EXPECT_EQ(CellPosition(9, 15), sf::Vector2f(350, 418));

    Block block(4, 1);
    sf::Vector2f start = CellPosition(4, 1);
    // The sprites must start on the cell, so that ExpectOnCell shows StepBlock moved them by the
    // same (-2, 3) as the cell, to (2, 4).
    PlaceSprites(block, start.x, start.y);
    StepBlock(block, -2, 3);
    EXPECT_EQ(block.column, 2);
    EXPECT_EQ(block.row, 4);
    ExpectOnCell(block);
}

// Expected answers of CanMoveLeft, CanMoveRight and IsBlockedBelow for a piece with the given
// board blocks.
struct MoveCase {
    const char* name;
    std::vector<Cell> piece;
    std::vector<Cell> board;
    bool left;
    bool right;
    bool blocked;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoveTestsTest : public WellTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTestsTest, AskTheBoundsAndTheBoardOnly)
{
    // Only the board cells go into Board; the piece's blocks stay out of it, so a piece's own
    // neighbouring block never counts against a move.
    const MoveCase& c = GetParam();
    for (Cell cell : c.board)
        Put(cell);
    const Piece& piece = MakePiece(c.piece);
    EXPECT_EQ(CanMoveLeft(piece), c.left);
    EXPECT_EQ(CanMoveRight(piece), c.right);
    EXPECT_EQ(IsBlockedBelow(piece), c.blocked);
}

// Every Board cell but the piece's own.
std::vector<Cell> AllCellsBut(const std::vector<Cell>& taken)
{
    // Every cell of the grid except the taken ones, so the piece is boxed in on all sides.
    std::vector<Cell> cells;
    for (int column = 0; column < BoardColumns; column++) {
        for (int row = 0; row < BoardRows; row++) {
            bool free = true;
            for (Cell cell : taken)
                free = free && !(cell.column == column && cell.row == row);
            if (free)
                cells.push_back({column, row});
        }
    }
    return cells;
}

// Two blocks side by side in row 1, away from the walls and the floor.
const std::vector<Cell> Domino = {{4, 1}, {5, 1}};

// Each block of a piece is tested: an empty piece may move both ways and is never blocked, and in
// the L cases one block alone decides the answer. Diagonal neighbours never block, the walls at
// columns 0 and 9 act as blocks, and so does the floor below row 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTestsTest,
    ::testing::Values(
        MoveCase{"EmptyPiece", {}, {}, true, true, false},
        MoveCase{"DominoOnEmptyBoardIgnoresItsOwnBlocks", Domino, {}, true, true, false},
        MoveCase{"DiagonalBlocksDoNotCount", Domino, {{3, 2}, {6, 2}, {3, 0}, {6, 0}}, true, true, false},
        MoveCase{"BlockToTheLeft", Domino, {{3, 1}}, false, true, false},
        MoveCase{"BlockToTheRight", Domino, {{6, 1}}, true, false, false},
        MoveCase{"BlockBelowTheSecondBlock", Domino, {{5, 2}}, true, true, true},
        MoveCase{"LeftColumn", {{0, 5}, {1, 5}}, {}, false, true, false},
        MoveCase{"RightColumn", {{8, 5}, {9, 5}}, {}, true, false, false},
        MoveCase{"BottomRow", {{4, 15}, {5, 15}}, {}, true, true, true},
        MoveCase{"LeftColumnInAFullWell", {{0, 3}}, AllCellsBut({{0, 3}}), false, false, true},
        MoveCase{"RightBottomCornerInAFullWell", {{9, 15}}, AllCellsBut({{9, 15}}), false, false, true},
        MoveCase{"LUpperBlockDecidesLeft", {{4, 0}, {4, 1}, {5, 1}}, {{3, 0}}, false, true, false},
        MoveCase{"LLastBlockDecidesRight", {{4, 0}, {4, 1}, {5, 1}}, {{6, 1}}, true, false, false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

struct DropCase {
    const char* name;
    std::vector<Cell> piece;
    std::vector<Cell> board;
    std::vector<Cell> landed;  // where each piece block comes to rest, in piece order
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class DropPieceBlocksTest : public WellTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropPieceBlocksTest, EachBlockFallsOnItsOwnAndTheBoardStaysAsItWas)
{
    // Each piece block falls on its own, so a piece may come apart, and Board is left holding only
    // the blocks that were put in it.
    const DropCase& c = GetParam();
    std::vector<Block*> board;
    for (Cell cell : c.board)
        board.push_back(Put(cell));
    Piece& piece = MakePiece(c.piece);

    DropPieceBlocks(piece);

    ASSERT_EQ(piece.size(), c.landed.size());
    for (size_t i = 0; i < piece.size(); i++) {
        EXPECT_EQ(piece[i]->column, c.landed[i].column) << "piece block " << i;
        EXPECT_EQ(piece[i]->row, c.landed[i].row) << "piece block " << i;
        ExpectOnCell(*piece[i]);
    }
    EXPECT_EQ(BoardCount(), int(c.board.size()));
    for (size_t i = 0; i < board.size(); i++)
        EXPECT_EQ(Board[c.board[i].column][c.board[i].row], board[i]);
}

// Both ends are included: Column(4, 2, 15) gives 14 cells.
std::vector<Cell> Column(int column, int fromRow, int toRow)
{
    std::vector<Cell> cells;
    for (int row = fromRow; row <= toRow; row++)
        cells.push_back({column, row});
    return cells;
}

// In SquareOverAnUnevenFloor, column 4 is full from row 2, so the left half stays put while the
// right half falls to rows 14 and 15; the upper block lands on the lower one, so piece blocks stop
// on each other too. In StraightThreeOverSteps, the block at (4, 1) lands on (4, 10) at row 9, the
// middle one reaches the floor, and the right one stops at 13 over the two blocks in column 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropPieceBlocksTest,
    ::testing::Values(
        DropCase{"EmptyPiece", {}, {{4, 15}}, {}},
        DropCase{"SquareOnTheFloorKeepsItsOrder",
                 {{4, 0}, {5, 0}, {4, 1}, {5, 1}}, {}, {{4, 14}, {5, 14}, {4, 15}, {5, 15}}},
        DropCase{"SquareOverAnUnevenFloorComesApart",
                 {{4, 0}, {5, 0}, {4, 1}, {5, 1}}, Column(4, 2, 15), {{4, 0}, {5, 14}, {4, 1}, {5, 15}}},
        DropCase{"LOnABoardBlock", {{4, 13}, {4, 14}, {5, 14}}, {{4, 15}}, {{4, 13}, {4, 14}, {5, 15}}},
        DropCase{"StraightThreeOverSteps",
                 {{4, 1}, {5, 1}, {6, 1}}, {{4, 10}, {6, 15}, {6, 14}}, {{4, 9}, {5, 15}, {6, 13}}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

struct SettleCase {
    const char* name;
    std::vector<Cell> before;
    std::vector<Cell> after;  // where each block comes to rest, in the order of `before`
};

void PrintTo(const SettleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettleBoardTest : public WellTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettleBoardTest, BlocksFallStraightDownInTheirFormerOrder)
{
    // Every Board block falls straight down in its own column until it meets the floor or the
    // block below it. Blocks keep their order in the column, and Board must hold each block at its
    // new cell.
    const SettleCase& c = GetParam();
    std::vector<Block*> blocks;
    for (Cell cell : c.before)
        blocks.push_back(Put(cell));

    SettleBoard();

    EXPECT_EQ(BoardCount(), int(blocks.size()));
    for (size_t i = 0; i < blocks.size(); i++) {
        EXPECT_EQ(blocks[i]->column, c.after[i].column) << "block " << i;
        EXPECT_EQ(blocks[i]->row, c.after[i].row) << "block " << i;
        EXPECT_EQ(Board[c.after[i].column][c.after[i].row], blocks[i]) << "block " << i;
        ExpectOnCell(*blocks[i]);
    }
}

// GappedColumn closes both gaps: rows 5, 9 and 15 become 13, 14 and 15. In StackOverAGap, the
// stack of three drops two rows as one and lands on the floor block.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleBoardTest,
    ::testing::Values(
        SettleCase{"GappedColumn", {{3, 5}, {3, 9}, {3, 15}}, {{3, 13}, {3, 14}, {3, 15}}},
        SettleCase{"TopRowToTheFloor", {{7, 0}}, {{7, 15}}},
        SettleCase{"ColumnsFallApart",
                   {{0, 0}, {0, 1}, {1, 4}, {1, 12}, {9, 14}},
                   {{0, 14}, {0, 15}, {1, 14}, {1, 15}, {9, 15}}},
        SettleCase{"StackOverAGap", {{5, 10}, {5, 11}, {5, 12}, {5, 15}}, {{5, 12}, {5, 13}, {5, 14}, {5, 15}}}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

TEST_F(WellTest, SettleBoardAtRestMovesNothing)
{
    // The stack in column 2 and the two floor blocks already rest on something, so none of them
    // may fall.
    std::vector<Block*> blocks;
    for (Cell cell : Column(2, 6, 15))
        blocks.push_back(Put(cell));
    blocks.push_back(Put({3, 15}));
    blocks.push_back(Put({9, 15}));
    // Sprites off their cells show any move at all, even one that ends where it began.
    for (Block* block : blocks)
        PlaceSprites(*block, 1000, 1000);

    SettleBoard();

    EXPECT_EQ(BoardCount(), int(blocks.size()));
    for (Block* block : blocks) {
        EXPECT_EQ(Board[block->column][block->row], block);
        EXPECT_EQ(block->blockSprite.getPosition(), sf::Vector2f(1000, 1000));
        EXPECT_EQ(block->shellSprite.getPosition(), sf::Vector2f(1000, 1000));
        EXPECT_EQ(block->glassSprite.getPosition(), sf::Vector2f(1000, 1000));
    }
}

TEST_F(WellTest, ShiftPieceMovesCellsAndSpritesTogether)
{
    // The three shifts add up to (+1, +5), so (5, 0) ends at (6, 5) and (4, 1) ends at (5, 6); the
    // sprites must follow every step.
    Piece& piece = MakePiece({{5, 0}, {4, 1}, {5, 1}});
    ShiftPiece(piece, -1, 0);
    ShiftPiece(piece, 0, 5);
    ShiftPiece(piece, 2, 0);
    EXPECT_EQ(piece[0]->column, 6);
    EXPECT_EQ(piece[0]->row, 5);
    EXPECT_EQ(piece[1]->column, 5);
    EXPECT_EQ(piece[1]->row, 6);
    for (Block* block : piece)
        ExpectOnCell(*block);
}

TEST_F(WellTest, FreeBoardEmptiesEveryCell)
{
    // The blocks lie in opposite corners and in the middle, so a cleared grid shows that every
    // cell was reached.
    Put({0, 0});
    Put({9, 15});
    Put({4, 7});
    FreeBoard();
    EXPECT_EQ(BoardCount(), 0);
}

}  // namespace
