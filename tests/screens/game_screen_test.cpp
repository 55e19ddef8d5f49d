// The game screen played through the scripted seam: keys, falling, pause, game over and the ways out.

#include "game_fixture.h"
#include "scoring.h"
#include <filesystem>
#include <unistd.h>

using Key = sf::Keyboard::Key;
const Key Left = sf::Keyboard::Left;
const Key Right = sf::Keyboard::Right;
const Key Down = sf::Keyboard::Down;
const Key P = sf::Keyboard::P;
const Key Return = sf::Keyboard::Return;
const float Sixtieth = 1 / 60.f;

// A sideways key, the way it moves the piece and the wall that stops it there.
struct Sideways {
    const char* name;
    Key key;
    int step;                   // columns per move
    int ShownFrame::*edge;      // the piece's column on the side it moves to
    int wall;                   // the last column that way
};

const Sideways SidewaysKeys[] = {
    {"Left", Left, -1, &ShownFrame::leftColumn, 0},
    {"Right", Right, 1, &ShownFrame::rightColumn, BoardColumns - 1},
};

void PrintTo(const Sideways& sideways, std::ostream* out)
{
    *out << sideways.name;
}

class SidewaysTest : public GameTest, public testing::WithParamInterface<Sideways> {};

// A held key acts first once keyTimer passes 0.09 s (the sixth frame at 60 a second), then every sixth frame,
// as each move restarts keyTimer; the piece stops at the wall.
TEST_P(SidewaysTest, HeldMovesEverySixthFrameUntilTheWall)
{
    const Sideways& sideways = GetParam();
    AddFrames(40, {sideways.key});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 40u);
    int start = shown[0].*sideways.edge;
    for (int pass = 0; pass < 40; pass++) {
        int moved = start + sideways.step * ((pass + 1) / 6);
        int expected = sideways.step < 0 ? std::max(moved, sideways.wall) : std::min(moved, sideways.wall);
        EXPECT_EQ(shown[pass].*sideways.edge, expected) << "pass " << pass;
    }
}

// Down and P wait for keyTimer like Left and Right: nothing acts in the first five frames.
TEST_F(GameTest, DownWaitsForTheKeyTimer)
{
    AddFrames(6, {Down});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[4].bottomRow, 1);
    EXPECT_EQ(shown[5].bottomRow, 2);
}

TEST_F(GameTest, PWaitsForTheKeyTimer)
{
    AddFrames(6, {P});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[4].pause, "");
    EXPECT_EQ(shown[5].pause, "Pause");
}

// Both held: Left wins while it can move; against the wall, Right is read instead.
TEST_F(GameTest, LeftAndRightTogetherMoveLeftWhilePossible)
{
    AddFrames(30, {Left, Right});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown[5].leftColumn, 3);
    EXPECT_EQ(shown[23].leftColumn, 0);
    EXPECT_EQ(shown[29].leftColumn, 1);
}

// A move that fails leaves keyTimer running, so Down acts in the very next frame.
TEST_P(SidewaysTest, BlockedLetsDownActInTheNextFrame)
{
    const Sideways& sideways = GetParam();
    AddFrames(30, {sideways.key});   // at the wall by the 24th frame, blocked in the 30th
    AddFrames(1, {Down});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 31u);
    EXPECT_EQ(shown[29].*sideways.edge, sideways.wall);
    EXPECT_EQ(shown[29].bottomRow, 1);
    EXPECT_EQ(shown[30].bottomRow, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, SidewaysTest, testing::ValuesIn(SidewaysKeys),
                         [](const testing::TestParamInfo<Sideways>& info) { return std::string(info.param.name); });

// The fast drop starts its fall timer at 0.035 of 0.03754 s: the first row falls in the Down frame itself
// exactly when that frame lasts more than 0.00254 s. Releasing Down does not end the drop.
TEST_F(GameTest, FastDropFallsInTheDownFrameAfterMoreThan254Microseconds)
{
    struct Case {
        float downFrame;    // seconds
        int rowAfterDown;
    };
    for (Case c : {Case{0.003f, 2}, Case{0.002f, 1}}) {
        SCOPED_TRACE(c.downFrame);
        shown.clear();
        std::function<void()> record = TheScript.onPresent;
        ResetScript();
        TheScript.onPresent = record;
        AddFrames(1, {}, 0.1f);  // past the key delay, no row yet
        AddFrames(1, {Down}, c.downFrame);
        AddFrames(3, {}, 0.04f);
        EXPECT_EQ(Play(), -1);
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_EQ(shown[0].bottomRow, 1);
        EXPECT_EQ(shown[1].bottomRow, c.rowAfterDown);
        for (int k = 2; k < 5; k++)
            EXPECT_EQ(shown[k].bottomRow, c.rowAfterDown + k - 1) << "frame " << k;
    }
}

