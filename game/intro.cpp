// The intro: "Morvane presents" fades in and out on black. It reads no key, so only closing the window
// cuts it short.

#include "frame.h"
#include "screens.h"

const float CaptionFadeRate = 75;      // alpha levels per second, both ways
const float CaptionStartAlpha = -0.3f; // a few milliseconds pass before the caption shows at all
const float CaptionFullAlpha = 255;

// The alpha a fade value is drawn with: its whole part, held within 0..255.
static sf::Uint8 CaptionAlpha(float captionAlpha)
{
    if (captionAlpha >= CaptionFullAlpha)
        return 255;
    if (captionAlpha < 0)
        return 0;
    return static_cast<sf::Uint8>(captionAlpha);
}

// Draws the caption at a fade value, presents it and clears for the next frame.
static void ShowCaption(sf::RenderWindow& window, sf::Text& caption, float captionAlpha)
{
    caption.setFillColor(sf::Color(255, 255, 255, CaptionAlpha(captionAlpha)));
    window.draw(caption);
    PresentFrame(window);
    window.clear(OpaqueBlack);
}

// Runs one fade until the fade value passes its bound: rising to 255, or falling to 0.
// False when the window was closed.
static bool RunCaptionFade(sf::RenderWindow& window, sf::Text& caption, float& captionAlpha, bool rising)
{
    for (;;) {
        if (!NextFrame(window))
            return false;

        float step = CaptionFadeRate * TakeFrameTime();
        captionAlpha += rising ? step : -step;
        if (!rising || captionAlpha >= 0)
            ShowCaption(window, caption, captionAlpha);
        if (rising ? captionAlpha >= CaptionFullAlpha : captionAlpha <= 0)
            return true;
    }
}

// Shows the caption, fades it in over about 3.4 seconds and out over as long. False when the window was
// closed; the last frame it presents is plain black.
bool ShowIntro(sf::RenderWindow& window, sf::Font font)
{
    PresentFrame(window);  // the run's first frame, before anything is drawn

    sf::Text caption("Morvane presents", font);
    caption.setFillColor(sf::Color(255, 255, 255, 0));
    caption.setPosition(200, 200);
    caption.setCharacterSize(40);

    ResetFrameClock();
    float captionAlpha = CaptionStartAlpha;
    if (!RunCaptionFade(window, caption, captionAlpha, true))
        return false;

    // The fade-out starts from full alpha however far the last frame went past it.
    ResetFrameClock();
    captionAlpha = CaptionFullAlpha;
    if (!RunCaptionFade(window, caption, captionAlpha, false))
        return false;

    window.clear(OpaqueBlack);
    PresentFrame(window);
    return true;
}
