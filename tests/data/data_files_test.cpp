// Every file that the game opens loads through SFML from the game's working directory, and has the
// sizes and lengths that the screens are laid out for.
#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace
{
struct PictureCase
{
    const char* path;
    unsigned maxWidth, maxHeight; // pixels
    bool exact;                   // the size must be exactly the maximum
};

std::ostream& operator<<(std::ostream& out, const PictureCase& c)
{
    return out << c.path;
}

class Pictures : public testing::TestWithParam<PictureCase>
{
};

TEST_P(Pictures, LoadWithTheSizeTheScreensUse)
{
    const PictureCase& c = GetParam();
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(c.path));
    if (c.exact)
    {
        EXPECT_EQ(image.getSize().x, c.maxWidth);
        EXPECT_EQ(image.getSize().y, c.maxHeight);
    }
    else
    {
        EXPECT_GT(image.getSize().x, 0u);
        EXPECT_GT(image.getSize().y, 0u);
        EXPECT_LE(image.getSize().x, c.maxWidth);
        EXPECT_LE(image.getSize().y, c.maxHeight);
    }
    sf::Texture texture;
    EXPECT_TRUE(texture.loadFromImage(image));
}

INSTANTIATE_TEST_SUITE_P(Graphics, Pictures,
                         testing::Values(PictureCase{"Graphics/icon.png", 32, 32, true},
                                         PictureCase{"Graphics/block.png", 32, 32, true},
                                         PictureCase{"Graphics/shell.png", 32, 32, true},
                                         PictureCase{"Graphics/glass.png", 32, 32, true},
                                         PictureCase{"Graphics/panBG.png", 64, 64, true},
                                         PictureCase{"Graphics/BG.png", 640, 480, true},
                                         // Drawn at (80, 60); it must end above the menu box at y 240.
                                         PictureCase{"Graphics/Title.png", 480, 180, false}));

// The block is a light face: a tint of full red, green or blue must come out as that colour.
TEST(BlockPictures, BlockFaceIsLightSoTheTintGivesTheColour)
{
    sf::Image block;
    ASSERT_TRUE(block.loadFromFile("Graphics/block.png"));
    sf::Color centre = block.getPixel(16, 16);
    EXPECT_EQ(centre.a, 255);
    EXPECT_GE(centre.r, 200);
    EXPECT_EQ(centre.r, centre.g); // grey, so a tint is not shifted in hue
    EXPECT_EQ(centre.g, centre.b);
}

// The shell is a rim: the middle shows the block, the edge is covered.
TEST(BlockPictures, ShellIsARimWithAClearCentre)
{
    sf::Image shell;
    ASSERT_TRUE(shell.loadFromFile("Graphics/shell.png"));
    EXPECT_EQ(shell.getPixel(16, 16).a, 0);
    EXPECT_GT(shell.getPixel(16, 2).a, 128);
}

struct SoundCase
{
    const char* path;
    float maxSeconds;
};

std::ostream& operator<<(std::ostream& out, const SoundCase& c)
{
    return out << c.path;
}

class SoundEffects : public testing::TestWithParam<SoundCase>
{
};

// Largest step (out of 32767) allowed between silence and the first or last sample: no click.
constexpr int ClickFree = 64;

TEST_P(SoundEffects, AreShortAudibleAndClickFree)
{
    const SoundCase& c = GetParam();
    sf::SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile(c.path));
    ASSERT_GT(buffer.getSampleCount(), 0u);
    EXPECT_LE(buffer.getDuration().asSeconds(), c.maxSeconds);
    EXPECT_EQ(buffer.getSampleRate(), 44100u);
    const sf::Int16* samples = buffer.getSamples();
    std::size_t count = buffer.getSampleCount();
    int loudest = 0;
    for (std::size_t i = 0; i < count; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    EXPECT_GT(loudest, 8000);
    EXPECT_LE(std::abs(static_cast<int>(samples[0])), ClickFree);
    EXPECT_LE(std::abs(static_cast<int>(samples[count - 1])), ClickFree);
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundEffects,
                         testing::Values(SoundCase{"Sound/button-3.wav", 0.5f}, SoundCase{"Sound/button-31.wav", 0.5f},
                                         SoundCase{"Sound/pop.wav", 0.5f}, SoundCase{"Sound/bump1.wav", 0.5f}));

const char* const MusicPath = "Sound/Ulvo-Lepidoptera.ogg";

TEST(Music, OpensAsAStreamOfAtLeastAMinute)
{
    sf::Music music;
    ASSERT_TRUE(music.openFromFile(MusicPath));
    EXPECT_GE(music.getDuration().asSeconds(), 60.0f);
    EXPECT_EQ(music.getChannelCount(), 2u);
    EXPECT_EQ(music.getSampleRate(), 44100u);
}

// Played in a loop, the last frame runs straight into the first: the step between them must be no
// larger than the steps that the music itself takes from one frame to the next.
TEST(Music, LoopSeamHasNoJump)
{
    sf::InputSoundFile file;
    ASSERT_TRUE(file.openFromFile(MusicPath));
    const unsigned channels = file.getChannelCount();
    const sf::Uint64 frames = file.getSampleCount() / channels;
    ASSERT_GT(frames, 4u);
    std::vector<sf::Int16> first(2 * channels), last(2 * channels);
    ASSERT_EQ(file.read(first.data(), first.size()), first.size());
    file.seek((frames - 2) * channels);
    ASSERT_EQ(file.read(last.data(), last.size()), last.size());
    const int SeamBound = 800; // out of 32767, about 2.5 % of full scale
    for (unsigned ch = 0; ch < channels; ++ch)
    {
        int end = last[channels + ch];
        int start = first[ch];
        EXPECT_LE(std::abs(end - start), SeamBound) << "channel " << ch;
        // The slope carries on across the seam as well: no sudden turn.
        int slopeBefore = end - last[ch];
        int slopeAfter = first[channels + ch] - start;
        EXPECT_LE(std::abs(slopeAfter - slopeBefore), SeamBound) << "channel " << ch;
    }
}

TEST(Font, LoadsAndHasTheLettersOfTheScreens)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile("Ubuntu-Title.ttf"));
    for (char letter : std::string("Tintalla NewGame Highscores 0123456789:"))
    {
        if (letter == ' ')
            continue;
        const sf::Glyph& glyph = font.getGlyph(static_cast<unsigned char>(letter), 30, false);
        EXPECT_GT(glyph.advance, 0.0f) << letter;
        EXPECT_GT(glyph.bounds.width, 0.0f) << letter;
    }
}
} // namespace
