// The record a game's frames are drawn from, and the drawing of blocks.
#pragma once

#include "block.h"
#include <vector>

struct Scene {
    bool showGameOver;                           // draw OverlayText last, over everything
    std::vector<const sf::Drawable*> overlays;   // over FadeShape: the pause text
    std::vector<const sf::Drawable*> hud;        // over the pieces, under FadeShape: the score texts
    std::vector<const sf::Drawable*> backgrounds;// first of all: the background picture
    Piece* currentPiece;                         // the falling piece
    Piece* nextPiece;                            // the preview piece

    // Clears, draws the whole game frame and presents it. Both piece references must be set.
    void Draw(sf::RenderWindow& window);

    // Appends a drawable to the HUD layer.
    void AddHud(const sf::Drawable& drawable);
};

// Made by main before anything else; the game screen and its landing draw through it.
extern Scene* TheScene;

// Draws one block: tints its base with its colour, then base, shell and glass.
void DrawBlock(sf::RenderTarget& target, Block& block);

// Clears and draws a game frame up to the pieces: backgrounds, the Board's blocks, falling and preview pieces.
void DrawWell(sf::RenderTarget& target, const Scene& scene);

// Draws a list of drawables in order.
void DrawAll(sf::RenderTarget& target, const std::vector<const sf::Drawable*>& drawables);
