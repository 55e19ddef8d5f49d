// The landing and its flash: what it presents, what it reads, and what it leaves for the next pieces.

#include "game_fixture.h"
#include "pieces.h"
#include "scores.h"
#include "scoring.h"

// Through the game screen: a fast drop takes the piece to the floor and it lands in pass 20.
TEST_F(GameTest, ALandingPresentsItsFramesReadingNothingAndAClosingWaits)
{
    AddFrames(6, {});
    AddFrames(1, {sf::Keyboard::Down}, 0.04f);  // row 2
    AddFrames(14, {}, 0.04f);                   // rows 3 to 15, then the landing
    AddEvent(ClosedEvent);
    AddFrames(5, {});
    EXPECT_EQ(Play(), -1);
    EXPECT_EQ(TheScript.current, 21);
    EXPECT_EQ(TheScript.presentPasses.back(), 20);
    std::vector<ShownFrame> landing = ShownIn(20);
    // 32 flash frames, four 0.04 s waits to pass 0.15 s, and the pass's own frame.
    ASSERT_EQ(landing.size(), 32u + 4u + 1u);
    for (const ShownFrame& frame : landing)
        EXPECT_EQ(frame.keyReads, landing.front().keyReads);
    EXPECT_EQ(landing.front().bottomRow, 15);  // the landed piece is drawn where it lies
    EXPECT_EQ(landing.back().bottomRow, 1);    // the next one is in
    EXPECT_EQ(TheScript.clockResets, 1 + 32);  // set-up, then every flash frame
    EXPECT_TRUE(BoardIsEmpty());
}

// A landing called directly on a game of its own, drawn through the fixture's Scene.
class LandingTest : public GameTest {
protected:
    GameState game = NewGame();
    GameTexts texts;
    sf::SoundBuffer bumpBuffer;
    sf::SoundBuffer popBuffer;
    sf::Sound bumpSound;
    sf::Sound popSound;

    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(bumpBuffer.loadFromFile("Sound/bump1.wav"));
        ASSERT_TRUE(popBuffer.loadFromFile("Sound/pop.wav"));
        bumpSound.setBuffer(bumpBuffer);
        popSound.setBuffer(popBuffer);
        texts.scoreText.setString("0");
        texts.levelText.setString("1");
        texts.clearText.setString("0");
        scene.currentPiece = &game.current;
        scene.nextPiece = &game.next;
        scene.AddHud(texts.scoreText);
        scene.AddHud(texts.levelText);
        scene.AddHud(texts.clearText);
        AdvancePiece(game.current, game.weights, game.next);
        AdvancePiece(game.current, game.weights, game.next);
        AddFrames(1, {}, 0.1f);  // every frame time read during the landing: two waits pass 0.15 s
        TheScript.current = 0;
    }

    void TearDown() override
    {
        FreeBoard();
        FreePiece(game.current);
        FreePiece(game.next);
        GameTest::TearDown();
    }

    void Land() { ::Land(TestWindow(), game, texts, bumpSound, popSound); }

    // Puts a red piece of the test's own in place of the one brought in: one block in each column, in row 1.
    void FallingRedPiece(const std::vector<int>& columns)
    {
        FreePiece(game.current);
        for (int column : columns) {
            Block* block = new Block(column, SpawnRow);
            block->red = FullComponent;
            sf::Vector2f at = CellPosition(column, SpawnRow);
            PlaceSprites(*block, at.x, at.y);
            game.current.push_back(block);
        }
    }
};

// Every spawned piece has a block in column 4: a white block on the floor there is reached by any landing and,
// full already, removed.
TEST_F(LandingTest, TheRaisedLevelRulesFromThePieceAfterNext)
{
    PutBlock(4, 15, 252, 252, 252);
    game.totalCleared = 49;
    game.dropping = true;
    game.fallInterval = FastDropInterval;
    Land();

    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.score, LandingScore(1, 1));
    EXPECT_EQ(texts.levelText.getString().toAnsiString(), "2");
    EXPECT_EQ(game.fallInterval, FirstInterval);  // the piece just brought in keeps level 1's pace
    EXPECT_NEAR(game.baseInterval, 0.6305f, 0.00005f);
    EXPECT_FALSE(game.dropping);
    EXPECT_EQ(game.keyTimer, 0);
    EXPECT_EQ(BottomRow(game.current), 1);

    // The score and the count show during the wait; the level only after it.
    ASSERT_EQ(shown.size(), 32u + 2u);
    for (int k = 0; k < 32; k++)
        EXPECT_EQ(shown[k].score, "0") << "flash frame " << k;
    for (int k = 32; k < 34; k++) {
        EXPECT_EQ(shown[k].score, "25");
        EXPECT_EQ(shown[k].clear, "50");
        EXPECT_EQ(shown[k].level, "1");
    }

    float levelTwoInterval = game.baseInterval;
    Land();
    EXPECT_EQ(game.level, 2);  // 50 cleared, the next level waits for 100
    EXPECT_EQ(game.fallInterval, levelTwoInterval);
}

