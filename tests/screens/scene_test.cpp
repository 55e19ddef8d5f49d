// The game's frames as pictures: layer order, the dimming, the caption, and one whole game frame.

#include "game_fixture.h"
#include "frame.h"
#include "screens.h"

// Brightness of a pixel, 0..765.
static int Brightness(sf::Color colour)
{
    return colour.r + colour.g + colour.b;
}

// Mean brightness of a rectangle of a picture.
static double MeanBrightness(const sf::Image& picture, unsigned left, unsigned top, unsigned width, unsigned height)
{
    double sum = 0;
    for (unsigned y = top; y < top + height; y++)
        for (unsigned x = left; x < left + width; x++)
            sum += Brightness(picture.getPixel(x, y));
    return sum / (width * height);
}

// Brightest pixel of a rectangle.
static int MaxBrightness(const sf::Image& picture, unsigned left, unsigned top, unsigned width, unsigned height)
{
    int brightest = 0;
    for (unsigned y = top; y < top + height; y++)
        for (unsigned x = left; x < left + width; x++)
            brightest = std::max(brightest, Brightness(picture.getPixel(x, y)));
    return brightest;
}

// A Scene of plain white squares, to see which layer FadeShape dims.
class SceneTest : public GameTest {
protected:
    Piece current, next;
    sf::RectangleShape hudSquare, overlaySquare;

    void SetUp() override
    {
        GameTest::SetUp();
        scene.currentPiece = &current;
        scene.nextPiece = &next;
        hudSquare = sf::RectangleShape(sf::Vector2f(20, 20));
        hudSquare.setPosition(420, 20);
        overlaySquare = hudSquare;
        overlaySquare.setPosition(460, 20);
        scene.AddHud(hudSquare);
        scene.overlays.push_back(&overlaySquare);
        OverlayText.setString("Game Over");
        OverlayText.setFont(font);
        OverlayText.setCharacterSize(40);
        OverlayText.setPosition(150, 180);
        TheScript.capture = true;
    }

    void TearDown() override
    {
        FreeBoard();
        FreePiece(next);
        GameTest::TearDown();
    }

    // Adds a block of a colour to the preview piece, its sprites at a pixel position.
    void AddPreviewBlock(float x, float y, int red, int green, int blue)
    {
        Block* block = new Block(0, 0);
        block->red = red;
        block->green = green;
        block->blue = blue;
        PlaceSprites(*block, x, y);
        next.push_back(block);
    }
};

// At alpha 128 the HUD is dimmed with the well, while the overlays and the caption are drawn over the dimming;
// the caption only while its flag is set.
TEST_F(SceneTest, FadeDimsTheHudButNotTheOverlaysOrTheCaption)
{
    BuildFadeShape(sf::Color(0, 0, 0, 128));
    scene.Draw(TestWindow());
    scene.showGameOver = true;
    scene.Draw(TestWindow());
    ASSERT_EQ(TheScript.frames.size(), 2u);

    const sf::Image& plain = TheScript.frames[0];
    EXPECT_NEAR(plain.getPixel(430, 30).r, 127, 2);
    EXPECT_EQ(plain.getPixel(470, 30), sf::Color::White);
    EXPECT_EQ(MaxBrightness(plain, 150, 180, 250, 60), 0);
    EXPECT_EQ(MaxBrightness(TheScript.frames[1], 150, 180, 250, 60), 765);
}

// The base takes the block's colour afresh in every frame drawn.
TEST_F(SceneTest, ABlockShowsItsColourChangeInTheNextFrame)
{
    BuildFadeShape(sf::Color::Transparent);
    Block* block = PutBlock(3, 10, 252, 0, 0);
    scene.Draw(TestWindow());
    block->red = 0;
    block->blue = 252;
    scene.Draw(TestWindow());
    sf::Vector2f at = CellPosition(3, 10);
    sf::Color before = TheScript.frames[0].getPixel(unsigned(at.x) + 16, unsigned(at.y) + 16);
    sf::Color after = TheScript.frames[1].getPixel(unsigned(at.x) + 16, unsigned(at.y) + 16);
    EXPECT_GT(before.r, before.b + 100);
    EXPECT_GT(after.b, after.r + 100);
}

// With the falling piece empty, as after game over, the frame still shows the Board and the preview piece.
TEST_F(SceneTest, WithNoFallingPieceTheBoardAndThePreviewStillShow)
{
    BuildFadeShape(sf::Color::Transparent);
    PutBlock(3, 10, 252, 0, 0);
    AddPreviewBlock(500, 340, 0, 0, 252);
    scene.Draw(TestWindow());
    sf::Vector2f at = CellPosition(3, 10);
    sf::Color board = TheScript.frames[0].getPixel(unsigned(at.x) + 16, unsigned(at.y) + 16);
    sf::Color preview = TheScript.frames[0].getPixel(500 + 16, 340 + 16);
    EXPECT_GT(board.r, board.b + 100);
    EXPECT_GT(preview.b, preview.r + 100);
}

