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

// The keyboard's state, read only while the window has the focus: keys typed into another program are not ours.
bool KeyDown(const sf::Window& window, sf::Keyboard::Key key)
{
    return window.hasFocus() && sf::Keyboard::isKeyPressed(key);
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

// Sleeps for the time asked; events that arrive meanwhile wait in the queue.
void Rest(float seconds)
{
    sf::sleep(sf::seconds(seconds));
}

// Plays the sound; it goes on by itself while the frames go on.
void PlaySound(sf::Sound& sound)
{
    sound.play();
}
