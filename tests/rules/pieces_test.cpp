// Piece generation: the weight rules, the colour draw's chances, the five shapes and the preview's place.

#include "pieces.h"
#include "random.h"
#include "well_fixture.h"

#include <cmath>
#include <set>

// Found by argument lookup, so they stay beside ColourWeights in the global namespace.
static bool operator==(const ColourWeights& a, const ColourWeights& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.black == b.black;
}

// Lets gtest print a failing ColourWeights as (red, green, blue, black) instead of as raw bytes.
static void PrintTo(const ColourWeights& w, std::ostream* os)
{
    *os << "(" << w.red << ", " << w.green << ", " << w.blue << ", " << w.black << ")";
}

namespace {

// Every randomized test reseeds with this value first, so counts and chi-square results repeat
// from run to run.
const unsigned int TestSeed = 20240611;

// One UpdateWeights scenario: start is carried through each colour of draws in order, and the
// result must equal end.
struct WeightCase {
    const char* name;
    ColourWeights start;
    std::vector<PieceColour> draws;
    ColourWeights end;
};

void PrintTo(const WeightCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateWeightsTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(UpdateWeightsTest, CarriesTheWeightsThroughTheDraws)
{
    const WeightCase& c = GetParam();
    ColourWeights weights = c.start;
    for (PieceColour drawn : c.draws)
        UpdateWeights(weights, drawn);
    EXPECT_EQ(weights, c.end);
}

// By these cases a draw raises every colour by 3, up to 27, and black by 1, up to 3, then takes 9
// from the drawn colour, and 9 or less after the raise becomes 0. GreenRaisesTheOthers traces {0,
// 20, 10, 1} to {3, 23 - 9 = 14, 13, 2}. TwoReds takes red from 18 to 21 - 9 = 12. A black draw
// only takes 1 from black.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateWeightsTest,
    ::testing::Values(
        WeightCase{"OneRed", StartingWeights, {PieceRed}, {18, 27, 27, 3}},
        WeightCase{"TwoReds", StartingWeights, {PieceRed, PieceRed}, {12, 27, 27, 3}},
        WeightCase{"RaisesStopAt27And3", {25, 26, 27, 3}, {PieceBlue}, {27, 27, 18, 3}},
        WeightCase{"NineOrLessAfterTheRaiseBecomesZero", {6, 27, 27, 3}, {PieceRed}, {0, 27, 27, 3}},
        WeightCase{"TenAfterTheRaiseBecomesOne", {7, 27, 27, 3}, {PieceRed}, {1, 27, 27, 3}},
        WeightCase{"GreenRaisesTheOthers", {0, 20, 10, 1}, {PieceGreen}, {3, 14, 13, 2}},
        WeightCase{"ThreeBlacksEmptyBlack", StartingWeights, {PieceBlack, PieceBlack, PieceBlack}, {27, 27, 27, 0}},
        WeightCase{"AColourBringsBlackBack", {27, 27, 27, 0}, {PieceBlue}, {27, 27, 18, 1}},
        WeightCase{"BlackTouchesNothingElse", {6, 3, 18, 2}, {PieceBlack}, {6, 3, 18, 1}}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

struct ChanceCase {
    const char* name;
    ColourWeights weights;
};

void PrintTo(const ChanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawColourTest : public ::testing::TestWithParam<ChanceCase> {};

// Over many draws each colour comes in proportion to its weight; a colour of weight 0 never comes.
TEST_P(DrawColourTest, ColoursComeInProportionToTheirWeights)
{
    const ColourWeights& w = GetParam().weights;
    // Same order as count, which is indexed by DrawColour's result, so index i in both arrays
    // refers to one colour.
    const int weight[4] = {w.red, w.green, w.blue, w.black};
    const int total = w.red + w.green + w.blue + w.black;
    // Drawing 1000 times the total makes each colour's expected count exactly 1000 times its
    // weight: {6, 3, 18, 0} gives 27000 draws with 6000 reds expected.
    const int draws = 1000 * total;
    int count[4] = {0, 0, 0, 0};
    SeedRandom(TestSeed);
    for (int i = 0; i < draws; i++)
        count[DrawColour(w)]++;

    double chiSquare = 0;
    for (int colour = 0; colour < 4; colour++) {
        // A zero weight must give zero draws and is left out of the sum, since its expected count
        // of 0 would divide by zero.
        if (weight[colour] == 0) {
            EXPECT_EQ(count[colour], 0) << "colour " << colour;
            continue;
        }
        double expected = 1000.0 * weight[colour];
        chiSquare += (count[colour] - expected) * (count[colour] - expected) / expected;
    }
    // At most 3 degrees of freedom; a sound draw passes 30 about once in a million seeds.
    EXPECT_LT(chiSquare, 30.0) << count[0] << " " << count[1] << " " << count[2] << " " << count[3];
}

// RedJustEmptied checks a 0 that UpdateWeights produces; OnlyBlack checks the draw when three
// weights are zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawColourTest,
    ::testing::Values(ChanceCase{"Start", StartingWeights}, ChanceCase{"LeastSum", {6, 3, 18, 0}},
                      ChanceCase{"RedJustEmptied", {0, 27, 27, 3}}, ChanceCase{"OnlyBlack", {0, 0, 0, 2}}),
    [](const ::testing::TestParamInfo<ChanceCase>& info) { return std::string(info.param.name); });

struct Bounds {
    int low;
    int high;
};

void PrintTo(const Bounds& b, std::ostream* os)
{
    *os << b.low << ".." << b.high;
}

class RandomTest : public ::testing::TestWithParam<Bounds> {};

TEST_P(RandomTest, StaysWithinItsBoundsAndReachesBoth)
{
    const Bounds b = GetParam();
    SeedRandom(TestSeed);
    bool seenLow = false;
    bool seenHigh = false;
    // With 20000 draws, missing either end of even the widest range, 1..84, is vanishingly
    // unlikely for a sound generator.
    for (int i = 0; i < 20000; i++) {
        int value = Random(b.low, b.high);
        // ASSERT stops at the first value out of range rather than reporting thousands of
        // failures.
        ASSERT_GE(value, b.low);
        ASSERT_LE(value, b.high);
        seenLow = seenLow || value == b.low;
        seenHigh = seenHigh || value == b.high;
    }
    EXPECT_TRUE(seenLow);
    EXPECT_TRUE(seenHigh);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomTest,
                         ::testing::Values(Bounds{1, 5}, Bounds{1, 84}, Bounds{1, 27}, Bounds{-3, 3}, Bounds{0, 1},
                                           Bounds{7, 7}));

TEST(RandomTest, SameSeedSameSequence)
{
    // Reseeding with the same value must replay the same 50 values.
    SeedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 50; i++)
        first.push_back(Random(1, 1000000));
    SeedRandom(7);
    for (int i = 0; i < 50; i++)
        EXPECT_EQ(Random(1, 1000000), first[i]);
}

// Column-row pairs in the piece's own block order, so comparing two lists checks the order as well
// as the cells.
typedef std::vector<std::pair<int, int>> CellList;

CellList CellsOf(const Piece& piece)
{
    CellList cells;
    for (const Block* block : piece)
        cells.push_back({block->column, block->row});
    return cells;
}

// Blocks of the preview stand 300 pixels right of and 386 below their cells; the colour is one of the four.
void ExpectPreview(const Piece& next)
{
    ASSERT_FALSE(next.empty());
    for (const Block* block : next) {
        sf::Vector2f at = CellPosition(block->column, block->row) + sf::Vector2f(300, 386);
        EXPECT_EQ(block->blockSprite.getPosition(), at);
        EXPECT_EQ(block->shellSprite.getPosition(), at);
        EXPECT_EQ(block->glassSprite.getPosition(), at);
        EXPECT_EQ(block->red, next[0]->red);
        EXPECT_EQ(block->green, next[0]->green);
        EXPECT_EQ(block->blue, next[0]->blue);
    }
    // A coloured preview has one component at 252 and two at 0; a black one has all three at 0.
    int full = (next[0]->red == 252) + (next[0]->green == 252) + (next[0]->blue == 252);
    int none = (next[0]->red == 0) + (next[0]->green == 0) + (next[0]->blue == 0);
    EXPECT_TRUE((full == 1 && none == 2) || none == 3);
}

class AdvancePieceTest : public WellTest {
protected:
    Piece current;
    Piece next;
    ColourWeights weights = StartingWeights;

    // Frees both pieces before the well fixture tears down; either may be empty, as current is
    // after the first call.
    void TearDown() override
    {
        FreePiece(current);
        FreePiece(next);
        WellTest::TearDown();
    }
};

TEST_F(AdvancePieceTest, FirstCallMakesOnlyThePreview)
{
    SeedRandom(TestSeed);
    // With nothing previewed yet, the call only fills next; drawing its colour is what moves the
    // weights off their start.
    AdvancePiece(current, weights, next);
    EXPECT_TRUE(current.empty());
    ExpectPreview(next);
    EXPECT_FALSE(weights == StartingWeights);
}

TEST_F(AdvancePieceTest, OnlyTheFiveShapesComeEachInCreationOrderAndThePreviewIsPromoted)
{
    // The five allowed cell lists, each in the order the blocks are created; the right cells
    // listed in another order fail.
    const std::set<CellList> shapes = {
        {{4, 0}, {5, 0}, {4, 1}, {5, 1}},
        {{4, 1}, {5, 1}, {6, 1}},
        {{4, 1}, {5, 1}},
        {{4, 0}, {4, 1}, {5, 1}},
        {{5, 0}, {4, 1}, {5, 1}},
    };
    std::set<CellList> seen;
    SeedRandom(TestSeed);
    // Primes next so that each pass of the loop starts with a preview to check.
    AdvancePiece(current, weights, next);
    for (int i = 0; i < 200; i++) {
        // Copies the block pointers, so the later comparison proves the same blocks were promoted
        // rather than new ones made.
        const Piece shown = next;
        const CellList shownCells = CellsOf(next);
        EXPECT_EQ(shapes.count(shownCells), 1u) << "piece " << i;
        seen.insert(shownCells);
        ExpectPreview(next);

        // The game would have written the falling piece into the Board by now.
        FreePiece(current);
        // Moves next into current and makes a fresh preview.
        AdvancePiece(current, weights, next);

        EXPECT_EQ(current, shown);
        EXPECT_EQ(CellsOf(current), shownCells);
        for (const Block* block : current)
            ExpectOnCell(*block);
        // The four weights must never sum to less than 27 at any point in the 200 draws.
        EXPECT_GE(weights.red + weights.green + weights.blue + weights.black, 27);
    }
    // Over 200 pieces, each of the five shapes must have come at least once.
    EXPECT_EQ(seen, shapes);
}

// The colour a block of a piece wears.
PieceColour ColourOf(const Block& block)
{
    // Checked in the order red, green, blue; a block with no full component counts as black.
    if (block.red == FullComponent)
        return PieceRed;
    if (block.green == FullComponent)
        return PieceGreen;
    if (block.blue == FullComponent)
        return PieceBlue;
    return PieceBlack;
}

// Each new preview wears the very colour whose draw carried the weights on.
TEST_F(AdvancePieceTest, ThePreviewWearsTheColourTheWeightsWereCarriedOnBy)
{
    SeedRandom(TestSeed);
    for (int i = 0; i < 100; i++) {
        // Copied before the call, then carried on by the colour the new preview shows; it matches
        // only if AdvancePiece applied that same colour exactly once.
        ColourWeights expected = weights;
        FreePiece(current);
        AdvancePiece(current, weights, next);
        UpdateWeights(expected, ColourOf(*next[0]));
        EXPECT_EQ(weights, expected) << "piece " << i;
    }
}

}  // namespace
