// The run as a whole, scripted through the seam: the start-up files, the roads through the screens, and what
// becomes of a finished game's score.

#include "game_fixture.h"
#include "program.h"
#include "screen_support.h"
#include "screens.h"
#include <fstream>
#include <sstream>

namespace {

const sf::Keyboard::Key Down = sf::Keyboard::Down;
const sf::Keyboard::Key Return = sf::Keyboard::Return;
const float TickFrame = 0.06f;  // seconds: every menu pass runs a tick

const std::vector<std::string> StartupFiles = {"Graphics/icon.png", "Graphics/block.png", "Graphics/shell.png",
    "Graphics/glass.png", "Sound/Ulvo-Lepidoptera.ogg", "Ubuntu-Title.ttf"};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

bool Exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// The intro with one-second frames: four frames in, four out.
void ScriptIntro()
{
    AddFrames(8, {}, 1.0f);
}

// Chooses a menu item with Down presses and Return; the passes after the choice outlast the fade-out, and
// those left over run the next screen's first frames with no key down.
void ScriptChoice(int item)
{
    AddFrames(3, {}, TickFrame);
    for (int i = 0; i < item; i++) {
        AddFrames(1, {Down}, TickFrame);
        AddFrames(2, {}, TickFrame);
    }
    AddFrames(1, {Return}, TickFrame);
    AddFrames(12, {}, TickFrame);
}

// Lets a page fade in fully, then leaves it with Return; the passes after outlast its fade-out.
void ScriptLeavePage()
{
    AddFrames(25, {}, TickFrame);
    AddFrames(1, {Return}, TickFrame);
    AddFrames(25, {}, TickFrame);
}

class StartupFailure : public ::testing::TestWithParam<int> {};

// A missing start-up file ends the run with -1 before any screen: no later file is tried, nothing is shown,
// and the score file is read but not written.
TEST_P(StartupFailure, EndsWithMinusOneAndTriesNoLaterFile)
{
    int missing = GetParam();
    std::vector<std::string> absent(StartupFiles.begin() + missing, StartupFiles.end());
    DataFolder folder(GameFilesBut(absent));
    WriteFile("RGB.dat", "3\n1\n2\n");
    ResetScript();
    AddFrames(100);

    testing::internal::CaptureStderr();
    int status = RunProgram();
    std::string messages = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, -1);
    EXPECT_EQ(TheScript.current, -1);
    EXPECT_EQ(TheScript.presented, 0);
    EXPECT_NE(messages.find(absent[0]), std::string::npos) << messages;
    for (size_t later = 1; later < absent.size(); later++)
        EXPECT_EQ(messages.find(absent[later]), std::string::npos) << absent[later] << " was tried";
    EXPECT_EQ(ReadFile("RGB.dat"), "3\n1\n2\n");
}

INSTANTIATE_TEST_SUITE_P(Files, StartupFailure, ::testing::Range(0, 6));

// White pixels of the score column: the table's numbers.
std::vector<bool> ScoreMask(const sf::Image& page)
{
    std::vector<bool> mask;
    for (int y = 40; y < 450; y++)
        for (int x = 290; x < 460; x++)
            mask.push_back(IsWhite(page.getPixel(x, y)));
    return mask;
}

// Pixels where two masks disagree.
int Mismatches(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        if (a[i] != b[i])
            count++;
    return count;
}

// The page fully faded in, shown straight from a list.
sf::Image PageOf(ScoreList scores)
{
    sf::Font font = GameFont();
    ResetScript();
    TheScript.capture = true;
    AddFrames(22);
    HighscorePage(TestWindow(), font, scores, -1);
    return TheScript.frames.back();
}