// Holding P pauses once; Down held meanwhile latches nothing, so after the pause the piece falls at its own pace.
// The second pause of the game dims and shows "Pause" like the first, and its end takes both away at once.
TEST_F(GameTest, HeldPTogglesOnceAndDownWaitsOutThePause)
{
    music.play();
    AddFrames(6, {P});         // paused in the sixth frame
    AddFrames(10, {P, Down});  // still paused: P is held, Down is shut out
    AddFrames(1, {});
    AddFrames(1, {P});         // resumed in frame 17
    AddFrames(2, {});
    AddFrames(3, {P});         // paused again in frame 20
    AddFrames(1, {});
    AddFrames(1, {P});         // resumed in frame 24
    AddFrames(20, {});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 45u);
    struct Round {
        int paused;   // the first paused frame
        int resumed;  // the first frame after the pause
    };
    for (Round round : {Round{5, 17}, Round{20, 24}}) {
        SCOPED_TRACE(round.paused);
        EXPECT_EQ(shown[round.paused - 1].pause, "");
        EXPECT_EQ(shown[round.paused - 1].fadeAlpha, 0);
        for (int k = round.paused; k < round.resumed; k++) {
            EXPECT_EQ(shown[k].pause, "Pause") << "frame " << k;
            EXPECT_EQ(shown[k].fadeAlpha, PauseDimming) << "frame " << k;
            EXPECT_TRUE(shown[k].musicPaused) << "frame " << k;
        }
        EXPECT_EQ(shown[round.resumed].pause, "");
        EXPECT_EQ(shown[round.resumed].fadeAlpha, 0);
        EXPECT_FALSE(shown[round.resumed].musicPaused);
    }
    for (const ShownFrame& frame : shown)
        EXPECT_EQ(frame.bottomRow, 1) << "pass " << frame.pass;
}

// A play key, the way it moves the piece once the game runs again, and the side of the piece that shows it.
struct PlayKey {
    const char* name;
    Key key;
    int step;               // columns or rows per act
    int ShownFrame::*edge;  // of the falling piece
};

const PlayKey PlayKeys[] = {
    {"Left", Left, -1, &ShownFrame::leftColumn},
    {"Right", Right, 1, &ShownFrame::rightColumn},
    {"Down", Down, 1, &ShownFrame::bottomRow},
};

void PrintTo(const PlayKey& playKey, std::ostream* out)
{
    *out << playKey.name;
}

class PausedKeyTest : public GameTest, public testing::WithParamInterface<PlayKey> {};

// While paused a play key leaves the piece where it is and latches no fast drop (which would drop it a row as
// soon as the game runs again); after the pause the key acts at once, the key delay long past.
TEST_P(PausedKeyTest, MovesNothingWhilePausedAndActsAfter)
{
    const PlayKey& playKey = GetParam();
    AddFrames(6, {P});             // paused in the sixth frame
    AddFrames(12, {playKey.key});  // held while paused
    AddFrames(1, {P});             // resumed in frame 18
    AddFrames(1, {});
    AddFrames(1, {playKey.key});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 21u);
    EXPECT_EQ(shown[17].pause, "Pause");
    EXPECT_EQ(shown[18].pause, "");
    for (int k = 0; k < 20; k++) {
        EXPECT_EQ(shown[k].leftColumn, shown[0].leftColumn) << "frame " << k;
        EXPECT_EQ(shown[k].bottomRow, 1) << "frame " << k;
    }
    EXPECT_EQ(shown[20].*playKey.edge, shown[19].*playKey.edge + playKey.step);
}

INSTANTIATE_TEST_SUITE_P(Keys, PausedKeyTest, testing::ValuesIn(PlayKeys),
                         [](const testing::TestParamInfo<PlayKey>& info) { return std::string(info.param.name); });

