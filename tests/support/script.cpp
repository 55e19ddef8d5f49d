// The seam as the screen tests run it: passes, keys and frame times from TheScript.

#include "script.h"
#include <algorithm>

Script TheScript;

// Forgets the old script.
void ResetScript()
{
    TheScript = Script();
}

// Appends passes that run frames.
void AddFrames(int count, std::initializer_list<sf::Keyboard::Key> keys, float frameTime)
{
    for (int i = 0; i < count; i++)
        TheScript.passes.push_back({NoEvent, keys, frameTime});
}

// Appends passes that run frames while another window has the focus.
void AddFramesElsewhere(int count, std::initializer_list<sf::Keyboard::Key> keys, float frameTime)
{
    for (int i = 0; i < count; i++)
        TheScript.passes.push_back({NoEvent, keys, frameTime, false});
}

// Appends a pass that hands out an event.
void AddEvent(WindowEvent event)
{
    TheScript.passes.push_back({event, {}, 0});
}

// Frames presented during one pass.
int PresentedInPass(int pass)
{
    return static_cast<int>(std::count(TheScript.presentPasses.begin(), TheScript.presentPasses.end(), pass));
}

// The pass whose keys and frame time are in force.
static const ScriptedPass* CurrentPass()
{
    int last = static_cast<int>(TheScript.passes.size()) - 1;
    if (TheScript.current < 0 || TheScript.current > last)
        return nullptr;
    return &TheScript.passes[TheScript.current];
}

// Each call moves on to the next pass; once the script is spent the window closes, so every screen ends.
WindowEvent TakeEvent(sf::RenderWindow&)
{
    TheScript.current++;
    const ScriptedPass* pass = CurrentPass();
    return pass ? pass->event : ClosedEvent;
}

// True while the current pass holds the key with the game's window focused.
bool KeyDown(const sf::Window&, sf::Keyboard::Key key)
{
    TheScript.keyReads++;
    const ScriptedPass* pass = CurrentPass();
    return pass && pass->focused && std::find(pass->keys.begin(), pass->keys.end(), key) != pass->keys.end();
}

// The current pass's frame time.
float TakeFrameTime()
{
    const ScriptedPass* pass = CurrentPass();
    return pass ? pass->frameTime : 0;
}

// Counts the resets.
void ResetFrameClock()
{
    TheScript.clockResets++;
}

// Records the frame, with its picture when asked, then shows it.
void PresentFrame(sf::RenderWindow& window)
{
    if (TheScript.onPresent)
        TheScript.onPresent();
    TheScript.presented++;
    TheScript.presentPasses.push_back(TheScript.current);
    if (TheScript.capture) {
        sf::Texture shot;
        shot.create(window.getSize().x, window.getSize().y);
        shot.update(window);
        TheScript.frames.push_back(shot.copyToImage());
    }
    window.display();
}

// Records the rest without sleeping: the frame times are the script's.
void Rest(float seconds)
{
    TheScript.rests.push_back({TheScript.current, seconds});
}

// One window for the whole test process.
sf::RenderWindow& TestWindow()
{
    static sf::RenderWindow window(sf::VideoMode(640, 480, 32), "Tintalla");
    return window;
}

// True when both buffers hold the same recording.
static bool SameRecording(const sf::SoundBuffer& a, const sf::SoundBuffer& b)
{
    return a.getSampleRate() == b.getSampleRate() && a.getChannelCount() == b.getChannelCount() &&
           std::equal(a.getSamples(), a.getSamples() + a.getSampleCount(), b.getSamples(),
                      b.getSamples() + b.getSampleCount());
}

// The game's sound file whose recording the sound plays, read from the working folder; "" for none of them.
static std::string RecordingOf(const sf::Sound& sound)
{
    for (const std::string& file : {BumpSound, PopSound, MoveSound, ConfirmSound}) {
        sf::SoundBuffer known;
        if (sound.getBuffer() && known.loadFromFile(file) && SameRecording(known, *sound.getBuffer()))
            return file;
    }
    return "";
}

// Records which sound starts, then plays it, silently where there is no sound card.
void PlaySound(sf::Sound& sound)
{
    TheScript.sounds.push_back(RecordingOf(sound));
    sound.play();
}
