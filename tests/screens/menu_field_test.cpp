// The title menu's field: the rings a drop walks at the grid's edges, a drop's 31 ticks, the holding of the
// colours, and when drops are spawned.

#include "menu_field.h"
#include "random.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <set>

namespace {

typedef std::vector<sf::Vector2i> Cells;

TEST(MenuRing, EdgeRingsNearTheTopLeftCorner)
{
    EXPECT_EQ(RingCells(1, 1, 1), Cells({{2, 1}, {1, 2}, {0, 1}, {1, 0}}));
    EXPECT_EQ(RingCells(1, 1, 2), Cells({{2, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 2}, {0, 0}}));
}

// From the middle, ring 17 reaches only two corners of the grid and the later rings reach nothing.
TEST(MenuRing, FarRingsFromTheMiddle)
{
    EXPECT_EQ(RingCells(9, 7, 17), Cells({{19, 0}, {19, 14}}));
    for (int radius = 18; radius <= DropLastRing; radius++)
        EXPECT_TRUE(RingCells(9, 7, radius).empty()) << "ring " << radius;
}

// Whatever the centre and the radius, the walk visits every in-grid cell at that distance exactly once.
TEST(MenuRing, EveryRingIsItsDiamondClippedToTheGrid)
{
    for (int col = 1; col <= FieldColumns - 2; col++)
        for (int row = 1; row < FieldRows; row++)
            for (int radius = 1; radius <= DropLastRing; radius++) {
                std::set<std::pair<int, int>> expected;
                for (int c = 0; c < FieldColumns; c++)
                    for (int r = 0; r < FieldRows; r++)
                        if (std::abs(c - col) + std::abs(r - row) == radius)
                            expected.insert({c, r});
                Cells walked = RingCells(col, row, radius);
                std::set<std::pair<int, int>> visited;
                for (const sf::Vector2i& cell : walked)
                    visited.insert({cell.x, cell.y});
                ASSERT_EQ(walked.size(), visited.size()) << col << "," << row << " ring " << radius;
                ASSERT_EQ(visited, expected) << col << "," << row << " ring " << radius;
            }
}

// A field that spawns nothing by itself, freed with the test.
struct QuietField : ::testing::Test {
    MenuField field;
    void SetUp() override
    {
        BuildField(field);
        field.spawnCountdown = 1000000;
    }
    void TearDown() override { FreeField(field); }
    Drop* AddDrop(int col, int row, int addR, int addG, int addB, float radius = 0)
    {
        Drop* drop = new Drop{radius, addR, addG, addB, col, row};
        field.drops.push_back(drop);
        return drop;
    }
    sf::Color Cell(int c, int r) const
    {
        const Block& b = *field.cells[c][r];
        return sf::Color(b.red, b.green, b.blue);
    }
};

// A drop lives 31 ticks even when its late rings miss the grid; what it reaches shows 252, then fades by 16.
TEST_F(QuietField, DropLivesThirtyOneTicks)
{
    AddDrop(9, 7, 0, 0, 255);
    AdvanceField(field);
    EXPECT_EQ(Cell(9, 7), sf::Color(0, 0, 252));
    AdvanceField(field);
    EXPECT_EQ(Cell(9, 7), sf::Color(0, 0, 236));
    EXPECT_EQ(Cell(10, 7), sf::Color(0, 0, 252));
    for (int tick = 3; tick <= 30; tick++)
        AdvanceField(field);
    EXPECT_EQ(Cell(19, 0), sf::Color(0, 0, 252 - 16 * 12));  // reached by ring 17 in tick 18
    ASSERT_EQ(field.drops.size(), 1u);
    EXPECT_EQ(field.drops.front()->radius, 30);
    AdvanceField(field);
    EXPECT_TRUE(field.drops.empty());
    for (int tick = 0; tick < 16; tick++)
        AdvanceField(field);
    EXPECT_EQ(Cell(19, 0), sf::Color(0, 0, 0));
}

// Drops that meet in a cell add up, each component held at 252.
TEST_F(QuietField, MeetingDropsAreHeldAtFull)
{
    AddDrop(5, 5, 255, 0, 0);
    AddDrop(7, 5, 0, 255, 0);
    AdvanceField(field);
    AdvanceField(field);
    EXPECT_EQ(Cell(6, 5), sf::Color(252, 252, 0));
    AddDrop(6, 5, 0, 0, 255, 1);  // its ring 1 passes (6, 4) as theirs do
    AdvanceField(field);
    EXPECT_EQ(Cell(6, 4), sf::Color(252, 252, 252));
}

// When the oldest drop expires, every drop behind it still takes exactly one step in that tick.
TEST_F(QuietField, ExpiringDropDoesNotSkipTheNext)
{
    AddDrop(3, 3, 255, 0, 0, DropLastRing);
    Drop* second = AddDrop(4, 4, 0, 255, 0, 5);
    AddDrop(5, 5, 0, 0, 255, DropLastRing);
    AdvanceField(field);
    ASSERT_EQ(field.drops.size(), 1u);
    EXPECT_EQ(field.drops.front(), second);
    EXPECT_EQ(second->radius, 6);
}

// What a seed's first spawn draws, in its order: the drop's centre column and row, its colour (1 red, 2 green,
// 3 blue), then the countdown to the next drop as two draws of 0..9.
struct SpawnDraws {
    int col;
    int row;
    int colour;
    int countdown;
};

SpawnDraws FirstSpawn(unsigned int seed)
{
    SeedRandom(seed);
    SpawnDraws draws;
    draws.col = Random(1, FieldColumns - 2);
    draws.row = Random(1, FieldRows - 1);
    draws.colour = Random(1, 3);
    draws.countdown = Random(0, 9) + Random(0, 9);
    return draws;
}

// The first drop comes in the 6th tick; after a spawn that drew s, the next comes max(s, 1) ticks later.
// Seed 99 draws 1 and seed 123 draws 0: both bring the next drop in the very next tick.
TEST(MenuSpawn, CountdownSpacesTheDrops)
{
    std::vector<unsigned int> seeds = {99, 123};
    for (unsigned int seed = 1; seed <= 20; seed++)
        seeds.push_back(seed);
    std::set<int> draws;
    for (unsigned int seed : seeds) {
        int drawn = FirstSpawn(seed).countdown;
        draws.insert(drawn);
        SeedRandom(seed);
        MenuField field;
        BuildField(field);
        for (int tick = 1; tick <= 5; tick++)
            AdvanceField(field);
        EXPECT_TRUE(field.drops.empty());
        AdvanceField(field);
        ASSERT_EQ(field.drops.size(), 1u);
        const Drop& drop = *field.drops.front();
        EXPECT_EQ(drop.radius, 1);
        EXPECT_TRUE(drop.col >= 1 && drop.col <= 18 && drop.row >= 1 && drop.row <= 14);
        EXPECT_EQ(drop.addR + drop.addG + drop.addB, 255);
        EXPECT_TRUE(drop.addR == 255 || drop.addG == 255 || drop.addB == 255);
        int ticks = 0;
        do {
            AdvanceField(field);
            ticks++;
        } while (field.drops.size() == 1 && ticks < 40);
        EXPECT_EQ(ticks, std::max(drawn, 1)) << "seed " << seed << " drew " << drawn;
        FreeField(field);
    }
    EXPECT_TRUE(draws.count(0) && draws.count(1));  // the seeds still reach both short countdowns
}

// In the 6th tick a seed's first drop lights its centre cell in exactly the colour it drew: 1 red, 2 green,
// 3 blue, at 252 and nothing in the other two; between them the seeds bring all three.
TEST(MenuSpawn, FirstDropShowsTheColourItDrew)
{
    const sf::Color Drawn[4] = {sf::Color(), sf::Color(252, 0, 0), sf::Color(0, 252, 0), sf::Color(0, 0, 252)};
    std::set<int> colours;
    for (unsigned int seed = 1; seed <= 30; seed++) {
        SpawnDraws draws = FirstSpawn(seed);
        colours.insert(draws.colour);
        SeedRandom(seed);
        MenuField field;
        BuildField(field);
        for (int tick = 1; tick <= 6; tick++)
            AdvanceField(field);
        const Block& centre = *field.cells[draws.col][draws.row];
        EXPECT_EQ(sf::Color(centre.red, centre.green, centre.blue), Drawn[draws.colour])
            << "seed " << seed << " drew colour " << draws.colour;
        FreeField(field);
    }
    EXPECT_EQ(colours, std::set<int>({1, 2, 3}));
}

}  // namespace
