// Keys belong to the window with the keyboard focus: what is typed into another window does nothing on the
// screens that wait for a confirm, and while the focus is away every key reads as up.

#include "screen_support.h"
#include "screens.h"

namespace {

typedef std::vector<sf::Keyboard::Key> Keys;
const sf::Keyboard::Key Down = sf::Keyboard::Down;
const sf::Keyboard::Key Return = sf::Keyboard::Return;
const sf::Keyboard::Key Z = sf::Keyboard::Z;
const float TickFrame = 0.06f;  // seconds: long enough for a tick of the title menu in every pass

// Passes in a row that hold the same keys, with the focus on the game's window or elsewhere.
struct Stretch {
    int passes;
    Keys keys;
    bool focused;
};

struct FocusCase {
    const char* name;
    std::vector<Stretch> stretches;
    bool leaves;  // the screen takes a confirm; otherwise the spent script closes the window
};

const FocusCase FocusCases[] = {
    {"KeysTypedElsewhereDoNothing",
     {{3, {}, true}, {2, {Down}, false}, {2, {}, false}, {2, {Return}, false}, {2, {}, false}, {2, {Z}, false},
      {20, {}, true}},
     false},
    {"AConfirmOnceTheFocusIsBackCounts", {{3, {}, true}, {4, {}, false}, {2, {Return}, true}, {20, {}, true}}, true},
    // Held from the screen's start, the key does nothing; with the focus away it reads as up, which is the
    // release the rule waits for, so it counts once the focus is back.
    {"AConfirmHeldWhileTheFocusComesBackCountsOnceItIsBack",
     {{3, {Return}, true}, {2, {Return}, false}, {2, {Return}, true}, {20, {}, true}},
     true},
    {"AConfirmHeldThroughoutWithTheFocusKeptDoesNothing", {{27, {Return}, true}}, false},
};

// The screens that wait for a confirm, each run on the test window: true when it left by a confirm.
struct ConfirmScreen {
    const char* name;
    bool (*run)();
};

const ConfirmScreen ConfirmScreens[] = {
    {"TitleMenu", [] { return TitleMenu(TestWindow(), GameFont()) >= 0; }},
    {"Instructions", [] { return ShowInstructions(TestWindow(), GameFont()); }},
    {"HighscorePage", [] {
         ScoreList scores(10, 0);
         return HighscorePage(TestWindow(), GameFont(), scores, -1);
     }},
};

class FocusTest : public ::testing::TestWithParam<std::tuple<ConfirmScreen, FocusCase>> {};

TEST_P(FocusTest, OnlyKeysOfTheFocusedWindowCount)
{
    const ConfirmScreen& screen = std::get<0>(GetParam());
    const FocusCase& c = std::get<1>(GetParam());
    ResetScript();
    for (const Stretch& stretch : c.stretches)
        for (int i = 0; i < stretch.passes; i++)
            TheScript.passes.push_back({NoEvent, stretch.keys, TickFrame, stretch.focused});
    EXPECT_EQ(screen.run(), c.leaves);
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusTest,
    ::testing::Combine(::testing::ValuesIn(ConfirmScreens), ::testing::ValuesIn(FocusCases)),
    [](const ::testing::TestParamInfo<FocusTest::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// With the focus away, Down, Down and Return change nothing on the menu; once it is back, Down moves on.
TEST(TitleMenuFocus, KeysElsewhereLeaveTheHighlightWhereItWas)
{
    ResetScript();
    AddFrames(3, {}, TickFrame);
    for (sf::Keyboard::Key key : {Down, Down, Return}) {
        AddFramesElsewhere(2, {key}, TickFrame);
        AddFramesElsewhere(2, {}, TickFrame);
    }
    AddFrames(2, {Down}, TickFrame);
    AddFrames(2, {}, TickFrame);
    AddFrames(1, {Return}, TickFrame);
    AddFrames(20, {}, TickFrame);
    EXPECT_EQ(TitleMenu(TestWindow(), GameFont()), 1);
}

}  // namespace
