// The pictures, sounds and music of the game, each made from nothing but code (and the title font).
#pragma once

#include <SFML/Config.hpp>
#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

// Sample rate of every sound and of the music.
constexpr unsigned SampleRate = 44100;

// Pictures (pictures.cpp).
sf::Image MakeIcon();            // 32 x 32 window icon
sf::Image MakeBlockBase();       // 32 x 32 light block face that the block colour tints
sf::Image MakeBlockShell();      // 32 x 32 bevelled rim with a clear centre
sf::Image MakeBlockGlass();      // 32 x 32 translucent gloss
sf::Image MakePanelTile();       // 64 x 64 seamless tile behind the highscore table
sf::Image MakeGameBackground();  // 640 x 480 frame around the well and the score panels

// The game's name as a logo, lettered in the font at fontFile; false when the font cannot be read.
bool MakeTitle(const std::string& fontFile, sf::Image& title);

// Sound effects, mono 16-bit samples (sounds.cpp).
std::vector<sf::Int16> MakeConfirmSound();
std::vector<sf::Int16> MakeMoveSound();
std::vector<sf::Int16> MakePopSound();
std::vector<sf::Int16> MakeBumpSound();

// The looping music track, stereo 16-bit samples, left and right interleaved (music.cpp).
std::vector<sf::Int16> MakeMusic();
