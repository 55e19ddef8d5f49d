// A game's test bench: data files, Scene, seed, script and a record of every presented frame.

#include "game_fixture.h"
#include "random.h"
#include "screens.h"
#include <algorithm>

// Builds the bench every game test runs on: it loads the data files the game needs, points
// TheScene at the fixture's scene, seeds the random source and empties the script. It then hooks
// onPresent so each presented frame is copied from the scene, FadeShape, the script and the music
// into shown. ShownIn and LastShownIn filter that record by script pass. The free helpers fill
// Board cells and measure a piece's extent. TearDown clears the hook and TheScene, because both
// point into the fixture, which is gone after the test.
const unsigned TestSeed = 20240611;

// Loads what main would have loaded, and records every presented frame.
void GameTest::SetUp()
{
    ASSERT_TRUE(BlockImage.loadFromFile("Graphics/block.png"));
    ASSERT_TRUE(ShellImage.loadFromFile("Graphics/shell.png"));
    ASSERT_TRUE(GlassImage.loadFromFile("Graphics/glass.png"));
    ASSERT_TRUE(font.loadFromFile("Ubuntu-Title.ttf"));
    ASSERT_TRUE(music.openFromFile("Sound/Ulvo-Lepidoptera.ogg"));
    TestWindow();
    // The recorder reads scene, so TheScene must point at the same object for the frames to show
    // what the game did.
    TheScene = &scene;
    SeedRandom(TestSeed);
    ResetScript();
    TheScript.onPresent = [this] {
        ShownFrame frame;
        frame.pass = TheScript.current;
        const Piece* current = scene.currentPiece;
        // A null or empty piece gives -1 for all three extents, the same as ShownFrame's defaults.
        bool falling = current && !current->empty();
        frame.leftColumn = falling ? LeftColumn(*current) : -1;
        frame.rightColumn = falling ? RightColumn(*current) : -1;
        frame.bottomRow = falling ? BottomRow(*current) : -1;
        frame.fadeAlpha = FadeShape.getFillColor().a;
        frame.showGameOver = scene.showGameOver;
        // The game screen lays its HUD out as scoreText, levelText, clearText, then the labels.
        frame.score = scene.hud.size() > 2 ? TextOf(scene.hud[0]) : "";
        frame.level = scene.hud.size() > 2 ? TextOf(scene.hud[1]) : "";
        frame.clear = scene.hud.size() > 2 ? TextOf(scene.hud[2]) : "";
        frame.pause = scene.overlays.empty() ? "" : TextOf(scene.overlays[0]);
        frame.keyReads = TheScript.keyReads;
        frame.musicPaused = music.getStatus() == sf::SoundSource::Paused;
        shown.push_back(frame);
    };
}

// Nothing of a test's game may outlive it.
void GameTest::TearDown()
{
    TheScript.onPresent = nullptr;
    TheScene = nullptr;
}

int GameTest::Play()
{
    return GameScreen(TestWindow(), font, music);
}

std::vector<ShownFrame> GameTest::ShownIn(int pass) const
{
    std::vector<ShownFrame> frames;
    for (const ShownFrame& frame : shown)
        if (frame.pass == pass)
            frames.push_back(frame);
    return frames;
}

ShownFrame GameTest::LastShownIn(int pass) const
{
    std::vector<ShownFrame> frames = ShownIn(pass);
    EXPECT_FALSE(frames.empty()) << "no frame in pass " << pass;
    // After the failure is recorded, a default frame (pass and extents -1) is returned so callers
    // can still compare fields.
    return frames.empty() ? ShownFrame() : frames.back();
}

Block* PutBlock(int column, int row, int red, int green, int blue)
{
    Block* block = new Block(column, row);
    block->red = red;
    block->green = green;
    block->blue = blue;
    sf::Vector2f at = CellPosition(column, row);
    PlaceSprites(*block, at.x, at.y);
    Board[column][row] = block;
    return block;
}

bool BoardIsEmpty()
{
    for (int column = 0; column < BoardColumns; column++)
        for (int row = 0; row < BoardRows; row++)
            if (Board[column][row])
                return false;
    return true;
}

void BlockTheSpawn()
{
    // Five columns, 3 to 7, each filled from row 2 to the bottom row with black blocks.
    for (int column = 3; column <= 7; column++)
        for (int row = 2; row < BoardRows; row++)
            PutBlock(column, row, 0, 0, 0);
}

void BlockTheSpawnBesideAFullBlock()
{
    BlockTheSpawn();
    // White on row 2, with a black block under it on row 3.
    PutBlock(8, 2, 252, 252, 252);
    PutBlock(8, 3, 0, 0, 0);
}

int LeftColumn(const Piece& piece)
{
    // BoardColumns is above any real column, so the first block always replaces it; an empty piece
    // returns BoardColumns.
    int column = BoardColumns;
    for (const Block* block : piece)
        column = std::min(column, block->column);
    return column;
}

int RightColumn(const Piece& piece)
{
    // An empty piece returns -1, as does BottomRow.
    int column = -1;
    for (const Block* block : piece)
        column = std::max(column, block->column);
    return column;
}

int BottomRow(const Piece& piece)
{
    int row = -1;
    for (const Block* block : piece)
        row = std::max(row, block->row);
    return row;
}

std::string TextOf(const sf::Drawable* drawable)
{
    // dynamic_cast gives null for a non-text drawable, and also for a null pointer, and both of
    // those return "".
    const sf::Text* text = dynamic_cast<const sf::Text*>(drawable);
    return text ? text->getString().toAnsiString() : "";
}