// P is not read during a fast drop.
TEST_F(GameTest, PDuringAFastDropDoesNothing)
{
    AddFrames(6, {Down});      // the drop latches in the sixth frame
    AddFrames(6, {P}, 0.04f);
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 12u);
    for (int k = 6; k < 12; k++) {
        EXPECT_EQ(shown[k].pause, "") << "frame " << k;
        EXPECT_EQ(shown[k].bottomRow, shown[k - 1].bottomRow + 1) << "frame " << k;
    }
}

// Down and P in one input pass: the drop latches and the game pauses; P must still end that pause, and the
// drop goes on after it.
TEST_F(GameTest, APauseBegunWithAFastDropCanBeLeft)
{
    music.play();
    AddFrames(6, {Down, P});
    AddFrames(2, {});
    AddFrames(1, {P});
    AddFrames(3, {}, 0.04f);
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[5].pause, "Pause");
    EXPECT_EQ(shown[7].bottomRow, 1);
    EXPECT_EQ(shown[8].pause, "");
    EXPECT_FALSE(shown[8].musicPaused);
    EXPECT_EQ(shown[9].bottomRow, shown[8].bottomRow + 1);
    EXPECT_EQ(shown[11].bottomRow, shown[8].bottomRow + 3);
}

// However long a frame lasts, the piece falls one row in it; the excess falls in the following frames.
TEST_F(GameTest, ALongFrameFallsOneRowOnly)
{
    AddFrames(1, {}, 2.0f);
    AddFrames(2, {}, Sixtieth);
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].bottomRow, 2);
    EXPECT_EQ(shown[1].bottomRow, 3);  // 1.25 s were left over
    EXPECT_EQ(shown[2].bottomRow, 3);  // 0.5 s and a frame are not enough
}

// What a pass ended with: the falling piece in its last frame, and how many frames the pass presented.
struct PassEnd {
    int leftColumn;
    int bottomRow;
    int frames;
};

// The passes that lead up to a timer's limit, then the passes on either side of it and how each ends.
struct TimerCase {
    const char* name;
    void (*lead)();
    std::vector<ScriptedPass> passes;
    std::vector<PassEnd> ends;
};

const TimerCase TimerCases[] = {
    {"LeftAfter95Milliseconds", [] {}, {{NoEvent, {Left}, 0.095f}}, {{3, 1, 1}}},
    {"NoLeftAfter85Milliseconds", [] {}, {{NoEvent, {Left}, 0.085f}}, {{4, 1, 1}}},
    {"NoRowAfterExactlyTheFallInterval", [] {},
     {{NoEvent, {}, FirstInterval}, {NoEvent, {}, Sixtieth}}, {{4, 1, 1}, {4, 2, 1}}},
    // 32 flash frames, the wait frames and the pass's own; the game ends, so no piece follows.
    {"OneWaitFrameOfExactly150Milliseconds", [] { BlockTheSpawn(); AddFrames(1, {}, 0.7f); },
     {{NoEvent, {}, LandingWaitTime}}, {{-1, -1, 32 + 1 + 1}}},
    // The first piece lands on the floor in pass 14; the next one waits out the key delay.
    {"NoKeyWithin90MillisecondsOfALanding", [] { AddFrames(15, {}, 0.76f); },
     {{NoEvent, {Left}, 0.085f}, {NoEvent, {Left}, 0.01f}}, {{4, 1, 1}, {3, 1, 1}}},
};

void PrintTo(const TimerCase& timer, std::ostream* out)
{
    *out << timer.name;
}

class TimerTest : public GameTest, public testing::WithParamInterface<TimerCase> {};