// The score texts lie over the pieces: the HUD square hides the preview block under it.
TEST_F(SceneTest, TheHudLiesOverThePieces)
{
    BuildFadeShape(sf::Color::Transparent);
    AddPreviewBlock(410, 10, 0, 0, 252);  // the HUD square covers (420, 20) to (440, 40)
    scene.Draw(TestWindow());
    EXPECT_EQ(TheScript.frames[0].getPixel(430, 30), sf::Color::White);
}

// Where the preview piece's blocks stand in one frame.
struct PreviewBlock {
    sf::Vector2f at;
    sf::Color colour;
};

// One whole game frame, saved for a look: blocks of every colour in the well, the falling piece halfway down,
// the preview beside "Next:", the texts; then the same game paused.
TEST_F(GameTest, AGameFrameShowsTheWellThePiecesAndTheTexts)
{
    const sf::Color wellColours[] = {{252, 0, 0}, {0, 252, 0}, {0, 0, 252}, {0, 0, 0}, {252, 252, 0},
                                     {0, 252, 252}, {252, 0, 252}, {252, 176, 86}};
    for (int column = 0; column < 8; column++) {
        const sf::Color& c = wellColours[column];
        PutBlock(column, 15, c.r, c.g, c.b);
    }
    PutBlock(0, 14, 0, 252, 0);
    PutBlock(9, 15, 0, 0, 252);
    std::vector<PreviewBlock> preview;
    TheScript.capture = true;
    std::function<void()> record = TheScript.onPresent;
    TheScript.onPresent = [&] {
        record();
        preview.clear();
        for (Block* block : *scene.nextPiece)
            preview.push_back({block->blockSprite.getPosition(), sf::Color(block->red, block->green, block->blue)});
    };
    AddFrames(6, {}, 0.76f);                 // the piece falls to rows 6 and 7
    AddFrames(1, {sf::Keyboard::P}, 0.01f);  // and the game pauses
    EXPECT_EQ(Play(), -1);
    ASSERT_EQ(TheScript.frames.size(), 7u);
    const sf::Image& plain = TheScript.frames[5];
    const sf::Image& paused = TheScript.frames[6];
    plain.saveToFile("/tmp/tintalla-game-frame.png");
    paused.saveToFile("/tmp/tintalla-game-paused.png");

    // A red block's centre is red, a blue one's blue.
    sf::Color red = plain.getPixel(62 + 16, 450 - 16);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
    EXPECT_LT(red.b, 100);
    sf::Color blue = plain.getPixel(62 + 2 * 32 + 16, 450 - 16);
    EXPECT_GT(blue.b, 150);
    EXPECT_LT(blue.r, 100);

    // The falling piece stands in rows 6 and 7 (its lowest row is 7), drawn in its colour.
    EXPECT_EQ(shown[5].bottomRow, 7);
    sf::Color falling = plain.getPixel(62 + 4 * 32 + 16, unsigned(-62 + 7 * 32 + 16));
    EXPECT_GT(Brightness(falling), 0);

    // The preview stands within x 490 to 586 and y 324 to 388, and shows its colour there.
    ASSERT_FALSE(preview.empty());
    for (const PreviewBlock& block : preview) {
        EXPECT_GE(block.at.x, 490);
        EXPECT_LE(block.at.x + 32, 586);
        EXPECT_GE(block.at.y, 324);
        EXPECT_LE(block.at.y + 32, 388);
        sf::Color centre = plain.getPixel(unsigned(block.at.x) + 16, unsigned(block.at.y) + 16);
        if (block.colour.r > 0) {
            EXPECT_GT(centre.r, centre.g + 80);
        }
        if (block.colour.g > 0) {
            EXPECT_GT(centre.g, centre.r + 80);
        }
        if (block.colour.b > 0) {
            EXPECT_GT(centre.b, centre.r + 80);
        }
    }

    // The yellow score label stands at (404, 49).
    bool yellow = false;
    for (unsigned y = 49; y < 85; y++)
        for (unsigned x = 404; x < 480; x++) {
            sf::Color c = plain.getPixel(x, y);
            yellow = yellow || (c.r > 200 && c.g > 200 && c.b < 80);
        }
    EXPECT_TRUE(yellow);

    // The pause dims the well and shows "Pause" at (170, 180) over the dimming.
    EXPECT_LT(MeanBrightness(paused, 62, 0, 320, 450), 0.6 * MeanBrightness(plain, 62, 0, 320, 450));
    EXPECT_EQ(shown[6].pause, "Pause");
    EXPECT_EQ(MaxBrightness(paused, 170, 180, 150, 60), 765);
}
