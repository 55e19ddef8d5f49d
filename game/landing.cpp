// The landing: the piece breaks apart, radiates into the well with its flash, scores, settles and makes way for
// the next piece. It holds the game screen's loop while it presents frames of its own and reads no event or key.

#include "game.h"
#include "board.h"
#include "frame.h"
#include "radiation.h"
#include "scene.h"
#include "scores.h"
#include "scoring.h"

#include <algorithm>

const int FlashFrames = 16;     // frames of the brightening flash, and again of the fading one
const int FlashStart = 128;     // shell brightness before the first flash frame
const int FlashStep = 16;       // brightness change per frame
const int FlashBrightest = 255;
const int FlashRest = 210;      // the grey a radiated shell keeps for good

// One animation frame: the game frame up to the pieces, the radiated shells in their flash over the glass, then
// the score texts; no dimming and no captions. Restarts FrameClock so the landing's wait counts from here.
static void DrawFlashFrame(sf::RenderWindow& window, const std::vector<Block*>& radiated)
{
    ResetFrameClock();
    DrawWell(window, *TheScene);
    for (Block* block : radiated) {
        block->shellSprite.setColor(sf::Color(block->flash, block->flash, block->flash, 255));
        window.draw(block->shellSprite);
    }
    DrawAll(window, TheScene->hud);
    PresentFrame(window);
}

// Steps every radiated block's flash by `step`, held within low..high, and shows a frame; `FlashFrames` times.
static void AnimateFlash(sf::RenderWindow& window, const std::vector<Block*>& radiated, int step, int low,
                         int high)
{
    for (int frame = 0; frame < FlashFrames; frame++) {
        for (Block* block : radiated)
            block->flash = std::min(std::max(block->flash + step, low), high);
        DrawFlashFrame(window, radiated);
    }
}

// Radiates, flashes in, removes the full blocks (one pop for any number), flashes out the blocks that stay.
int RadiateAndClear(const Piece& landed, sf::RenderWindow& window, sf::Sound& popSound)
{
    std::vector<Block*> radiated = RadiatePiece(landed);
    for (Block* block : radiated)
        block->flash = FlashStart;
    AnimateFlash(window, radiated, FlashStep, FlashStart, FlashBrightest);

    int cleared = RemoveFullBlocks(radiated);
    if (cleared > 0)
        PlaySound(popSound);

    AnimateFlash(window, radiated, -FlashStep, FlashRest, FlashBrightest);
    return cleared;
}

// Keeps drawing the game for at least LandingWaitTime, so the new figures and the gaps show before the well settles.
static void WaitAfterLanding(sf::RenderWindow& window)
{
    float landingWait = 0;
    do {
        landingWait += TakeFrameTime();
        TheScene->Draw(window);
    } while (landingWait < LandingWaitTime);
}

// True when some block of the Board stands in the row.
static bool RowHoldsBlock(int row)
{
    for (int column = 0; column < BoardColumns; column++) {
        if (Board[column][row])
            return true;
    }
    return false;
}

// The fourteen steps of a landing but its closing draw, which the game screen's pass makes.
void Land(sf::RenderWindow& window, GameState& game, GameTexts& texts, sf::Sound& bumpSound, sf::Sound& popSound)
{
    PlaySound(bumpSound);
    DropPieceBlocks(game.current);
    int cleared = RadiateAndClear(game.current, window, popSound);

    // The score counts at the level the landing began with.
    game.totalCleared += cleared;
    game.score += LandingScore(cleared, game.level);
    texts.scoreText.setString(IntToString(game.score));
    texts.clearText.setString(IntToString(game.totalCleared));
    WaitAfterLanding(window);

    for (Block* block : game.current)
        Board[block->column][block->row] = block;
    SettleBoard();
    if (RowHoldsBlock(SpawnRow)) {
        game.gameOver = true;
        game.current.clear();  // its blocks belong to the Board alone now
    } else {
        AdvancePiece(game.current, game.weights, game.next);
    }

    // The piece just brought in keeps the old level's interval; a new level's is first felt by the one after.
    float intervalBefore = game.baseInterval;
    RaiseLevel(game.totalCleared, game.level, game.nextLevelAt, game.baseInterval);
    texts.levelText.setString(IntToString(game.level));
    game.fallInterval = intervalBefore;
    game.keyTimer = 0;
    game.dropping = false;
}
