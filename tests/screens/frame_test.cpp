// The steps all screens share: the confirm keys' release-first rule, the overlay fade and the scrolling tiles.

#include "frame.h"
#include "script.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs one scripted frame pass so that KeyDown answers with these keys.
void HoldKeys(std::initializer_list<sf::Keyboard::Key> keys)
{
    AddFrames(1, keys);
    TakeEvent(TestWindow());
}

TEST(ConfirmKeys, AnyOfReturnSpaceAndZConfirms)
{
    ResetScript();
    const std::pair<std::vector<sf::Keyboard::Key>, bool> cases[] = {
        {{}, false},
        {{sf::Keyboard::Return}, true},
        {{sf::Keyboard::Space}, true},
        {{sf::Keyboard::Z}, true},
        {{sf::Keyboard::Enter}, true},  // SFML's Return and Enter are one key
        {{sf::Keyboard::Left, sf::Keyboard::P, sf::Keyboard::Escape}, false},
    };
    for (const auto& c : cases) {
        TheScript.passes.push_back({NoEvent, c.first, 0});
        TakeEvent(TestWindow());
        EXPECT_EQ(ConfirmDown(TestWindow()), c.second);
    }
}

TEST(ConfirmKeys, HeldKeyCountsOnlyAfterAllThreeWereUp)
{
    ResetScript();
    bool keyHeld = true;
    HoldKeys({sf::Keyboard::Return});
    EXPECT_FALSE(ConfirmCounts(TestWindow(), keyHeld));
    HoldKeys({sf::Keyboard::Return, sf::Keyboard::Space});  // a second key while the first stays down
    EXPECT_FALSE(ConfirmCounts(TestWindow(), keyHeld));
    HoldKeys({sf::Keyboard::Space});
    EXPECT_FALSE(ConfirmCounts(TestWindow(), keyHeld));
    HoldKeys({sf::Keyboard::Left});  // other keys do not hold the rule back
    EXPECT_FALSE(ConfirmCounts(TestWindow(), keyHeld));
    EXPECT_FALSE(keyHeld);
    HoldKeys({sf::Keyboard::Z});
    EXPECT_TRUE(ConfirmCounts(TestWindow(), keyHeld));
}

// Plays a fade frame by frame and gives the alphas FadeShape was drawn with; -1 marks the frame that returns.
std::vector<int> FadeAlphas(int fadeAlpha, bool leaving, int stepIn, int stepOut, int frames)
{
    sf::RenderTexture target;
    target.create(4, 4);
    std::vector<int> drawn;
    for (int i = 0; i < frames; i++) {
        int before = fadeAlpha;
        if (FadeOverlay(target, fadeAlpha, leaving, stepIn, stepOut)) {
            drawn.push_back(-1);
            break;
        }
        if (fadeAlpha != before)
            drawn.push_back(FadeShape.getFillColor().a);
    }
    return drawn;
}

TEST(Fade, InFromTopByTwelveThenNoMore)
{
    BuildFadeShape(sf::Color::Black);
    std::vector<int> expected;
    for (int a = 252; a > 0; a -= 12)
        expected.push_back(a);
    EXPECT_EQ(FadeAlphas(252, false, 12, 12, 30), expected);
}

TEST(Fade, OutFromZeroReachesTopThenReturnsUnpresented)
{
    BuildFadeShape(sf::Color::Black);
    std::vector<int> expected;
    for (int a = 0; a <= 252; a += 12)
        expected.push_back(a);
    expected.push_back(-1);
    EXPECT_EQ(FadeAlphas(0, true, 12, 12, 30), expected);
}

TEST(Fade, MenuStepsFromAChoiceAt147)
{
    BuildFadeShape(sf::Color::Black);
    EXPECT_EQ(FadeAlphas(147, true, 21, 42, 10), (std::vector<int>{147, 189, 231, -1}));
}

TEST(Fade, ShapeCoversTheWindowInItsColour)
{
    BuildFadeShape(sf::Color(0, 0, 0, 0));
    EXPECT_EQ(FadeShape.getGlobalBounds(), sf::FloatRect(0, 0, 640, 480));
    EXPECT_EQ(FadeShape.getFillColor(), sf::Color(0, 0, 0, 0));
    EXPECT_EQ(FadeShape.getOutlineThickness(), 0);
}

TEST(Tiles, GridStartsAtMinus64AndCoversTheWindow)
{
    sf::Texture tile;
    tile.create(64, 64);
    sf::Sprite tiles[TileCount];
    BuildTiles(tiles, tile);
    EXPECT_EQ(tiles[0].getPosition(), sf::Vector2f(-64, -64));
    EXPECT_EQ(tiles[10].getPosition(), sf::Vector2f(576, -64));
    EXPECT_EQ(tiles[11].getPosition(), sf::Vector2f(-64, 0));
    EXPECT_EQ(tiles[98].getPosition(), sf::Vector2f(576, 448));
}

TEST(Tiles, ScrollMovesAndWrapsEachTileOncePerCall)
{
    struct Case {
        sf::Vector2f from;
        float frameTime;
        sf::Vector2f to;
    };
    const Case cases[] = {
        {{0, 0}, 1, {25, 25}},
        {{630, 100}, 1, {-49, 125}},       // past 640: back by 704
        {{615, 100}, 1, {640, 125}},       // exactly on 640 stays
        {{100, 470}, 1, {125, -81}},       // past 480: back by 576
        {{630, 470}, 1, {-49, -81}},       // both ways in one call
        {{0, 0}, 60, {796, 924}},          // 1500 pixels: one wrap leaves it beyond the edge
    };
    for (const Case& c : cases) {
        sf::Sprite tiles[TileCount];
        tiles[0].setPosition(c.from);
        ScrollBackground(tiles, c.frameTime);
        EXPECT_EQ(tiles[0].getPosition(), c.to) << c.from.x << "," << c.from.y << " dt " << c.frameTime;
    }
}

TEST(Tiles, TileBeyondTheEdgeComesBackOverLaterCalls)
{
    sf::Sprite tiles[TileCount];
    tiles[0].setPosition(1400, 0);
    ScrollBackground(tiles, 0);
    EXPECT_EQ(tiles[0].getPosition().x, 696);
    ScrollBackground(tiles, 0);
    EXPECT_EQ(tiles[0].getPosition().x, -8);
    ScrollBackground(tiles, 0);
    EXPECT_EQ(tiles[0].getPosition().x, -8);
}

}  // namespace
