// The instructions page: the text's grey moves by time at any frame rate, a confirm counts only after all
// three confirm keys were up, and a confirm while the text is still black leaves at once.

#include "screen_support.h"
#include "screens.h"
#include <map>

namespace {

const sf::Keyboard::Key Return = sf::Keyboard::Return;
const sf::Keyboard::Key Space = sf::Keyboard::Space;
const sf::Keyboard::Key Z = sf::Keyboard::Z;

// Records the grey the text was drawn with (its brightest pixel) in the listed passes.
void WatchGrey(std::map<int, int>& greyAt)
{
    TheScript.onPresent = [&greyAt] {
        if (greyAt.count(TheScript.current))
            greyAt[TheScript.current] = Brightest(WindowPicture(TestWindow()));
    };
}

// Millisecond frames: up at 350 levels a second, down at 400 from white in about 0.64 seconds; confirm keys
// held through the fade-out change nothing.
TEST(Instructions, GreyMovesByTimeWithMillisecondFrames)
{
    sf::Font font = GameFont();
    ResetScript();
    AddFrames(1000, {}, 0.001f);
    AddFrames(1, {Return}, 0.001f);
    AddFrames(1000, {Space, Z}, 0.001f);
    std::map<int, int> greyAt = {{99, -1}, {399, -1}, {727, -1}, {729, -1}, {1100, -1}, {1500, -1}};
    WatchGrey(greyAt);

    EXPECT_TRUE(ShowInstructions(TestWindow(), font));

    EXPECT_NEAR(greyAt[99], 35, 1);    // 100 ms
    EXPECT_NEAR(greyAt[399], 140, 1);  // 400 ms
    EXPECT_NEAR(greyAt[727], 254, 1);
    EXPECT_EQ(greyAt[729], 255);
    EXPECT_NEAR(greyAt[1100], 255 - 40, 1);   // 100 ms into the fade-out
    EXPECT_NEAR(greyAt[1500], 255 - 200, 1);  // 500 ms
    EXPECT_NEAR(TheScript.current - 1000, 638, 1);  // 255 / 400 seconds of fade-out frames
    EXPECT_EQ(TheScript.presentPasses.back(), TheScript.current);
}

// One-second frames: the first takes the text straight to white, the first fade-out frame straight to black.
// The clock is reset once, at set-up: the fade-out's first frame counts from the last frame before it.
TEST(Instructions, LongFramesStopAtWhiteAndBlack)
{
    sf::Font font = GameFont();
    ResetScript();
    AddFrames(1, {}, 1.0f);
    AddFrames(1, {Z}, 1.0f);
    AddFrames(5, {}, 1.0f);
    std::map<int, int> greyAt = {{0, -1}, {1, -1}, {2, -1}};
    WatchGrey(greyAt);

    EXPECT_TRUE(ShowInstructions(TestWindow(), font));

    EXPECT_EQ(greyAt[0], 255);
    EXPECT_EQ(greyAt[1], 255);
    EXPECT_EQ(greyAt[2], 0);
    EXPECT_EQ(TheScript.current, 2);
    EXPECT_EQ(TheScript.presented, 3);
    EXPECT_EQ(TheScript.clockResets, 1);
}

// A confirm that counts while the grey is still 0 leaves in that frame, with no fade-out frame.
TEST(Instructions, ConfirmWhileBlackLeavesAtOnce)
{
    sf::Font font = GameFont();
    ResetScript();
    AddFrames(1, {}, 0.001f);       // grey 0.35 rounds down to 0
    AddFrames(1, {Space}, 0.001f);  // 0.7: still 0
    AddFrames(50, {}, 0.001f);

    EXPECT_TRUE(ShowInstructions(TestWindow(), font));
    EXPECT_EQ(TheScript.current, 1);
    EXPECT_EQ(TheScript.presented, 2);
}

struct HeldCase {
    const char* name;
    std::vector<std::vector<sf::Keyboard::Key>> frames;  // keys held in each frame
    int leavingFrame;                                    // the frame whose confirm counts; -1 for none
};

class InstructionsKeys : public ::testing::TestWithParam<HeldCase> {};

// A key held from the menu does nothing until all three confirm keys have been up in one frame.
TEST_P(InstructionsKeys, ConfirmCountsOnlyAfterAllThreeWereUp)
{
    const HeldCase& c = GetParam();
    sf::Font font = GameFont();
    ResetScript();
    for (const auto& keys : c.frames)
        TheScript.passes.push_back({NoEvent, keys, 1.0f});  // each confirmed frame leaves after one more

    bool left = ShowInstructions(TestWindow(), font);

    if (c.leavingFrame < 0) {
        EXPECT_FALSE(left);  // the spent script closes the window
        EXPECT_EQ(TheScript.presented, int(c.frames.size()));
    } else {
        EXPECT_TRUE(left);
        EXPECT_EQ(TheScript.current, c.leavingFrame + 1);  // one fade-out frame from white
    }
}

INSTANTIATE_TEST_SUITE_P(Holds, InstructionsKeys, ::testing::Values(
    HeldCase{"HeldFromTheMenu", {{Return}, {Return}, {Return}}, -1},
    HeldCase{"SpaceWhileReturnStaysDown", {{Return}, {Return, Space}, {Space}, {Z, Return}}, -1},
    HeldCase{"PressAfterRelease", {{Return}, {}, {Return}, {}, {}}, 2},
    HeldCase{"AnyOfTheThreeAfterRelease", {{Z}, {Return, Space}, {}, {Z}, {}, {}}, 3}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// Closing the window in either phase returns false at once.
TEST(Instructions, ClosingEndsEitherPhase)
{
    sf::Font font = GameFont();
    for (bool inFadeOut : {false, true}) {
        ResetScript();
        AddFrames(1, {}, 0.5f);  // grey 175, far from either end
        AddFrames(inFadeOut ? 1 : 0, {Return}, 0.01f);
        AddFrames(2, {}, 0.01f);
        AddEvent(ClosedEvent);
        AddFrames(200, {}, 0.01f);
        EXPECT_FALSE(ShowInstructions(TestWindow(), font));
        EXPECT_EQ(TheScript.current, inFadeOut ? 4 : 3);
    }
}

}  // namespace
