// The highscore page: its fade steps per frame, its release-first confirm, the highlighted row, the rank
// numbers, negative values, and a missing tile picture.

#include "screen_support.h"
#include "screens.h"

namespace {

const sf::Keyboard::Key Return = sf::Keyboard::Return;

// Records FadeShape's alpha at every presented frame.
void WatchFade(std::vector<int>& alphas)
{
    TheScript.onPresent = [&alphas] { alphas.push_back(FadeShape.getFillColor().a); };
}

ScoreList Scores(std::initializer_list<int> values)
{
    return ScoreList(values);
}

const ScoreList TenScores = Scores({900, 800, 700, 600, 500, 400, 300, 200, 100, 0});

// A confirm in the second frame fades out from 240: 252, 240, 252, and the fourth pass returns unpresented.
TEST(HighscorePage, ConfirmDuringFadeInTurnsTheFadeAround)
{
    sf::Font font = GameFont();
    ScoreList scores = TenScores;
    ResetScript();
    AddFrames(1);
    AddFrames(1, {Return});
    AddFrames(10);
    std::vector<int> alphas;
    WatchFade(alphas);

    EXPECT_TRUE(HighscorePage(TestWindow(), font, scores, -1));
    EXPECT_EQ(alphas, std::vector<int>({252, 240, 252}));
    EXPECT_EQ(TheScript.current, 3);
    EXPECT_EQ(TheScript.clockResets, 0);  // the first frame also counts the time before the page
}

// A confirm key held from the previous screen is ignored, the fade-in going on, until all three were up.
TEST(HighscorePage, HeldConfirmWaitsForARelease)
{
    sf::Font font = GameFont();
    ScoreList scores = TenScores;
    ResetScript();
    AddFrames(3, {Return});
    AddFrames(2, {Return, sf::Keyboard::Space});
    AddFrames(1);
    AddFrames(1, {sf::Keyboard::Z});
    AddFrames(20, {Return});  // confirms during the fade-out change nothing
    AddFrames(5);
    std::vector<int> alphas;
    WatchFade(alphas);

    EXPECT_TRUE(HighscorePage(TestWindow(), font, scores, -1));
    std::vector<int> expected = {252, 240, 228, 216, 204, 192};
    for (int a = 180; a <= 252; a += 12)
        expected.push_back(a);
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(TheScript.current, int(expected.size()));
}

// A fully faded-in picture of the page.
sf::Image ShownPage(const ScoreList& list, int highlight)
{
    sf::Font font = GameFont();
    ScoreList scores = list;
    ResetScript();
    TheScript.capture = true;
    AddFrames(22);
    EXPECT_FALSE(HighscorePage(TestWindow(), font, scores, highlight));
    return TheScript.frames.back();
}

// Row i of the table, both columns, within the panel.
sf::IntRect RowArea(int row)
{
    return sf::IntRect(200, 45 + 40 * row, 260, 40);
}

class HighscoreHighlight : public ::testing::TestWithParam<int> {};

// Only row `highlight` is yellow, both its rank and its score; the panel keeps the tiles far from yellow.
TEST_P(HighscoreHighlight, OnlyThatRowIsYellow)
{
    int highlight = GetParam();
    sf::Image page = ShownPage(TenScores, highlight);
    for (int row = 0; row < 10; row++) {
        int yellow = CountPixels(page, RowArea(row), IsYellow);
        int white = CountPixels(page, RowArea(row), IsWhite);
        if (row == highlight) {
            EXPECT_GT(CountPixels(page, sf::IntRect(220, 45 + 40 * row, 60, 40), IsYellow), 0) << "rank";
            EXPECT_GT(CountPixels(page, sf::IntRect(300, 45 + 40 * row, 160, 40), IsYellow), 0) << "score";
            EXPECT_EQ(white, 0) << "row " << row;
        } else {
            EXPECT_EQ(yellow, 0) << "row " << row;
            EXPECT_GT(white, 0) << "row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HighscoreHighlight, ::testing::Values(-1, 0, 9, 10));

// Leftmost and rightmost x of the white pixels of row 0's score column.
std::pair<int, int> ScoreExtent(const sf::Image& page)
{
    std::pair<int, int> extent(640, -1);
    for (int y = 45; y < 85; y++)
        for (int x = 290; x < 470; x++)
            if (IsWhite(page.getPixel(x, y))) {
                extent.first = std::min(extent.first, x);
                extent.second = std::max(extent.second, x);
            }
    return extent;
}

// A negative score shows its minus sign and is left-aligned at x = 300 like any other.
TEST(HighscorePage, NegativeValueShowsItsSign)
{
    ScoreList negative = TenScores;
    negative.front() = -7;
    ScoreList positive = TenScores;
    positive.front() = 7;
    std::pair<int, int> minus = ScoreExtent(ShownPage(negative, -1));
    std::pair<int, int> plain = ScoreExtent(ShownPage(positive, -1));
    EXPECT_GE(minus.first, 300);
    EXPECT_LT(minus.first, 310);
    EXPECT_GE(plain.first, 300);
    EXPECT_GT(minus.second - plain.second, 8);  // the sign pushes the digit right
}

// The page shows the list as given, unsorted.
TEST(HighscorePage, ShowsTheListInItsOwnOrder)
{
    ScoreList unsorted = Scores({5, 900, 7, 3, 1, 0, 2, 4, 6, 8});
    ScoreList sorted = Scores({900, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    ScoreList longer = unsorted;
    longer.insert(longer.end(), {1000, 2000, 3000, 4000, 5000});
    sf::Image first = ShownPage(unsorted, -1);
    EXPECT_NE(ScoreExtent(first), ScoreExtent(ShownPage(sorted, -1)));
    sf::Image fifteen = ShownPage(longer, -1);
    EXPECT_EQ(CountPixels(first, sf::IntRect(0, 0, 640, 480), IsWhite),
              CountPixels(fifteen, sf::IntRect(0, 0, 640, 480), IsWhite));  // values past the tenth unshown
}

// Every component at least 240: the rows' text, never a tile, which the panel darkens to 40% at most.
bool IsBright(sf::Color c)
{
    return c.r >= 240 && c.g >= 240 && c.b >= 240;
}

// Pixels of row `row` where the rank column (from x = 220) and the score column (from x = 300) disagree on
// being bright, each pixel of the one compared with the pixel 80 px to its right.
int RankScoreMismatches(const sf::Image& page, int row)
{
    sf::IntRect area = RowArea(row);
    int mismatches = 0;
    for (int y = area.top; y < area.top + area.height; y++)
        for (int x = 215; x < 295; x++)
            if (IsBright(page.getPixel(x, y)) != IsBright(page.getPixel(x + 80, y)))
                mismatches++;
    return mismatches;
}

// The ranks read 1 to 10 from the top, each beside its score: with the scores 1 to 10 each row's rank
// shows the same text as its score. A correct page differs by a pixel or two at the glyphs' edges, where
// the backgrounds differ; a wrong rank, or one a row off, by over a hundred.
TEST(HighscorePage, RanksCountFromOneBesideTheirScores)
{
    sf::Image page = ShownPage(Scores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), -1);
    for (int row = 0; row < 10; row++) {
        EXPECT_GT(CountPixels(page, sf::IntRect(295, RowArea(row).top, 80, 40), IsBright), 50) << "row " << row;
        EXPECT_LE(RankScoreMismatches(page, row), 20) << "row " << row;
    }
}

// A colour seen through black at alpha 153: 102 / 255 of each component.
sf::Color BehindThePanel(sf::Color c)
{
    return sf::Color(c.r * 102 / 255, c.g * 102 / 255, c.b * 102 / 255);
}

// Each component within 1 of the other colour's.
bool Near(sf::Color a, sf::Color b)
{
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

// The panel shows black at alpha 153 over the tiles from (180, 20) to (459, 459) and nowhere else: behind it
// a tile keeps 102 / 255 of its colour. With frames of 0 seconds the tiles stay as laid from (-64, -64), so
// window pixel (x, y) shows pixel (x mod 64, y mod 64) of the tile picture.
TEST(HighscorePage, PanelDarkensTheTilesBehindIt)
{
    sf::Image tile;
    ASSERT_TRUE(tile.loadFromFile("Graphics/panBG.png"));
    sf::Font font = GameFont();
    ScoreList scores = TenScores;
    ResetScript();
    TheScript.capture = true;
    AddFrames(22, {}, 0);
    EXPECT_FALSE(HighscorePage(TestWindow(), font, scores, -1));
    const sf::Image& page = TheScript.frames.back();

    // Strips across the panel's left and right edges, top to bottom, clear of the rows' texts.
    std::vector<sf::Vector2i> wrong;
    for (int y = 0; y < 480; y++)
        for (int x : {160, 179, 180, 181, 200, 219, 440, 458, 459, 460, 461, 500}) {
            bool behind = x >= 180 && x < 460 && y >= 20 && y < 460;
            sf::Color laid = tile.getPixel(x % 64, y % 64);
            if (!Near(page.getPixel(x, y), behind ? BehindThePanel(laid) : laid))
                wrong.push_back({x, y});
        }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels, the first at " << wrong[0].x << ", " << wrong[0].y;
}

// Closing the window during the fade-out returns false; no further frame is presented.
TEST(HighscorePage, ClosingDuringTheFadeOutReturnsFalse)
{
    sf::Font font = GameFont();
    ScoreList scores = TenScores;
    ResetScript();
    AddFrames(10);
    AddFrames(3, {Return});  // the fade-out from 132 has six frames to go
    AddEvent(OtherEvent);
    AddEvent(ClosedEvent);
    AddFrames(30);
    EXPECT_FALSE(HighscorePage(TestWindow(), font, scores, 3));
    EXPECT_EQ(TheScript.current, 14);
    EXPECT_EQ(TheScript.presented, 13);
}

// Without its tile picture the page returns true at once: no event taken, nothing drawn, FadeShape untouched.
TEST(HighscorePage, MissingTilePictureReturnsAtOnce)
{
    sf::Font font = GameFont();
    ScoreList scores = TenScores;
    DataFolder folder(GameFilesBut({"Graphics/panBG.png"}));
    ResetScript();
    AddFrames(30);
    FadeShape.setFillColor(sf::Color(1, 2, 3, 4));
    EXPECT_TRUE(HighscorePage(TestWindow(), font, scores, 0));
    EXPECT_EQ(TheScript.current, -1);
    EXPECT_EQ(TheScript.presented, 0);
    EXPECT_EQ(FadeShape.getFillColor(), sf::Color(1, 2, 3, 4));
}

}  // namespace
