// The game screen: one game from the first piece to the confirm after game over.

#include "game.h"
#include "board.h"
#include "frame.h"
#include "scene.h"
#include "screens.h"
#include "scoring.h"

const float BumpPitch = 1.2f;
const unsigned LabelSize = 32;    // the labels stand a little larger than their figures
const unsigned CaptionSize = 40;  // "Pause" and "Game Over"
const sf::Color HudYellow(255, 255, 0, 240);

// Where and how each text of the screen stands, in the order the texts are made.
struct TextLayout {
    sf::Text GameTexts::*text;
    const char* string;
    float x, y;           // pixels
    unsigned size;        // character size
    sf::Color colour;
};

const TextLayout TextLayouts[] = {
    {&GameTexts::scoreLabel, "Score:", 404, 49, LabelSize, HudYellow},
    {&GameTexts::scoreText, "0", 490, 51, 30, HudYellow},
    {&GameTexts::levelLabel, "Level:", 404, 145, LabelSize, HudYellow},
    {&GameTexts::levelText, "1", 492, 147, 30, HudYellow},
    {&GameTexts::clearLabel, "Clear:", 404, 241, LabelSize, HudYellow},
    {&GameTexts::clearText, "0", 492, 243, 30, HudYellow},
    {&GameTexts::nextLabel, "Next:", 404, 347, LabelSize, HudYellow},
    {&GameTexts::pauseText, "", 170, 180, CaptionSize, sf::Color::White},
};

// A game as it starts: no pieces yet, level 1, nothing scored.
GameState NewGame()
{
    GameState game;
    game.weights = StartingWeights;
    game.score = 0;
    game.level = 1;
    game.totalCleared = 0;
    game.nextLevelAt = BlocksPerLevel;
    game.baseInterval = FirstInterval;
    game.fallInterval = FirstInterval;
    game.fallTimer = 0;
    game.keyTimer = 0;
    game.gameOverAlpha = 0;
    game.gameOver = false;
    game.dropping = false;
    game.paused = false;
    game.pauseShown = false;
    game.pauseKeyHeld = false;
    return game;
}

// Black at an alpha, for FadeShape.
static sf::Color Dimming(int alpha)
{
    return sf::Color(0, 0, 0, static_cast<sf::Uint8>(alpha));
}

// Gives every text its string and font, then its colour, position and size, in the table's order.
static void BuildTexts(GameTexts& texts, const sf::Font& font)
{
    for (const TextLayout& layout : TextLayouts) {
        (texts.*layout.text).setString(layout.string);
        (texts.*layout.text).setFont(font);
    }
    for (const TextLayout& layout : TextLayouts) {
        sf::Text& text = texts.*layout.text;
        text.setFillColor(layout.colour);
        text.setPosition(layout.x, layout.y);
        text.setCharacterSize(layout.size);
    }
}

// Forgets the last game's drawables and pieces; nothing is drawn until FillScene.
static void ClearScene(Scene& scene)
{
    scene.showGameOver = false;
    scene.overlays.clear();
    scene.hud.clear();
    scene.backgrounds.clear();
    scene.currentPiece = nullptr;
    scene.nextPiece = nullptr;
}

// "Game Over", shown by Scene::Draw once the darkening is done; its colour stays as it is.
static void BuildGameOverText(const sf::Font& font)
{
    OverlayText.setString("Game Over");
    OverlayText.setFont(font);
    OverlayText.setPosition(150, 180);
    OverlayText.setCharacterSize(CaptionSize);
}

// Points the Scene at this game's background, texts and pieces.
static void FillScene(Scene& scene, const sf::Sprite& background, const GameTexts& texts, GameState& game)
{
    scene.backgrounds.push_back(&background);
    scene.currentPiece = &game.current;
    scene.nextPiece = &game.next;
    scene.AddHud(texts.scoreText);
    scene.AddHud(texts.levelText);
    scene.AddHud(texts.clearText);
    scene.AddHud(texts.scoreLabel);
    scene.AddHud(texts.levelLabel);
    scene.AddHud(texts.clearLabel);
    scene.AddHud(texts.nextLabel);
    scene.overlays.push_back(&texts.pauseText);
}

// Left, then Right only when Left did not move, then Down, which latches the fast drop until the landing.
static void ReadPlayKeys(const sf::Window& window, GameState& game)
{
    bool movedLeft = false;
    if (KeyDown(window, sf::Keyboard::Left) && CanMoveLeft(game.current) && !game.paused) {
        ShiftPiece(game.current, -1, 0);
        game.keyTimer = 0;
        movedLeft = true;
    }
    if (!movedLeft && KeyDown(window, sf::Keyboard::Right) && CanMoveRight(game.current) && !game.paused) {
        ShiftPiece(game.current, 1, 0);
        game.keyTimer = 0;
    }
    if (KeyDown(window, sf::Keyboard::Down) && !game.paused) {
        game.fallInterval = FastDropInterval;
        game.fallTimer = FastDropStart;
        game.dropping = true;
    }
}