// Every landing starts the bump; one that removes blocks adds a single pop however many go, one that removes
// none adds nothing.
TEST_F(LandingTest, EveryLandingBumpsAndOnlyARemovalPopsOnce)
{
    PutBlock(4, 14, 252, 252, 252);  // full already: the first piece lands on them and reaches both
    PutBlock(4, 15, 252, 252, 252);
    Land();
    EXPECT_EQ(game.totalCleared, 2);
    EXPECT_EQ(TheScript.sounds, Sounds({BumpSound, PopSound}));

    Land();  // on the first piece, which one colour cannot fill
    EXPECT_EQ(game.totalCleared, 2);
    EXPECT_EQ(TheScript.sounds, Sounds({BumpSound, PopSound, BumpSound}));
}

// A landing that ends the game still scores and raises the level, brings in no piece and leaves the preview
// where it is.
TEST_F(LandingTest, TheLastLandingScoresAndKeepsThePreview)
{
    BlockTheSpawnBesideAFullBlock();
    game.totalCleared = 49;
    Piece preview = game.next;
    Land();

    EXPECT_TRUE(game.gameOver);
    EXPECT_TRUE(game.current.empty());
    EXPECT_EQ(game.next, preview);
    EXPECT_EQ(game.score, 25);
    EXPECT_EQ(game.totalCleared, 50);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(texts.levelText.getString().toAnsiString(), "2");
    EXPECT_EQ(Board[8][2], nullptr);
    EXPECT_NE(Board[4][1], nullptr);
}

// A landing that removes nothing still runs the level test: 101 removed at level 2 reach level 3 at once, and
// the piece brought in keeps level 2's pace.
TEST_F(LandingTest, ALandingThatRemovesNothingCatchesUpALevel)
{
    RaiseLevel(BlocksPerLevel, game.level, game.nextLevelAt, game.baseInterval);
    float levelTwoInterval = game.baseInterval;
    game.fallInterval = levelTwoInterval;
    game.totalCleared = 101;
    Land();  // on the empty floor

    EXPECT_EQ(game.totalCleared, 101);
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(texts.levelText.getString().toAnsiString(), "3");
    EXPECT_EQ(game.fallInterval, levelTwoInterval);
    EXPECT_NEAR(game.baseInterval, 0.5305f, 0.00005f);
}

// The piece is not in the well while it radiates: a domino alone on the floor reaches nothing, not even its
// own blocks, whose shells stay white.
TEST_F(LandingTest, ThePieceDoesNotRadiateIntoItself)
{
    FallingRedPiece({4, 5});
    Piece landed = game.current;
    Land();

    for (const Block* block : landed)
        EXPECT_EQ(block->shellSprite.getColor(), sf::Color::White) << "column " << block->column;
}

// A red piece flat in row 1 over black columns, whose top blocks red may fill. A lone block in a wall column
// leaves that column the only one with a block in row 1.
struct RestCase {
    const char* name;
    std::vector<int> columns;  // of the piece's blocks
    int stackTop;              // top row of the black columns under the piece
    bool topFilledByRed;       // the top block of each column is (0, 252, 252), and the landing removes it
    int restRow;               // where the piece's blocks end up once the well has settled
    bool gameOver;
};

const RestCase RestCases[] = {
    {"DominoInRowOne", {4, 5}, 2, false, 1, true},
    {"StraightThreeInRowOne", {4, 5, 6}, 2, false, 1, true},
    {"LeftWallBlockInRowOne", {0}, 2, false, 1, true},
    {"RightWallBlockInRowOne", {BoardColumns - 1}, 2, false, 1, true},
    {"DominoInRowTwo", {4, 5}, 3, false, 2, false},
    {"StraightThreeInRowTwo", {4, 5, 6}, 3, false, 2, false},
    {"InRowOneOnBlocksItRemoves", {4, 5}, 2, true, 2, false},
};

void PrintTo(const RestCase& rest, std::ostream* out)
{
    *out << rest.name;
}

