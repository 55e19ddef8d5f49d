// The intro: the caption's fades run by time at any frame rate, long frames are held at the bounds, the last
// frame is black, and only closing the window ends it early.

#include "screen_support.h"
#include "screens.h"

namespace {

// Seconds-long frames: each frame's caption alpha, its whole part, read back as the brightest pixel it drew.
TEST(Intro, LongFramesAreHeldAtTheBoundsAndTheLastFrameIsBlack)
{
    sf::Font font = GameFont();
    ResetScript();
    TheScript.capture = true;
    AddFrames(8, {sf::Keyboard::Return, sf::Keyboard::Escape}, 1.0f);  // keys change nothing

    EXPECT_TRUE(ShowIntro(TestWindow(), font));

    // The run's first frame, then -0.3 + 75 a second: 74.7, 149.7, 224.7, 299.7; then 255 - 75 a second:
    // 180, 105, 30, -45; then the black frame.
    const int expected[] = {74, 149, 224, 255, 180, 105, 30, 0, 0};
    ASSERT_EQ(TheScript.frames.size(), 10u);
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(Brightest(TheScript.frames[i + 1]), expected[i]) << "frame " << i + 1;
    EXPECT_EQ(TheScript.presentPasses.back(), 7);  // the black frame follows the last fade frame at once
    EXPECT_EQ(TheScript.current, 7);
}

struct FadeCase {
    float frameTime;   // seconds
    int fadeInFrames;  // frames until the caption is at full alpha
    int fadeOutFrames; // frames until it is gone
};

class IntroDuration : public ::testing::TestWithParam<FadeCase> {};

// Both fades last about 3.4 seconds whatever the frame time: (255 + 0.3) / 75 in, 255 / 75 out.
TEST_P(IntroDuration, FadesLastTheirTime)
{
    FadeCase c = GetParam();
    sf::Font font = GameFont();
    ResetScript();
    int fadeOutStart = -1;
    TheScript.onPresent = [&] {
        if (TheScript.clockResets == 2 && fadeOutStart < 0)
            fadeOutStart = TheScript.current;
    };
    AddFrames(c.fadeInFrames + c.fadeOutFrames + 10, {}, c.frameTime);

    EXPECT_TRUE(ShowIntro(TestWindow(), font));

    int tolerance = c.frameTime < 0.01f ? 2 : 0;  // float sums of thousands of steps
    EXPECT_NEAR(fadeOutStart, c.fadeInFrames, tolerance);
    EXPECT_NEAR(TheScript.current + 1 - fadeOutStart, c.fadeOutFrames, tolerance);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, IntroDuration,
    ::testing::Values(FadeCase{0.001f, 3404, 3400}, FadeCase{0.25f, 14, 14}, FadeCase{1.0f, 4, 4}));

// While the fade value is still below 0 a frame presents nothing; the first frame at 0 or more presents.
TEST(Intro, NothingIsPresentedBelowZero)
{
    sf::Font font = GameFont();
    ResetScript();
    AddFrames(3, {}, 0.001f);  // -0.3 + 0.075 each: -0.225, -0.15, -0.075
    AddFrames(1, {}, 0.002f);  // 0.075
    EXPECT_FALSE(ShowIntro(TestWindow(), font));
    EXPECT_EQ(TheScript.presentPasses, std::vector<int>({-1, 3}));  // the run's first frame, then pass 3
}

// Events other than closing take a pass each and change nothing.
TEST(Intro, OtherEventsAreIgnored)
{
    sf::Font font = GameFont();
    ResetScript();
    for (int i = 0; i < 8; i++) {
        AddEvent(OtherEvent);
        AddFrames(1, {}, 1.0f);
    }
    EXPECT_TRUE(ShowIntro(TestWindow(), font));
    EXPECT_EQ(TheScript.presented, 10);
    EXPECT_EQ(TheScript.current, 15);
}

// Closing the window in either fade returns false at once, with no further frame.
TEST(Intro, ClosingEndsEitherFade)
{
    sf::Font font = GameFont();
    for (int framesBefore : {2, 6}) {
        ResetScript();
        AddFrames(framesBefore, {}, 1.0f);
        AddEvent(ClosedEvent);
        AddFrames(10, {}, 1.0f);
        EXPECT_FALSE(ShowIntro(TestWindow(), font));
        EXPECT_EQ(TheScript.current, framesBefore);
        EXPECT_EQ(TheScript.presented, 1 + framesBefore);
    }
}

}  // namespace