// Keys and falls wait until their timer is past its limit; the landing's wait ends once it reaches its own.
TEST_P(TimerTest, ActsOnTheRightSideOfItsLimit)
{
    const TimerCase& timer = GetParam();
    timer.lead();
    int first = int(TheScript.passes.size());
    TheScript.passes.insert(TheScript.passes.end(), timer.passes.begin(), timer.passes.end());
    EXPECT_EQ(Play(), -1);
    for (size_t k = 0; k < timer.ends.size(); k++) {
        int pass = first + int(k);
        EXPECT_EQ(int(ShownIn(pass).size()), timer.ends[k].frames) << "pass " << pass;
        EXPECT_EQ(LastShownIn(pass).leftColumn, timer.ends[k].leftColumn) << "pass " << pass;
        EXPECT_EQ(LastShownIn(pass).bottomRow, timer.ends[k].bottomRow) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, TimerTest, testing::ValuesIn(TimerCases),
                         [](const testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

// A piece that comes to rest lands only at the next fall step, and slides meanwhile.
TEST_F(GameTest, ARestingPieceSlidesUntilTheNextFallStep)
{
    AddFrames(14, {}, 0.76f);    // rows 2 to 15, 0.14 s left over
    AddFrames(40, {Left});
    EXPECT_EQ(Play(), -1);
    EXPECT_EQ(LastShownIn(13).bottomRow, 15);
    EXPECT_EQ(LastShownIn(14).leftColumn, 3);  // keyTimer is long past 0.09
    EXPECT_EQ(ShownIn(14).size(), 1u);
    int landing = -1;
    for (int pass = 14; pass < 54 && landing < 0; pass++)
        if (ShownIn(pass).size() > 1)
            landing = pass;
    // 0.14 s + n / 60 passes 0.75 s in the 37th frame at rest.
    EXPECT_EQ(landing, 14 + 36);
    EXPECT_EQ(ShownIn(landing).front().leftColumn, 0);
    EXPECT_EQ(LastShownIn(landing).bottomRow, 1);  // the next piece is in
}

// 64 frames of darkening after the game-over landing, "Game Over" from the 64th; a confirm key held all the
// while ends the screen in the 65th, without presenting it.
TEST_F(GameTest, GameOverDarkensFor64FramesThenTakesAHeldConfirm)
{
    BlockTheSpawn();
    AddFrames(1, {Return}, 0.8f);  // the landing
    AddFrames(70, {Return});
    EXPECT_EQ(Play(), 0);
    EXPECT_GT(ShownIn(0).size(), 1u);
    EXPECT_EQ(LastShownIn(0).bottomRow, -1);  // no piece follows
    for (int pass = 1; pass <= 64; pass++) {
        EXPECT_EQ(LastShownIn(pass).fadeAlpha, 2 * pass) << "pass " << pass;
        EXPECT_EQ(LastShownIn(pass).showGameOver, pass == 64) << "pass " << pass;
    }
    EXPECT_TRUE(ShownIn(65).empty());
    EXPECT_EQ(TheScript.current, 65);
    EXPECT_EQ(OverlayText.getString().toAnsiString(), "Game Over");
}

// The game's own sounds reach its landing: the bump as the piece lands, then the pop as the full block goes.
TEST_F(GameTest, ALandingThatScoresBumpsThenPops)
{
    BlockTheSpawnBesideAFullBlock();
    AddFrames(1, {}, 0.8f);  // the landing
    AddFrames(70, {Return});
    EXPECT_EQ(Play(), 25);
    EXPECT_EQ(TheScript.sounds, Sounds({BumpSound, PopSound}));
}

// The darkening goes on under a pause, and confirming a paused game starts the music again.
TEST_F(GameTest, AGameConfirmedWhilePausedResumesTheMusic)
{
    music.play();
    BlockTheSpawn();
    AddFrames(1, {}, 0.8f);
    AddFrames(6, {P});          // paused in the sixth frame after the landing
    AddFrames(60, {P, Return});
    EXPECT_EQ(Play(), 0);
    EXPECT_EQ(TheScript.current, 65);
    EXPECT_TRUE(LastShownIn(64).musicPaused);
    EXPECT_EQ(LastShownIn(64).pause, "Pause");
    EXPECT_TRUE(LastShownIn(64).showGameOver);
    EXPECT_EQ(music.getStatus(), sf::SoundSource::Playing);
}

// Leaving a pause after game over brings the game-over dimming back rather than a clear picture.
TEST_F(GameTest, UnpausingAfterGameOverKeepsTheDimming)
{
    BlockTheSpawn();
    AddFrames(1, {}, 0.8f);
    AddFrames(66, {});
    AddFrames(1, {P});  // pass 67
    AddFrames(1, {});
    AddFrames(1, {P});  // pass 69
    AddFrames(1, {Return});
    EXPECT_EQ(Play(), 0);
    EXPECT_EQ(LastShownIn(67).pause, "Pause");
    EXPECT_EQ(LastShownIn(69).pause, "");
    EXPECT_EQ(LastShownIn(69).fadeAlpha, GameOverDimming);
    EXPECT_TRUE(LastShownIn(69).showGameOver);
}

// After game over Down still latches the fast drop, which no landing ends any more: P is not read from then on.
TEST_F(GameTest, DownAfterGameOverShutsOutP)
{
    BlockTheSpawn();
    AddFrames(1, {}, 0.8f);  // the landing that ends the game
    AddFrames(6, {Down});    // read in the sixth frame
    AddFrames(1, {});
    AddFrames(1, {P});
    AddFrames(3, {});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), ShownIn(0).size() + 11);
    for (const ShownFrame& frame : shown)
        EXPECT_EQ(frame.pause, "") << "pass " << frame.pass;
}

// Every road out of a game that has begun releases every block and leaves the Board empty; under
// LeakSanitizer a block that is not freed fails the test. A confirmed game returns its score.
struct Road {
    const char* name;
    void (*script)();
    int result;
};

const Road Roads[] = {
    {"Confirmed", [] { BlockTheSpawn(); AddFrames(1, {}, 0.8f); AddFrames(70, {Return}); }, 0},
    {"ConfirmedAfterScoring",
     [] { BlockTheSpawnBesideAFullBlock(); AddFrames(1, {}, 0.8f); AddFrames(70, {Return}); }, 25},
    {"ClosedWhilePlaying", [] { AddFrames(14, {}, 0.76f); AddFrames(3, {Down}); AddEvent(ClosedEvent); }, -1},
    {"ClosedWhilePaused", [] { AddFrames(6, {P}); AddEvent(ClosedEvent); }, -1},
    {"ClosedWhileDarkening", [] { BlockTheSpawn(); AddFrames(1, {}, 0.8f); AddFrames(10, {}); AddEvent(ClosedEvent); }, -1},
    {"ClosedAfterGameOver", [] { BlockTheSpawn(); AddFrames(1, {}, 0.8f); AddFrames(70, {}); AddEvent(ClosedEvent); }, -1},
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

class GameRoadTest : public GameTest, public testing::WithParamInterface<Road> {};

TEST_P(GameRoadTest, FreesEveryBlockAndEmptiesTheBoard)
{
    PutBlock(0, 15, 0, 252, 0);  // far from every landing here: only the end of the game can free them
    PutBlock(9, 15, 0, 0, 252);
    GetParam().script();
    EXPECT_EQ(Play(), GetParam().result);
    EXPECT_TRUE(BoardIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roads, GameRoadTest, testing::ValuesIn(Roads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// A game whose own file is missing ends before its first frame with -1, having made no block.
class MissingFileTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(MissingFileTest, EndsBeforeTheFirstFrame)
{
    namespace fs = std::filesystem;
    fs::path data = fs::current_path();
    fs::path copy = fs::temp_directory_path() / ("tintalla-missing-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::copy(data, copy, fs::copy_options::recursive);
    fs::remove(copy / GetParam());
    fs::current_path(copy);
    AddFrames(5, {});
    int result = Play();
    fs::current_path(data);
    fs::remove_all(copy);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(TheScript.presented, 0);
    EXPECT_EQ(TheScript.current, -1);
    EXPECT_TRUE(BoardIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, MissingFileTest,
                         testing::Values("Graphics/BG.png", "Graphics/panBG.png", "Sound/pop.wav", "Sound/bump1.wav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Keys typed into another window move, drop and pause nothing; with the focus back, a held Left acts at once.
TEST_F(GameTest, KeysTypedElsewhereDoNothing)
{
    AddFramesElsewhere(30, {Left, Right, Down, P});
    AddFrames(1, {Left});
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(shown.size(), 31u);
    for (int k = 0; k < 30; k++) {
        EXPECT_EQ(shown[k].leftColumn, 4) << "frame " << k;
        EXPECT_EQ(shown[k].bottomRow, 1) << "frame " << k;
        EXPECT_EQ(shown[k].pause, "") << "frame " << k;
    }
    EXPECT_EQ(shown[30].leftColumn, 3);
}

// After game over a confirm typed elsewhere does not end the game; the first with the focus back does.
TEST_F(GameTest, AConfirmElsewhereDoesNotEndAFinishedGame)
{
    BlockTheSpawn();
    AddFrames(1, {}, 0.8f);
    AddFramesElsewhere(70, {Return});
    AddFrames(1, {Return});
    EXPECT_EQ(Play(), 0);
    EXPECT_EQ(TheScript.current, 71);
}
