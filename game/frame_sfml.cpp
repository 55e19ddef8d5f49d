// The seam as the game runs it: straight through to SFML.

#include "frame.h"

// Takes one pending event, if any.
WindowEvent TakeEvent(sf::RenderWindow& window)
{
    sf::Event event;
    if (!window.pollEvent(event))
        return NoEvent;
    return event.type == sf::Event::Closed ? ClosedEvent : OtherEvent;
}

// Reads the keyboard's real state, whatever window has the focus.
bool KeyDown(sf::Keyboard::Key key)
{
    return sf::Keyboard::isKeyPressed(key);
}

// Seconds since the last reset of FrameClock; resets it.
float TakeFrameTime()
{
    return FrameClock.restart().asSeconds();
}

// Resets FrameClock.
void ResetFrameClock()
{
    FrameClock.restart();
}

// Shows the frame drawn since the last present.
void PresentFrame(sf::RenderWindow& window)
{
    window.display();
}
