// The score of a landing, and the level with its fall interval.

#include "scoring.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Expected points at one level for 0 to 4 removed blocks.
struct ScoreCase {
    int level;
    int points[5];  // for 0 to 4 blocks removed
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << "level " << c.level;
}

class LandingScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(LandingScoreTest, MatchesTheTable)
{
    const ScoreCase& c = GetParam();
    for (int cleared = 0; cleared <= 4; cleared++)
        EXPECT_EQ(LandingScore(cleared, c.level), c.points[cleared]) << cleared << " blocks at level " << c.level;
}

// Each level above the first adds 4, 12, 24 and 40 to the scores for 1 to 4 blocks: level 5 gives
// 25 + 4·4 = 41 and 220 + 4·40 = 380. Removing no blocks scores 0 at every level.
INSTANTIATE_TEST_SUITE_P(Levels, LandingScoreTest,
                         ::testing::Values(ScoreCase{1, {0, 25, 70, 135, 220}}, ScoreCase{2, {0, 29, 82, 159, 260}},
                                           ScoreCase{5, {0, 41, 118, 231, 380}},
                                           ScoreCase{10, {0, 61, 178, 351, 580}},
                                           ScoreCase{20, {0, 101, 298, 591, 980}}));

TEST(RaiseLevelTest, IntervalOfEveryLevelFromTheFirst)
{
    // Each raise multiplies the interval by 0.84 + 0.0007 times the level being left, so 0.75 ×
    // 0.8407 ≈ 0.6305.
    const std::map<int, float> expected = {{1, 0.75f},    {2, 0.6305f},  {3, 0.5305f},  {5, 0.3765f},
                                           {10, 0.1621f}, {15, 0.0713f}, {19, 0.0375f}, {20, 0.0320f}};
    int level = 1;
    int nextLevelAt = 50;
    float baseInterval = FirstInterval;
    // A score of 1000000 always reaches the threshold, so each call raises one level up to level
    // 20, and the last 6 calls return false.
    for (int call = 0; call < 25; call++) {
        auto it = expected.find(level);
        if (it != expected.end()) {
            EXPECT_NEAR(baseInterval, it->second, 0.00005) << "level " << level;
        }
        bool rose = RaiseLevel(1000000, level, nextLevelAt, baseInterval);
        EXPECT_EQ(rose, call < 19);
    }
    EXPECT_EQ(level, 20);
    EXPECT_EQ(nextLevelAt, 50 * 20);
    EXPECT_NEAR(baseInterval, 0.0320f, 0.00005);
}

TEST(RaiseLevelTest, ProductIsTakenInDoubleAndStoredAsFloat)
{
    int level = 7;
    int nextLevelAt = 350;
    float baseInterval = 0.3f;
    ASSERT_TRUE(RaiseLevel(350, level, nextLevelAt, baseInterval));
    // The factor at level 7 is 0.8449; comparing exactly checks that the product is taken in
    // double before being rounded to float.
    EXPECT_EQ(baseInterval, float(double(0.3f) * (0.84 + 0.0007 * 7)));
    EXPECT_EQ(level, 8);
    EXPECT_EQ(nextLevelAt, 400);
}

TEST(RaiseLevelTest, CatchesUpOneLevelPerCall)
{
    int level = 1;
    int nextLevelAt = 50;
    float baseInterval = FirstInterval;

    EXPECT_FALSE(RaiseLevel(49, level, nextLevelAt, baseInterval));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(baseInterval, FirstInterval);

    // A score of 101 passes both 50 and 100, yet each call raises only one level and moves the
    // threshold up by 50, so the third call fails against 150.
    EXPECT_TRUE(RaiseLevel(101, level, nextLevelAt, baseInterval));
    EXPECT_EQ(level, 2);
    EXPECT_EQ(nextLevelAt, 100);
    EXPECT_TRUE(RaiseLevel(101, level, nextLevelAt, baseInterval));
    EXPECT_EQ(level, 3);
    EXPECT_EQ(nextLevelAt, 150);
    EXPECT_FALSE(RaiseLevel(101, level, nextLevelAt, baseInterval));
    EXPECT_EQ(level, 3);
    EXPECT_NEAR(baseInterval, 0.5305f, 0.00005);
}

}  // namespace