// One press of P toggles the pause once, however long it is held; the music pauses with the game.
static void ReadPauseKey(const sf::Window& window, GameState& game, sf::Music& music)
{
    if (!KeyDown(window, sf::Keyboard::P)) {
        game.pauseKeyHeld = false;
        return;
    }
    if (game.pauseKeyHeld)
        return;
    game.paused = !game.paused;
    if (game.paused)
        music.pause();
    else
        music.play();
    game.pauseKeyHeld = true;
}

// The keys, once keyTimer has passed KeyDelay. A latched fast drop shuts them out, but P is read while paused
// whatever the drop says: a pause begun in the pass that latched the drop must still be able to end.
static void ReadKeys(const sf::Window& window, GameState& game, sf::Music& music)
{
    if (game.keyTimer <= KeyDelay)
        return;
    bool dropLatched = game.dropping;
    if (!dropLatched)
        ReadPlayKeys(window, game);
    if (!dropLatched || game.paused)
        ReadPauseKey(window, game, music);
}

// After game over: darkens 2 alpha a frame until "Game Over" shows at 128, then true while a confirm key is down.
static bool DarkenOrConfirm(const sf::Window& window, GameState& game, Scene& scene)
{
    if (game.gameOverAlpha >= GameOverDimming)
        return ConfirmDown(window);
    game.gameOverAlpha += GameOverStep;
    FadeShape.setFillColor(Dimming(game.gameOverAlpha));
    if (game.gameOverAlpha == GameOverDimming)
        scene.showGameOver = true;
    return false;
}

// Dims the scene and shows "Pause", once per pause.
static void ShowPause(GameState& game, GameTexts& texts)
{
    if (game.pauseShown)
        return;
    FadeShape.setFillColor(Dimming(PauseDimming));
    texts.pauseText.setString("Pause");
    game.pauseShown = true;
}

// The first frame after a pause takes the dimming away; after game over it goes back to the game-over dimming.
static void HidePause(const GameState& game, GameTexts& texts)
{
    if (!game.pauseShown)
        return;
    FadeShape.setFillColor(Dimming(game.gameOver ? game.gameOverAlpha : 0));
    texts.pauseText.setString("");
}

// Gathers the frame time; true when the piece is due to fall a row (or land), at most once a frame.
static bool FallDue(GameState& game, float dt)
{
    game.fallTimer += dt;
    if (game.fallTimer <= game.fallInterval)
        return false;
    game.fallTimer -= game.fallInterval;
    return true;
}

// Releases every block of the game, so the next game starts with an empty well.
static void ReleaseBlocks(GameState& game)
{
    FreeBoard();
    FreePiece(game.current);
    FreePiece(game.next);
}

// Set-up, then one pass per loop: an event, or a frame of keys, falling and drawing.
int GameScreen(sf::RenderWindow& window, sf::Font font, sf::Music& music)
{
    Scene& scene = *TheScene;
    ClearScene(scene);

    GameState game = NewGame();
    sf::Texture backgroundImage;
    sf::Texture tileImage;  // held for the game; nothing is drawn from it
    sf::SoundBuffer popBuffer;
    sf::SoundBuffer bumpBuffer;
    if (!backgroundImage.loadFromFile("Graphics/BG.png") || !tileImage.loadFromFile("Graphics/panBG.png") ||
        !popBuffer.loadFromFile("Sound/pop.wav") || !bumpBuffer.loadFromFile("Sound/bump1.wav"))
        return -1;
    sf::Sound popSound(popBuffer);
    sf::Sound bumpSound(bumpBuffer);
    bumpSound.setPitch(BumpPitch);

    BuildFadeShape(Dimming(0));
    sf::Sprite backgroundSprite(backgroundImage);
    GameTexts texts;
    BuildTexts(texts, font);
    BuildGameOverText(font);

    FillScene(scene, backgroundSprite, texts, game);
    AdvancePiece(game.current, game.weights, game.next);  // only makes the first preview piece
    AdvancePiece(game.current, game.weights, game.next);
    ResetFrameClock();

    for (;;) {
        if (!NextFrame(window)) {
            ReleaseBlocks(game);
            return -1;
        }

        float dt = TakeFrameTime();
        game.keyTimer += dt;
        if (game.gameOver && DarkenOrConfirm(window, game, scene)) {
            if (game.paused)
                music.play();
            ReleaseBlocks(game);
            return game.score;
        }
        ReadKeys(window, game, music);
        if (game.paused) {
            ShowPause(game, texts);
            scene.Draw(window);
            continue;
        }
        HidePause(game, texts);
        if (FallDue(game, dt)) {
            if (IsBlockedBelow(game.current))
                Land(window, game, texts, bumpSound, popSound);
            else
                ShiftPiece(game.current, 0, 1);
        }
        scene.Draw(window);
        game.pauseShown = false;
    }
}
