// The title menu: four items in a dark box over the field of colour drops, chosen with Up, Down and a
// confirm key. It animates in ticks of 0.05 seconds, at most 20 frames a second.

#include "frame.h"
#include "menu_field.h"
#include "scene.h"
#include "screens.h"
#include <algorithm>

const int MenuItemCount = 4;
const char* const MenuItemNames[MenuItemCount] = {"New Game", "Highscores", "Instructions", "Quit"};
const float TickSeconds = 0.05f;       // the field animates, draws and presents once a tick
const double MoveRepeatSeconds = 0.1;  // keys are polled only this long after the last move (weighed as a double)
const int MenuFadeIn = 21;             // alpha per tick
const int MenuFadeOut = 42;
const int MenuClosed = -1;              // the window was closed, or a file of the menu failed to load
const float MenuRestSeconds = 0.008f;  // the longest rest between two passes without a tick: far shorter than
                                       // any key tap, so the key polls in between still see every press

// The selection and the keys that move it.
struct MenuKeys {
    int selection;   // highlighted item, 0..3
    float selTimer;  // seconds since the last move
    bool keyHeld;    // set by every key that acts; cleared by a poll that finds all five keys up
    bool chosen;     // a confirm was accepted: the menu fades out
};

enum MenuAction { NoAction, Moved, Chose };

// Down, Up, then the confirm keys: the first found down decides, and acts only if all five were up at some
// poll since the last key acted.
static MenuAction PollMenuKeys(const sf::Window& window, MenuKeys& keys)
{
    int step = 0;
    if (KeyDown(window, sf::Keyboard::Down))
        step = 1;
    else if (KeyDown(window, sf::Keyboard::Up))
        step = MenuItemCount - 1;
    else if (!ConfirmDown(window)) {
        keys.keyHeld = false;
        return NoAction;
    }
    if (keys.keyHeld)
        return NoAction;
    keys.keyHeld = true;
    if (step == 0) {
        keys.chosen = true;
        return Chose;
    }
    keys.selection = (keys.selection + step) % MenuItemCount;
    keys.selTimer = 0;
    return Moved;
}

// What the menu draws over its field; all of it lives for one call of TitleMenu.
struct MenuPicture {
    sf::RectangleShape box;          // dark box behind the items
    sf::Sprite title;
    sf::Text items[MenuItemCount];
};

// Builds the box and the four items; the title sprite is set up once its picture has loaded.
static void BuildMenuPicture(MenuPicture& picture, const sf::Font& font)
{
    picture.box.setSize(sf::Vector2f(210, 180));
    picture.box.setPosition(230, 240);
    picture.box.setOutlineThickness(0);
    picture.box.setFillColor(sf::Color(0, 0, 0, 192));
    for (int i = 0; i < MenuItemCount; i++) {
        picture.items[i].setString(MenuItemNames[i]);
        picture.items[i].setFont(font);
        picture.items[i].setCharacterSize(40);
        picture.items[i].setPosition(240, 240 + 40.f * i);
    }
}

// Draws the field, the box, the title and the items, the selected one in yellow.
static void DrawMenu(sf::RenderTarget& target, MenuField& field, MenuPicture& picture, int selection)
{
    for (int c = 0; c < FieldColumns; c++)
        for (int r = 0; r < FieldRows; r++)
            DrawBlock(target, *field.cells[c][r]);
    target.draw(picture.box);
    target.draw(picture.title);
    for (int i = 0; i < MenuItemCount; i++) {
        picture.items[i].setFillColor(i == selection ? sf::Color::Yellow : sf::Color::White);
        target.draw(picture.items[i]);
    }
}

// The menu's loop: keys between ticks, the field and the fades once a tick; a pass without a tick rests a
// moment rather than spin. The chosen item, or -1 when the window was closed.
static int RunMenu(sf::RenderWindow& window, MenuField& field, MenuPicture& picture, sf::Sound& moveSound,
                   sf::Sound& confirmSound)
{
    MenuKeys keys = {0, 0, true, false};
    float tickAcc = 0;  // seconds gathered towards the next tick
    int fadeAlpha = 252;
    for (;;) {
        if (!NextFrame(window))
            return MenuClosed;

        if (keys.selTimer > MoveRepeatSeconds && !keys.chosen) {
            MenuAction action = PollMenuKeys(window, keys);
            if (action == Moved)
                PlaySound(moveSound);
            else if (action == Chose)
                PlaySound(confirmSound);
        }
        float frameTime = TakeFrameTime();
        keys.selTimer += frameTime;
        tickAcc += frameTime;
        if (tickAcc < TickSeconds) {
            Rest(std::min(MenuRestSeconds, TickSeconds - tickAcc));  // never past the next tick
            continue;
        }

        AdvanceField(field);
        DrawMenu(window, field, picture, keys.selection);
        if (FadeOverlay(window, fadeAlpha, keys.chosen, MenuFadeIn, MenuFadeOut))
            return keys.selection;
        PresentFrame(window);
        window.clear(OpaqueBlack);
        tickAcc = 0;  // time beyond the tick is dropped
    }
}

// Shows the menu until an item is chosen and faded out. The item's index, or -1 when the window was closed or
// one of the menu's files failed to load.
int TitleMenu(sf::RenderWindow& window, sf::Font font)
{
    MenuPicture picture;
    BuildMenuPicture(picture, font);
    BuildFadeShape(sf::Color::Black);

    sf::SoundBuffer confirmBuffer;
    if (!confirmBuffer.loadFromFile("Sound/button-3.wav"))
        return MenuClosed;
    sf::SoundBuffer moveBuffer;
    if (!moveBuffer.loadFromFile("Sound/button-31.wav"))
        return MenuClosed;
    sf::Sound confirmSound(confirmBuffer);
    confirmSound.setPitch(1.5f);
    sf::Sound moveSound(moveBuffer);
    sf::Texture titleImage;
    if (!titleImage.loadFromFile("Graphics/Title.png"))
        return MenuClosed;
    picture.title.setTexture(titleImage);
    picture.title.setPosition(80, 60);

    MenuField field;
    BuildField(field);
    ResetFrameClock();
    int result = RunMenu(window, field, picture, moveSound, confirmSound);
    FreeField(field);
    return result;
}
