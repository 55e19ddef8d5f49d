// The game's frames: the well over its background, the score texts, the dimming and the captions.

#include "scene.h"
#include "board.h"
#include "frame.h"

Scene* TheScene = nullptr;

// Tints the base with the block's colour, then draws base, shell and glass so that the glass lies on top.
void DrawBlock(sf::RenderTarget& target, Block& block)
{
    block.blockSprite.setColor(sf::Color(block.red, block.green, block.blue, 255));
    target.draw(block.blockSprite);
    target.draw(block.shellSprite);
    target.draw(block.glassSprite);
}

// Draws the blocks of a piece in list order.
static void DrawPiece(sf::RenderTarget& target, const Piece& piece)
{
    for (Block* block : piece)
        DrawBlock(target, *block);
}

// Clears to black, then backgrounds, the Board column by column, the falling piece and the preview piece.
void DrawWell(sf::RenderTarget& target, const Scene& scene)
{
    target.clear(OpaqueBlack);
    DrawAll(target, scene.backgrounds);
    for (int column = 0; column < BoardColumns; column++) {
        for (int row = 0; row < BoardRows; row++) {
            if (Board[column][row])
                DrawBlock(target, *Board[column][row]);
        }
    }
    DrawPiece(target, *scene.currentPiece);
    DrawPiece(target, *scene.nextPiece);
}

// Draws a list of drawables in order.
void DrawAll(sf::RenderTarget& target, const std::vector<const sf::Drawable*>& drawables)
{
    for (const sf::Drawable* drawable : drawables)
        target.draw(*drawable);
}

// FadeShape dims the well and the score texts but neither the overlays nor the game-over caption.
void Scene::Draw(sf::RenderWindow& window)
{
    DrawWell(window, *this);
    DrawAll(window, hud);
    window.draw(FadeShape);
    DrawAll(window, overlays);
    if (showGameOver)
        window.draw(OverlayText);
    PresentFrame(window);
}

// Appends a drawable to the HUD layer.
void Scene::AddHud(const sf::Drawable& drawable)
{
    hud.push_back(&drawable);
}
