// The instructions page: one grey text on black that brightens, waits for a confirm key and darkens again.

#include "frame.h"
#include "screens.h"
#include <algorithm>
#include <cmath>

const char* const InstructionsText =
    "Welcome to my world of red, green and blue, and all the colours I can\n"
    "make with these.\n"
    "\n"
    "As my guest, I will lend my toys, the coloured blocks, for you to play\n"
    "with.\n"
    "\n"
    "You are to use your brain to blend the colours of these blocks\n"
    "together until all of their three components of red, green and blue\n"
    "are filled. This is done by placing a block close to others, so that\n"
    "it can radiate it's colour onto these.\n"
    "\n"
    "Do this, and I will reward you with points. Do this with many blocks at\n"
    "the same time, and you will be rewarded with many points\n"
    "\n"
    "You can press the P button to pause the game, should your brain start\n"
    "to hurt.\n"
    "\n"
    "now, go enjoy the tintallas!";

const float GreyInRate = 350;   // grey levels per second while brightening
const float GreyOutRate = 400;  // grey levels per second while darkening
const int GreyWhite = 255;

// The whole grey levels that `rate` earns in `seconds`; the fraction stays in greyCarry for the next frame.
static int GreyStep(float& greyCarry, float rate, float seconds)
{
    greyCarry += rate * seconds;
    float whole = std::floor(greyCarry);
    greyCarry -= whole;
    return whole > GreyWhite ? GreyWhite : static_cast<int>(whole);
}

// Draws the text at its grey, presents it and clears for the next frame.
static void ShowPage(sf::RenderWindow& window, sf::Text& pageText, int greyLevel)
{
    sf::Uint8 grey = static_cast<sf::Uint8>(greyLevel);
    pageText.setFillColor(sf::Color(grey, grey, grey, 255));
    window.draw(pageText);
    PresentFrame(window);
    window.clear(OpaqueBlack);
}

// Brightens the text until a confirm counts. False when the window was closed.
static bool BrightenAndWait(sf::RenderWindow& window, sf::Text& pageText, int& greyLevel)
{
    float greyCarry = 0;
    bool keyHeld = true;
    for (;;) {
        if (!NextFrame(window))
            return false;

        float frameTime = TakeFrameTime();
        if (greyLevel != GreyWhite)
            greyLevel = std::min(GreyWhite, greyLevel + GreyStep(greyCarry, GreyInRate, frameTime));
        bool leaving = ConfirmCounts(window, keyHeld);
        ShowPage(window, pageText, greyLevel);
        if (leaving)
            return true;
    }
}

// Darkens the text to black; confirm keys do nothing here. False when the window was closed.
static bool Darken(sf::RenderWindow& window, sf::Text& pageText, int& greyLevel)
{
    float greyCarry = 0;
    while (greyLevel > 0) {
        if (!NextFrame(window))
            return false;

        greyLevel = std::max(0, greyLevel - GreyStep(greyCarry, GreyOutRate, TakeFrameTime()));
        ShowPage(window, pageText, greyLevel);
    }
    return true;
}

// Shows the instructions until a confirm key, pressed after all three were up, has faded them out.
// False when the window was closed.
bool ShowInstructions(sf::RenderWindow& window, sf::Font font)
{
    sf::Text pageText;
    pageText.setFont(font);
    pageText.setString(InstructionsText);
    pageText.setFillColor(sf::Color::Black);
    pageText.setCharacterSize(22);
    pageText.setPosition(10, 40);

    ResetFrameClock();
    window.clear(OpaqueBlack);

    int greyLevel = 0;
    if (!BrightenAndWait(window, pageText, greyLevel))
        return false;
    // A confirm while the text is still black leaves with no fade-out frame.
    if (greyLevel > 0 && !Darken(window, pageText, greyLevel))
        return false;
    window.clear(OpaqueBlack);
    return true;
}
