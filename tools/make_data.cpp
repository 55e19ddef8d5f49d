// make_data OUTPUT_DIR FONT_FILE: writes every picture and sound of the game under OUTPUT_DIR, laid out
// as the game finds them in its working directory (Graphics/, Sound/). The title is lettered in
// FONT_FILE (the game's own data/Ubuntu-Title.ttf); reading its glyphs needs an OpenGL context, so run it
// with a display (xvfb-run on a machine without one). Every run writes the same bytes.
#include "data_files.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Any fixed value: the Ogg writer numbers its stream from std::rand().
constexpr unsigned OggStreamSeed = 1;

bool SavePicture(const sf::Image& image, const std::string& path)
{
    if (image.saveToFile(path))
        return true;
    std::fprintf(stderr, "make_data: cannot write %s\n", path.c_str());
    return false;
}

bool SaveSound(const std::vector<sf::Int16>& samples, unsigned channels, const std::string& path)
{
    std::srand(OggStreamSeed);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, SampleRate, channels))
    {
        std::fprintf(stderr, "make_data: cannot write %s\n", path.c_str());
        return false;
    }
    file.write(samples.data(), samples.size());
    return true; // the file is finished and closed as it goes out of scope
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: make_data OUTPUT_DIR FONT_FILE\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string graphics = out + "/Graphics/";
    const std::string sound = out + "/Sound/";
    std::error_code error;
    std::filesystem::create_directories(graphics, error);
    std::filesystem::create_directories(sound, error);

    sf::Image title;
    if (!MakeTitle(argv[2], title))
    {
        std::fprintf(stderr, "make_data: cannot letter the title with %s\n", argv[2]);
        return 1;
    }
    bool ok = SavePicture(MakeIcon(), graphics + "icon.png") && SavePicture(MakeBlockBase(), graphics + "block.png") &&
              SavePicture(MakeBlockShell(), graphics + "shell.png") &&
              SavePicture(MakeBlockGlass(), graphics + "glass.png") &&
              SavePicture(MakePanelTile(), graphics + "panBG.png") &&
              SavePicture(MakeGameBackground(), graphics + "BG.png") && SavePicture(title, graphics + "Title.png") &&
              SaveSound(MakeConfirmSound(), 1, sound + "button-3.wav") &&
              SaveSound(MakeMoveSound(), 1, sound + "button-31.wav") &&
              SaveSound(MakePopSound(), 1, sound + "pop.wav") && SaveSound(MakeBumpSound(), 1, sound + "bump1.wav") &&
              SaveSound(MakeMusic(), 2, sound + "Ulvo-Lepidoptera.ogg");
    return ok ? 0 : 1;
}
