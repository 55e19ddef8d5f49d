// The title menu: its keys act once per press, its ticks pace the frames, its fades step per tick, and
// closing or a missing file returns -1.

#include "screen_support.h"
#include "screens.h"

namespace {

typedef std::vector<sf::Keyboard::Key> Keys;
const sf::Keyboard::Key Down = sf::Keyboard::Down;
const sf::Keyboard::Key Up = sf::Keyboard::Up;
const sf::Keyboard::Key Return = sf::Keyboard::Return;
const float TickFrame = 0.06f;  // seconds: every pass runs a tick

// Appends `count` tick-long passes holding these keys.
void Hold(int count, const Keys& keys)
{
    for (int i = 0; i < count; i++)
        TheScript.passes.push_back({NoEvent, keys, TickFrame});
}

struct KeyCase {
    const char* name;
    std::vector<std::pair<int, Keys>> holds;  // passes and the keys held through them, before the choice
    int chosen;                                // the item returned once Return is pressed after them
    Sounds heard;                              // every sound started, in order, the choice's included
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class MenuKeysTest : public ::testing::TestWithParam<KeyCase> {};

// Each case ends with every key up, then Return; the menu returns the item its keys left selected, having played
// the move sound for each move and the confirm sound for the choice.
TEST_P(MenuKeysTest, KeysActOncePerPress)
{
    const KeyCase& c = GetParam();
    sf::Font font = GameFont();
    ResetScript();
    for (const auto& hold : c.holds)
        Hold(hold.first, hold.second);
    Hold(3, {});
    Hold(1, {Return});
    Hold(20, {});
    EXPECT_EQ(TitleMenu(TestWindow(), font), c.chosen);
    EXPECT_EQ(TheScript.sounds, c.heard);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeysTest, ::testing::Values(
    KeyCase{"Nothing", {}, 0, {ConfirmSound}},
    KeyCase{"PressInTheFirstTenthIsNeverSeen", {{1, {}}, {1, {Down}}}, 0, {ConfirmSound}},
    KeyCase{"HoldingDownMovesOnce", {{3, {}}, {20, {Down}}}, 1, {MoveSound, ConfirmSound}},
    KeyCase{"DownAndUpTogetherMoveDown", {{3, {}}, {20, {Down, Up}}}, 1, {MoveSound, ConfirmSound}},
    KeyCase{"UpFromNewGameWrapsToQuit", {{3, {}}, {2, {Up}}}, 3, {MoveSound, ConfirmSound}},
    KeyCase{"DownFromQuitWrapsToNewGame", {{3, {}}, {2, {Up}}, {3, {}}, {2, {Down}}}, 0,
            {MoveSound, MoveSound, ConfirmSound}},
    KeyCase{"ConfirmHeldFromThePreviousScreenChoosesNothing", {{15, {Return}}, {3, {}}, {2, {Down}}}, 1,
            {MoveSound, ConfirmSound}},
    KeyCase{"ReturnWhileDownIsHeldChoosesNothing", {{3, {}}, {5, {Down}}, {5, {Down, Return}}, {3, {}}, {2, {Down}}}, 2,
            {MoveSound, MoveSound, ConfirmSound}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Keys are not even looked at within 0.1 seconds of a move: a release and a second press there are never seen.
TEST(TitleMenu, PressAndReleaseWithinATenthOfAMoveAreNeverSeen)
{
    sf::Font font = GameFont();
    ResetScript();
    Hold(3, {});
    AddFrames(1, {Down}, 0.015f);  // moves; six more short frames stay within 0.1 seconds
    for (int i = 0; i < 3; i++) {
        AddFrames(1, {}, 0.015f);
        AddFrames(1, {Down}, 0.015f);
    }
    Hold(3, {});
    Hold(1, {Return});
    Hold(20, {});
    EXPECT_EQ(TitleMenu(TestWindow(), font), 1);
}

// Once an item is chosen the keys are no longer polled: a fresh Down in the fade-out moves nothing.
TEST(TitleMenu, KeysDuringTheFadeOutChangeNothing)
{
    sf::Font font = GameFont();
    ResetScript();
    Hold(13, {});  // faded in: the fade-out has seven ticks to go
    Hold(1, {Return});
    Hold(1, {});
    Hold(1, {Down});
    Hold(20, {});
    EXPECT_EQ(TitleMenu(TestWindow(), font), 0);
}

// Records FadeShape's alpha at every presented tick.
void WatchFade(std::vector<int>& alphas)
{
    TheScript.onPresent = [&alphas] { alphas.push_back(FadeShape.getFillColor().a); };
}

// Chosen at alpha 147, the fade-out draws 147, 189 and 231 and returns in the 4th tick after the choice.
TEST(TitleMenu, ChoiceDuringFadeInFadesOutFromThere)
{
    sf::Font font = GameFont();
    ResetScript();
    Hold(5, {});
    Hold(1, {Return});
    Hold(20, {});
    std::vector<int> alphas;
    WatchFade(alphas);

    EXPECT_EQ(TitleMenu(TestWindow(), font), 0);
    EXPECT_EQ(alphas, std::vector<int>({252, 231, 210, 189, 168, 147, 189, 231}));
    EXPECT_EQ(TheScript.current, 8);
}

// Closing the window during the fade-out returns -1, not the chosen item.
TEST(TitleMenu, ClosingDuringTheFadeOutReturnsMinusOne)
{
    sf::Font font = GameFont();
    ResetScript();
    Hold(5, {});
    Hold(1, {Return});
    Hold(1, {});
    AddEvent(ClosedEvent);
    Hold(20, {});
    EXPECT_EQ(TitleMenu(TestWindow(), font), -1);
    EXPECT_EQ(TheScript.current, 7);
    EXPECT_EQ(TheScript.presented, 7);
}

// A tick runs once 0.05 seconds have gathered and drops what it gathered beyond; events run no tick. A pass
// that gathers less rests rather than spin, never longer than the tick still has to wait.
TEST(TitleMenu, TicksPaceTheFrames)
{
    sf::Font font = GameFont();
    ResetScript();
    for (int i = 0; i < 10; i++) {
        AddFrames(1, {}, 0.03f);
        AddEvent(OtherEvent);
        AddFrames(1, {}, 0.03f);  // 0.06 gathered: a tick
    }
    AddFrames(1, {}, 0.049f);
    EXPECT_EQ(TitleMenu(TestWindow(), font), -1);
    EXPECT_EQ(TheScript.presented, 10);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(TheScript.presentPasses[i], 3 * i + 2);
    ASSERT_EQ(TheScript.rests.size(), 11u);
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(TheScript.rests[i].pass, 3 * i);
        EXPECT_GT(TheScript.rests[i].seconds, 0);
        EXPECT_LE(TheScript.rests[i].seconds, i < 10 ? 0.05f - 0.03f : 0.05f - 0.049f + 1e-6f);
    }
}

// Frames of exactly 0.05 seconds each run a tick.
TEST(TitleMenu, FramesOfExactlyOneTickRunATickEach)
{
    sf::Font font = GameFont();
    ResetScript();
    AddFrames(5, {}, 0.05f);
    EXPECT_EQ(TitleMenu(TestWindow(), font), -1);
    EXPECT_EQ(TheScript.presentPasses, std::vector<int>({0, 1, 2, 3, 4}));
}

class MenuMissingFile : public ::testing::TestWithParam<const char*> {};

// A missing file of the menu returns -1 before any event is taken or anything presented.
TEST_P(MenuMissingFile, ReturnsMinusOneAtOnce)
{
    sf::Font font = GameFont();
    DataFolder folder(GameFilesBut({GetParam()}));
    ResetScript();
    Hold(30, {});
    EXPECT_EQ(TitleMenu(TestWindow(), font), -1);
    EXPECT_EQ(TheScript.current, -1);
    EXPECT_EQ(TheScript.presented, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, MenuMissingFile,
    ::testing::Values("Sound/button-3.wav", "Sound/button-31.wav", "Graphics/Title.png"));

}  // namespace

