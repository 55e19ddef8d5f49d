// The run of the game: the start-up files, the window, the music, and the title menu's loop of screens.

#include "program.h"
#include "block.h"
#include "scene.h"
#include "screens.h"

// The menu's items, as TitleMenu returns them.
enum MenuChoice { ChoseNewGame = 0, ChoseHighscores = 1, ChoseInstructions = 2, ChoseQuit = 3 };

const int NoHighlight = -1;
const int GameClosed = -1;  // GameScreen's result when the window was closed or a file failed

static Scene ProgramScene;  // the one scene of the run, reached through TheScene

// Loads the start-up files in order; the first that fails stops the loading, and no later file is opened.
static bool LoadStartupFiles(sf::Image& icon, sf::Music& music, sf::Font& font)
{
    return icon.loadFromFile("Graphics/icon.png") && BlockImage.loadFromFile("Graphics/block.png")
        && ShellImage.loadFromFile("Graphics/shell.png") && GlassImage.loadFromFile("Graphics/glass.png")
        && music.openFromFile("Sound/Ulvo-Lepidoptera.ogg") && font.loadFromFile("Ubuntu-Title.ttf");
}

// Opens the game's one window, with vertical sync and the icon.
static void OpenWindow(sf::RenderWindow& window, const sf::Image& icon)
{
    window.create(sf::VideoMode(640, 480, 32), "Tintalla", sf::Style::Resize | sf::Style::Close,
                  sf::ContextSettings(24, 8, 0));
    window.setVerticalSyncEnabled(true);
    // The icon picture is meant to be 32 x 32; one of another size is handed over at its own size, so that
    // no pixel beyond it is read.
    window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}

// Starts the stream, then sets it looping.
void StartMusic(sf::Music& music)
{
    music.play();
    music.setLoop(true);
}

// Appends the score, saves (which sorts the newest of equal scores first) and finds the new score's row.
int RecordScore(ScoreList& scores, int score)
{
    scores.push_back(score);
    SaveScores(scores);
    int row = 0;
    for (ScoreList::const_iterator it = scores.begin(); *it != score; ++it)
        row++;
    return row;
}

// One game and, once it is over, its score saved and shown. False when the window was closed.
static bool PlayGame(sf::RenderWindow& window, const sf::Font& font, sf::Music& music, ScoreList& scores)
{
    int score = GameScreen(window, font, music);
    if (score == GameClosed)
        return false;
    return HighscorePage(window, font, scores, RecordScore(scores, score));
}

// The title menu and the screen it leads to, again and again, until the player quits or closes the window.
// Each screen gets its own copy of the font. The window is closed here, once.
static void RunScreens(sf::RenderWindow& window, const sf::Font& font, sf::Music& music, ScoreList& scores)
{
    while (window.isOpen()) {
        bool goOn = false;
        switch (TitleMenu(window, font)) {
        case ChoseNewGame: goOn = PlayGame(window, font, music, scores); break;
        case ChoseHighscores: goOn = HighscorePage(window, font, scores, NoHighlight); break;
        case ChoseInstructions: goOn = ShowInstructions(window, font); break;
        default: break;  // Quit, the window closed, or a file of the menu missing
        }
        if (!goOn)
            window.close();
    }
}

// Start-up in its order, then the screens; the locals end in reverse: window, scores, font, music, icon.
int RunProgram()
{
    ProgramScene = Scene();
    TheScene = &ProgramScene;

    sf::Image icon;
    sf::Music music;  // SFML 2.5 sizes the stream's buffer itself
    sf::Font font;    // texts choose their own size; the font has none
    ScoreList scores;
    LoadScores(scores);  // before any other file is opened
    if (!LoadStartupFiles(icon, music, font))
        return -1;

    sf::RenderWindow window;
    OpenWindow(window, icon);
    StartMusic(music);

    if (!ShowIntro(window, font))
        window.close();
    RunScreens(window, font, music, scores);
    return 0;
}