class LandingRestTest : public LandingTest, public testing::WithParamInterface<RestCase> {};

// Only a block in row 1 once the removed blocks are gone and the well has settled ends the game.
TEST_P(LandingRestTest, EndsTheGameOnlyFromRowOneAfterSettling)
{
    const RestCase& rest = GetParam();
    FallingRedPiece(rest.columns);
    for (int column : rest.columns) {
        for (int row = rest.stackTop; row < BoardRows; row++)
            PutBlock(column, row, 0, 0, 0);
        if (rest.topFilledByRed)
            Board[column][rest.stackTop]->green = Board[column][rest.stackTop]->blue = FullComponent;
    }
    Piece landed = game.current;
    Land();

    EXPECT_EQ(game.gameOver, rest.gameOver);
    EXPECT_EQ(game.current.empty(), rest.gameOver);
    for (const Block* block : landed) {
        EXPECT_EQ(block->row, rest.restRow) << "column " << block->column;
        EXPECT_EQ(Board[block->column][rest.restRow], block) << "column " << block->column;
    }
}

INSTANTIATE_TEST_SUITE_P(Rests, LandingRestTest, testing::ValuesIn(RestCases),
                         [](const testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

// RadiateAndClear on a piece of the test's own, not in the Board.
class FlashTest : public LandingTest {
protected:
    Piece landed;

    void SetUp() override
    {
        LandingTest::SetUp();
        scene.currentPiece = &landed;
        for (int column : {4, 5}) {
            Block* block = new Block(column, 14);
            block->red = FullComponent;
            sf::Vector2f at = CellPosition(column, 14);
            PlaceSprites(*block, at.x, at.y);
            landed.push_back(block);
        }
        popSound.setLoop(true);  // so a played pop is still playing when the test looks
    }

    void TearDown() override
    {
        FreePiece(landed);
        LandingTest::TearDown();
    }
};

// Nothing beside the piece: nothing flashes or pops, yet all 32 frames are shown, each restarting the clock.
TEST_F(FlashTest, ALonelyLandingStillShows32Frames)
{
    EXPECT_EQ(RadiateAndClear(landed, TestWindow(), popSound), 0);
    EXPECT_EQ(TheScript.presented, 32);
    EXPECT_EQ(TheScript.clockResets, 32);
    EXPECT_EQ(popSound.getStatus(), sf::SoundSource::Stopped);
}

// The shells brighten from 128 by 16 to 255, the full blocks go (one pop), the rest fade to a lasting grey.
TEST_F(FlashTest, ShellsFlashInAndOutAndFullBlocksGoBetween)
{
    Block* full = PutBlock(4, 15, 0, 252, 252);  // red fills it
    Block* kept = PutBlock(5, 15, 0, 252, 0);
    std::vector<int> shells;
    std::vector<bool> fullInBoard;
    TheScript.onPresent = [&] {
        shells.push_back(kept->shellSprite.getColor().r);
        fullInBoard.push_back(Board[4][15] == full);
    };

    EXPECT_EQ(RadiateAndClear(landed, TestWindow(), popSound), 1);
    const std::vector<int> expected = {144, 160, 176, 192, 208, 224, 240, 255, 255, 255, 255, 255, 255, 255, 255,
                                       255, 239, 223, 210, 210, 210, 210, 210, 210, 210, 210, 210, 210, 210, 210,
                                       210, 210};
    EXPECT_EQ(shells, expected);
    for (int k = 0; k < 32; k++)
        EXPECT_EQ(fullInBoard[k], k < 16) << "frame " << k;
    EXPECT_EQ(Board[4][15], nullptr);
    EXPECT_EQ(popSound.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(kept->flash, 210);
    EXPECT_EQ(kept->shellSprite.getColor(), sf::Color(210, 210, 210, 255));
    EXPECT_EQ(kept->red, 252);
}

// The flash frames draw neither FadeShape nor the overlays: an opaque FadeShape leaves the well visible.
TEST_F(FlashTest, FlashFramesDrawNoDimming)
{
    PutBlock(4, 15, 0, 252, 0);
    BuildFadeShape(sf::Color::Black);
    TheScript.capture = true;
    RadiateAndClear(landed, TestWindow(), popSound);
    ASSERT_EQ(TheScript.frames.size(), 32u);
    sf::Vector2f at = CellPosition(4, 15);
    sf::Color centre = TheScript.frames[0].getPixel(unsigned(at.x) + 16, unsigned(at.y) + 16);
    EXPECT_GT(centre.g, 100);
}