// Before any game has ended, "Highscores" shows the values in the file's own order.
TEST(Flow, HighscoresBeforeAnyGameShowTheFileOrder)
{
    DataFolder folder(GameFiles);
    WriteFile("RGB.dat", "5\n900\n7\n3\n1\n0\n2\n4\n6\n8\n");
    ResetScript();
    TheScript.capture = true;
    ScriptIntro();
    ScriptChoice(1);
    ScriptLeavePage();
    int lastPageFrame = int(TheScript.passes.size()) - 27;  // the pass before the page's Return
    ScriptChoice(3);

    EXPECT_EQ(RunProgram(), 0);
    int frame = -1;
    for (size_t i = 0; i < TheScript.presentPasses.size(); i++)
        if (TheScript.presentPasses[i] == lastPageFrame)
            frame = int(i);
    ASSERT_GE(frame, 0);
    std::vector<bool> shown = ScoreMask(TheScript.frames[frame]);
    // Edge pixels of the digits blend with whatever tile lies under the panel, so a few may differ.
    EXPECT_LT(Mismatches(shown, ScoreMask(PageOf({5, 900, 7, 3, 1, 0, 2, 4, 6, 8}))), 40);
    EXPECT_GT(Mismatches(shown, ScoreMask(PageOf({900, 8, 7, 6, 5, 4, 3, 2, 1, 0}))), 400);
    EXPECT_EQ(ReadFile("RGB.dat"), "5\n900\n7\n3\n1\n0\n2\n4\n6\n8\n");
}

// Roads that end the run after the window opened end with 0 and save nothing.
TEST(Flow, QuitAndClosingEndWithZero)
{
    DataFolder folder(GameFiles);
    ResetScript();
    ScriptIntro();
    ScriptChoice(2);
    ScriptLeavePage();  // the instructions
    ScriptChoice(3);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_LT(TheScript.current, int(TheScript.passes.size()));  // Quit, not the spent script

    ResetScript();
    AddFrames(2, {}, 1.0f);
    AddEvent(ClosedEvent);  // during the intro: the menu never shows
    AddFrames(30, {}, TickFrame);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(TheScript.current, 2);
    EXPECT_EQ(TheScript.presented, 3);
    EXPECT_FALSE(Exists("RGB.dat"));
}

// A menu without its title picture ends the run with 0 right after the intro.
TEST(Flow, MissingTitlePictureEndsAfterTheIntro)
{
    DataFolder folder(GameFilesBut({"Graphics/Title.png"}));
    ResetScript();
    ScriptIntro();
    AddFrames(30, {}, TickFrame);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(TheScript.current, 7);
    EXPECT_EQ(TheScript.presented, 10);
}

// A game ended by closing the window neither appends nor saves its score.
TEST(Flow, GameEndedByClosingSavesNothing)
{
    DataFolder folder(GameFiles);
    ResetScript();
    ScriptIntro();
    ScriptChoice(0);
    AddFrames(5, {}, TickFrame);
    AddEvent(ClosedEvent);
    AddFrames(30, {}, TickFrame);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(TheScript.current, int(TheScript.passes.size()) - 31);
    EXPECT_FALSE(Exists("RGB.dat"));
}

struct ClosingCase {
    const char* name;
    void (*script)();  // the passes after the intro, up to the page on which the window closes
    bool scoreSaved;   // a game finished on the way
};

