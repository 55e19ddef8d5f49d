// Piece generation: five shapes, four colours drawn with weights carried through a game.
#pragma once

#include "block.h"

// Steers the colour of each new piece: a colour just drawn grows less likely for a while, black stays rare.
struct ColourWeights {
    int red;    // 0..27
    int green;  // 0..27
    int blue;   // 0..27
    int black;  // 0..3
};

const ColourWeights StartingWeights = {27, 27, 27, 3};

// Pixels from a block's cell to where it shows in the preview, beside "Next:".
const float PreviewOffsetX = 300;
const float PreviewOffsetY = 386;

// The preview piece becomes the falling piece at the top of the well, and a new preview piece is drawn.
// The falling piece's former blocks are dropped from its list untouched (the Board owns them by then).
void AdvancePiece(Piece& current, ColourWeights& weights, Piece& next);

// The four colours a piece can take.
enum PieceColour { PieceRed, PieceGreen, PieceBlue, PieceBlack };

// Draws a colour with chances in proportion to the weights; the weights must not all be 0.
PieceColour DrawColour(const ColourWeights& weights);

// Carries the weights on after a draw: every colour regains 3 (up to 27) and black 1 (up to 3), then the
// drawn colour loses 9 (not below 0); a black draw only takes 1 from black.
void UpdateWeights(ColourWeights& weights, PieceColour drawn);
