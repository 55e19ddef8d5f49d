// What every screen shares: the frame clock, the fade overlay, the seam to the window, the confirm keys and
// the scrolling tile background.
#pragma once

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

extern sf::Clock FrameClock;           // the one clock that measures frame times
extern sf::RectangleShape FadeShape;   // black overlay over the whole window; its alpha fades and dims
extern sf::Text OverlayText;           // "Game Over" during a game

// ---- The seam: the only way a screen or a landing reads events, keys and the clock, presents a frame or
// starts a sound.
// frame_sfml.cpp answers from SFML for the game; the tests link a scripted copy instead.

enum WindowEvent { NoEvent, OtherEvent, ClosedEvent };

// Takes at most one pending window event. A screen returns at once on ClosedEvent, ends the pass on
// OtherEvent, and runs a frame only on NoEvent.
WindowEvent TakeEvent(sf::RenderWindow& window);

// True while the key is held down in the window: keys belong to the window with the keyboard focus, so while
// another window has it every key reads as up.
bool KeyDown(const sf::Window& window, sf::Keyboard::Key key);

// Seconds since FrameClock was last reset; resets it.
float TakeFrameTime();

// Resets FrameClock without reading it.
void ResetFrameClock();

// Shows what has been drawn since the last present.
void PresentFrame(sf::RenderWindow& window);

// Gives the processor away for about this long, for a pass that has nothing to draw.
void Rest(float seconds);

// Starts a sound effect from its beginning.
void PlaySound(sf::Sound& sound);

// ---- Shared steps.

// The screens' event rule: takes the pending events one a pass, dropping every one but the window's closing.
// False when the window was closed; true once no event is pending and a frame may run.
bool NextFrame(sf::RenderWindow& window);

const sf::Color OpaqueBlack(0, 0, 0, 255);

// Return, Space and Z confirm wherever the game waits for the player.
bool ConfirmDown(const sf::Window& window);

// Release-first rule for the confirm keys: a confirm counts only after a frame in which none was down.
// keyHeld starts true with the screen. Returns true when a confirm counts in this frame.
bool ConfirmCounts(const sf::Window& window, bool& keyHeld);

// Rebuilds FadeShape as the full-window rectangle and gives it a colour.
void BuildFadeShape(sf::Color colour);

// One fade step of a screen that fades with FadeShape, after the rest of its picture is drawn.
// Fading in, draws at fadeAlpha and lowers it by stepIn while it is above 0; leaving, draws at fadeAlpha and
// raises it by stepOut. Returns true when the screen must return now, unpresented (fadeAlpha past 252).
bool FadeOverlay(sf::RenderTarget& target, int& fadeAlpha, bool leaving, int stepIn, int stepOut);

const int TileColumns = 11;
const int TileRows = 9;
const int TileCount = TileColumns * TileRows;
const float TileSize = 64;  // pixels

// Lays 99 sprites of one tile picture as an 11 x 9 grid from (-64, -64).
void BuildTiles(sf::Sprite tiles[TileCount], const sf::Texture& tile);

// Moves the tiles 25 pixels a second right and down, wrapping each past the window's edge once per call.
void ScrollBackground(sf::Sprite tiles[TileCount], float frameTime);

// Draws the tiles in grid order.
void DrawTiles(sf::RenderTarget& target, const sf::Sprite tiles[TileCount]);
