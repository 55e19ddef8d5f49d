// Helpers for the tests of the screens and of the run: the game's font, a working folder that holds only some
// of the game's files, and reading pixels back from presented frames.
#pragma once

#include "script.h"
#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// Every file the game opens, relative to its working folder.
const std::vector<std::string> GameFiles = {
    "Graphics/icon.png", "Graphics/block.png", "Graphics/shell.png", "Graphics/glass.png",
    "Sound/Ulvo-Lepidoptera.ogg", "Ubuntu-Title.ttf", "Graphics/Title.png", "Sound/button-3.wav",
    "Sound/button-31.wav", "Graphics/panBG.png", "Graphics/BG.png", "Sound/pop.wav", "Sound/bump1.wav"};

// The game's font, read from the working folder (the game's data folder when run by ctest).
inline sf::Font GameFont()
{
    sf::Font font;
    EXPECT_TRUE(font.loadFromFile("Ubuntu-Title.ttf"));
    return font;
}

// While it lives, the working folder is a fresh temporary folder holding links to the named files of the
// game's data folder (the working folder the test began in), and nothing else: no "RGB.dat" either.
struct DataFolder {
    std::string path;
    std::string data;

    explicit DataFolder(const std::vector<std::string>& files)
    {
        char previous[4096];
        EXPECT_NE(getcwd(previous, sizeof previous), nullptr);
        data = previous;
        char pattern[] = "/tmp/tintalla-flow-XXXXXX";
        EXPECT_NE(mkdtemp(pattern), nullptr);
        path = pattern;
        EXPECT_EQ(std::system(("mkdir -p '" + path + "/Graphics' '" + path + "/Sound'").c_str()), 0);
        for (const std::string& file : files)
            EXPECT_EQ(symlink((data + "/" + file).c_str(), (path + "/" + file).c_str()), 0) << file;
        EXPECT_EQ(chdir(path.c_str()), 0);
    }
    ~DataFolder()
    {
        EXPECT_EQ(chdir(data.c_str()), 0);
        std::system(("rm -rf '" + path + "'").c_str());
    }
};

// Every game file but the named ones.
inline std::vector<std::string> GameFilesBut(const std::vector<std::string>& left_out)
{
    std::vector<std::string> files;
    for (const std::string& file : GameFiles)
        if (std::find(left_out.begin(), left_out.end(), file) == left_out.end())
            files.push_back(file);
    return files;
}

// The pixels within an area of a picture that pass a test.
inline int CountPixels(const sf::Image& picture, sf::IntRect area, const std::function<bool(sf::Color)>& test)
{
    int count = 0;
    for (int y = area.top; y < area.top + area.height; y++)
        for (int x = area.left; x < area.left + area.width; x++)
            if (test(picture.getPixel(x, y)))
                count++;
    return count;
}

inline bool IsYellow(sf::Color c) { return c.r >= 200 && c.g >= 200 && c.b <= 60; }
inline bool IsWhite(sf::Color c) { return c.r >= 200 && c.g >= 200 && c.b >= 200; }

// The largest colour component anywhere in a picture.
inline int Brightest(const sf::Image& picture)
{
    int brightest = 0;
    CountPixels(picture, sf::IntRect(0, 0, picture.getSize().x, picture.getSize().y), [&](sf::Color c) {
        brightest = std::max({brightest, int(c.r), int(c.g), int(c.b)});
        return false;
    });
    return brightest;
}

// What the window shows at this moment (for use inside TheScript.onPresent).
inline sf::Image WindowPicture(sf::RenderWindow& window)
{
    sf::Texture shot;
    shot.create(window.getSize().x, window.getSize().y);
    shot.update(window);
    return shot.copyToImage();
}
