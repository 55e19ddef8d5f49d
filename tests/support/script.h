// A scripted seam for screen tests: each pass of a screen's loop takes the next scripted pass, which says what
// event is pending, which keys are held, whether the window has the keyboard focus and how long the frame
// lasted; every presented frame, every rest and every sound started is recorded.
#pragma once

#include "frame.h"
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct ScriptedPass {
    WindowEvent event;                      // handed out by TakeEvent on this pass
    std::vector<sf::Keyboard::Key> keys;    // held down from this pass until the next
    float frameTime;                        // seconds, returned by every TakeFrameTime of this pass
    bool focused = true;                    // false: another window has the focus, where the keys are held
};

struct ScriptedRest {
    int pass;       // the pass that rested
    float seconds;  // how long it asked to rest
};

// The game's sound effects, each known by the file whose recording it plays: the seam records a started sound
// as one of these, whatever its pitch or volume, and as "" when it plays none of them.
const std::string BumpSound = "Sound/bump1.wav";
const std::string PopSound = "Sound/pop.wav";
const std::string MoveSound = "Sound/button-31.wav";
const std::string ConfirmSound = "Sound/button-3.wav";
typedef std::vector<std::string> Sounds;

struct Script {
    std::vector<ScriptedPass> passes;
    int current = -1;                 // the pass last handed out by TakeEvent; past the end every pass closes
    int presented = 0;                // frames presented so far
    std::vector<int> presentPasses;   // for each presented frame, the pass it was presented in
    int clockResets = 0;              // ResetFrameClock calls
    bool capture = false;             // keep a picture of every presented frame
    std::vector<sf::Image> frames;    // the pictures, when capture is on
    int keyReads = 0;                 // KeyDown calls so far
    std::vector<ScriptedRest> rests;  // every Rest call; none of them sleeps
    Sounds sounds;                    // every sound started, in order
    std::function<void()> onPresent;  // when set, called as each frame is presented, before it is recorded
};

// The script that the seam plays; tests fill it through the helpers below.
extern Script TheScript;

// Forgets the old script: no passes, nothing presented.
void ResetScript();

// Appends `count` passes that run frames with these keys down, each frame `frameTime` seconds long.
void AddFrames(int count, std::initializer_list<sf::Keyboard::Key> keys = {}, float frameTime = 1 / 60.f);

// The same, with the keyboard focus on another window: the keys are held down there, not in the game's window.
void AddFramesElsewhere(int count, std::initializer_list<sf::Keyboard::Key> keys = {},
                        float frameTime = 1 / 60.f);

// Appends one pass that hands out an event.
void AddEvent(WindowEvent event);

// Frames presented during one pass.
int PresentedInPass(int pass);

// The one 640 x 480 window of the test process, made on first use.
sf::RenderWindow& TestWindow();
