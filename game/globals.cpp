// The objects that live for the whole run, built before main in this order and destroyed after it in reverse.

#include "block.h"
#include "frame.h"

sf::Texture BlockImage;
sf::Texture ShellImage;
sf::Texture GlassImage;
sf::Clock FrameClock;
sf::RectangleShape FadeShape;
sf::Text OverlayText;