void PrintTo(const ClosingCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosingOnAPage : public ::testing::TestWithParam<ClosingCase> {};

// Closing the window on a page ends the run with 0 at once: no menu follows to take the passes after it.
TEST_P(ClosingOnAPage, EndsTheRunWithZero)
{
    const ClosingCase& c = GetParam();
    DataFolder folder(GameFiles);
    ResetScript();
    ScriptIntro();
    c.script();
    int closing = int(TheScript.passes.size());
    AddEvent(ClosedEvent);
    ScriptChoice(3);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(TheScript.current, closing);
    EXPECT_EQ(Exists("RGB.dat"), c.scoreSaved);
}

INSTANTIATE_TEST_SUITE_P(Pages, ClosingOnAPage, ::testing::Values(
    ClosingCase{"Instructions", [] { ScriptChoice(2); AddFrames(5); }, false},
    ClosingCase{"Highscores", [] { ScriptChoice(1); AddFrames(5); }, false},
    ClosingCase{"HighscoresAfterAGame",
                [] { BlockTheSpawn(); ScriptChoice(0); AddFrames(1, {}, 0.8f); AddFrames(70, {Return}); }, true}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// The music starts playing, looping.
TEST(Startup, MusicPlaysLooping)
{
    sf::Music music;
    ASSERT_TRUE(music.openFromFile("Sound/Ulvo-Lepidoptera.ogg"));
    StartMusic(music);
    EXPECT_EQ(music.getStatus(), sf::SoundSource::Playing);
    EXPECT_TRUE(music.getLoop());
}

// The scores of finished games, in a folder of their own.
struct ScoreRecord : ::testing::Test {
    DataFolder folder{std::vector<std::string>()};
    ScoreList scores;
};

// With no score file the run has ten zeros, and the first finished game creates the file.
TEST_F(ScoreRecord, FirstGameCreatesTheFile)
{
    LoadScores(scores);
    EXPECT_EQ(RecordScore(scores, 120), 0);
    EXPECT_EQ(ReadFile("RGB.dat"), "120\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
}

// Two games with equal scores: the newer takes the row above the older, and that row is highlighted.
TEST_F(ScoreRecord, EqualScoresHighlightTheNewer)
{
    WriteFile("RGB.dat", "900\n800\n700\n600\n500\n400\n300\n200\n100\n0\n");
    LoadScores(scores);
    int first = RecordScore(scores, 450);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(RecordScore(scores, 450), first);
    EXPECT_EQ(ReadFile("RGB.dat"), "900\n800\n700\n600\n500\n450\n450\n400\n300\n200\n");
}

// A score below the tenth is kept in memory, highlights no row and leaves the file's ten best.
TEST_F(ScoreRecord, ScoreBelowTheTenthHighlightsNothing)
{
    WriteFile("RGB.dat", "900\n800\n700\n600\n500\n400\n300\n200\n100\n50\n");
    LoadScores(scores);
    EXPECT_EQ(RecordScore(scores, 10), 10);
    EXPECT_EQ(RecordScore(scores, 10), 10);
    EXPECT_EQ(RecordScore(scores, -5), 12);
    EXPECT_EQ(scores.size(), 13u);
    EXPECT_EQ(ReadFile("RGB.dat"), "900\n800\n700\n600\n500\n400\n300\n200\n100\n50\n");
}

// A game that scores goes through the run: its score is saved in the file and its row is highlighted on the
// page that follows.
TEST(Flow, AFinishedGameIsSavedAndHighlighted)
{
    DataFolder folder(GameFiles);
    WriteFile("RGB.dat", "90\n80\n70\n60\n50\n40\n30\n20\n10\n0\n");
    BlockTheSpawnBesideAFullBlock();  // the first landing scores 25 and ends the game
    ResetScript();
    ScriptIntro();
    ScriptChoice(0);
    AddFrames(80, {}, TickFrame);  // the fall to the landing, then the darkening
    AddFrames(1, {Return}, TickFrame);
    int pageShown = int(TheScript.passes.size()) + 24;  // the page faded in, before its Return
    ScriptLeavePage();
    ScriptChoice(3);
    TheScript.onPresent = [pageShown] { TheScript.capture = TheScript.current == pageShown; };

    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(ReadFile("RGB.dat"), "90\n80\n70\n60\n50\n40\n30\n25\n20\n10\n");
    ASSERT_EQ(TheScript.frames.size(), 1u);
    for (int row = 0; row < 10; row++) {
        sf::IntRect rowArea(200, 45 + 40 * row, 260, 40);
        EXPECT_EQ(CountPixels(TheScript.frames[0], rowArea, IsYellow) > 0, row == 7) << "row " << row;
    }
    EXPECT_TRUE(BoardIsEmpty());
}

}  // namespace
