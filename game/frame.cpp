// The steps every screen shares: confirm keys, the fade overlay and the scrolling tiles.

#include "frame.h"

const sf::Keyboard::Key ConfirmKeys[] = {sf::Keyboard::Return, sf::Keyboard::Space, sf::Keyboard::Z};

const float ScrollSpeed = 25;  // pixels per second, right and down
const int FadeTop = 252;       // the alpha a fade starts from and ends at

// Events other than the closing of the window (keys, resizes, focus) change nothing.
bool NextFrame(sf::RenderWindow& window)
{
    for (;;) {
        WindowEvent event = TakeEvent(window);
        if (event != OtherEvent)
            return event == NoEvent;
    }
}

// True when Return, Space or Z is held down.
bool ConfirmDown(const sf::Window& window)
{
    for (sf::Keyboard::Key key : ConfirmKeys)
        if (KeyDown(window, key))
            return true;
    return false;
}

// A key held from the previous screen does nothing until all three confirm keys have been up together.
bool ConfirmCounts(const sf::Window& window, bool& keyHeld)
{
    if (!ConfirmDown(window)) {
        keyHeld = false;
        return false;
    }
    return !keyHeld;
}

// A white rectangle over the whole window, which its colour turns into black at any alpha.
void BuildFadeShape(sf::Color colour)
{
    FadeShape = sf::RectangleShape(sf::Vector2f(640, 480));
    FadeShape.setPosition(0, 0);
    FadeShape.setOutlineThickness(0);
    FadeShape.setFillColor(colour);
}

// Draws FadeShape at the current alpha, then steps the alpha.
static void DrawFadeStep(sf::RenderTarget& target, int& fadeAlpha, int step)
{
    FadeShape.setFillColor(sf::Color(0, 0, 0, static_cast<sf::Uint8>(fadeAlpha)));
    fadeAlpha += step;
    target.draw(FadeShape);
}

// One step of the fade in or out; true when the fade-out is over and the screen leaves unpresented.
bool FadeOverlay(sf::RenderTarget& target, int& fadeAlpha, bool leaving, int stepIn, int stepOut)
{
    if (leaving) {
        if (fadeAlpha > FadeTop)
            return true;
        DrawFadeStep(target, fadeAlpha, stepOut);
    } else if (fadeAlpha > 0) {
        DrawFadeStep(target, fadeAlpha, -stepIn);
    }
    return false;
}

// Sprite k stands for column k % 11 and row k / 11, the grid's top-left tile at (-64, -64).
void BuildTiles(sf::Sprite tiles[TileCount], const sf::Texture& tile)
{
    for (int k = 0; k < TileCount; k++) {
        tiles[k].setTexture(tile);
        tiles[k].setPosition(-TileSize + TileSize * (k % TileColumns), -TileSize + TileSize * (k / TileColumns));
    }
}

// A tile that leaves on the right comes back at the grid's left edge, one that leaves at the bottom at its top.
void ScrollBackground(sf::Sprite tiles[TileCount], float frameTime)
{
    float step = ScrollSpeed * frameTime;
    for (int k = 0; k < TileCount; k++) {
        tiles[k].move(step, step);
        sf::Vector2f at = tiles[k].getPosition();
        if (at.x > 640)
            tiles[k].move(-TileSize * TileColumns, 0);
        if (at.y > 480)
            tiles[k].move(0, -TileSize * TileRows);
    }
}

// Draws the tiles in grid order.
void DrawTiles(sf::RenderTarget& target, const sf::Sprite tiles[TileCount])
{
    for (int k = 0; k < TileCount; k++)
        target.draw(tiles[k]);
}
