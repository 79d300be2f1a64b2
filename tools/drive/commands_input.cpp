// Real input for scripts: taps, drags, swipes, tilt and keys go through the
// same window events and translator as a player's mouse and keyboard.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/game_app.h"
#include "counts.h"
#include "driver.h"
#include "engine/core/time.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/input_event.h"
#include "engine/platform/input_queue.h"
#include "input_events.h"

namespace drive_input {

namespace {
bool held = false;
int scriptTouches = 0;
/// Steps a finger of the autopilot may take to lift: its longest stroke and the lift.
constexpr int kLiftSteps = kStrokeMoves + 4;
}  // namespace

bool mouseHeld() { return held; }
bool scriptTouching() { return scriptTouches > 0; }

ScriptTouch::ScriptTouch(Driver& driver) {
    ++scriptTouches;
    for (int i = 0; i < kLiftSteps && held; ++i) driver.step();
}

ScriptTouch::~ScriptTouch() { --scriptTouches; }

void pushMouse(Mouse what, glm::vec2 pixels) {
    if (what != Mouse::Move) held = what == Mouse::Down;
    SDL_Event event{};
    if (what == Mouse::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(pixels.x);
        event.motion.y = static_cast<int>(pixels.y);
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.type = what == Mouse::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = what == Mouse::Down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(pixels.x);
        event.button.y = static_cast<int>(pixels.y);
    }
    SDL_PushEvent(&event);
}

void pushKey(int key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

glm::vec2 swipeOffset(const char* way) {
    // A stroke a fifth of the screen long, as a finger makes it.
    const std::string w = way;
    if (w == "left") return {-150, 0};
    if (w == "right") return {150, 0};
    if (w == "up") return {0, 250};
    if (w == "down") return {0, -250};
    throw DriveError("swipe goes left, right, up or down");
}

}  // namespace drive_input

namespace {

using drive_input::Mouse;
using drive_input::pushKey;
using drive_input::pushMouse;
constexpr int kDragSteps = drive_input::kStrokeMoves;

void drag(Driver& driver, glm::vec2 from, glm::vec2 to) {
    const drive_input::ScriptTouch own(driver);
    pushMouse(Mouse::Down, from);
    driver.step();
    for (int i = 1; i <= kDragSteps; ++i) {
        pushMouse(Mouse::Move, from + (to - from) * (float(i) / kDragSteps));
        driver.step();
    }
    pushMouse(Mouse::Up, to);
    driver.step();
}

void tapAt(Driver& driver, glm::vec2 pixels) {
    const drive_input::ScriptTouch own(driver);
    pushMouse(Mouse::Down, pixels);
    driver.step();
    pushMouse(Mouse::Up, pixels);
    driver.step();
}

SDL_Keycode keyNamed(const std::string& name) {
    if (name == "escape" || name == "back") return SDLK_ESCAPE;
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) throw DriveError("no key named '" + name + "'");
    return key;
}

/// Taps the widget so named and lets half a second pass; false when it is not
/// there, or not ready for the tap yet.
bool tapNamed(Driver& d, const std::string& name) {
    try {
        tapAt(d, d.toPixels(Driver::tapTarget(d, name)));
        d.wait(0.5);
        return true;
    } catch (const DriveError&) {
        return false;
    }
}

/// Taps where the teaching overlay points (the button it lifts), or anywhere on
/// it when it points nowhere: a teaching takes no back key, only its tap.
bool tapTeaching(Driver& d) {
    for (const Driver::Tappable& t : d.tappables())
        if (t.visible && !t.covered && t.name != "Catcher" && tapNamed(d, t.name)) return true;
    return tapNamed(d, "Catcher");
}

void monkeyPlay(Driver& d, int steps);

void registerInput() {
    Driver::addCommand("tap", "tap NAME | tap X Y", [](Driver& d, const ScriptLine& line) {
        if (line.words.size() >= 3) {
            tapAt(d, d.toPixels({Driver::number(line, 1), Driver::number(line, 2)}));
            return;
        }
        tapAt(d, d.toPixels(Driver::tapTarget(d, Driver::word(line, 1))));
    });
    // Taps the first of the NAMEs that a player can tap now, and nothing when none can: a
    // screen whose button changes with what is bought (unlock, upgrade, evolve).
    Driver::addCommand("press", "press NAME...", [](Driver& d, const ScriptLine& line) {
        for (size_t i = 1; i < line.words.size(); ++i) {
            glm::vec2 target;
            try {
                target = Driver::tapTarget(d, line.words[i]);
            } catch (const DriveError&) {
                continue;  // hidden or covered
            }
            tapAt(d, d.toPixels(target));
            return;
        }
        d.step();
    });
    // Runs for SECONDS of game time and, whenever the resurrect offer is on top,
    // presses the first of the BUTTONs it shows (by default the video's, then the
    // diamond price): long unattended runs. A fall in the last moments is seen
    // through to its offer (up to ten seconds more), so the ride ends with the
    // runner running. Stops early when the run ends another way; prints how it went.
    Driver::addCommand("ride", "ride SECONDS [BUTTON...]", [](Driver& d, const ScriptLine& line) {
        const double seconds = Driver::number(line, 1);
        std::vector<std::string> buttons(line.words.begin() + 2, line.words.end());
        if (buttons.empty()) buttons = {"免费复活", "Relive"};
        const uint64_t end = Time::steps() + static_cast<uint64_t>(seconds / Time::kStep);
        const uint64_t grace = end + static_cast<uint64_t>(10 / Time::kStep);
        int revived = 0;
        auto riding = [&] {
            const uint64_t now = Time::steps();
            if (now < end) return true;
            if (now >= grace) return false;
            const std::string state = d.probe("state");
            return state == "Die" || d.probe("top") == "GetRelivePanel_new";
        };
        while (riding()) {
            const std::string top = d.probe("top");
            if (top == "GameOverPanel" || top == "ResultPanel_new") break;
            if (top == "GetRelivePanel_new") {
                bool pressed = false;
                for (const std::string& button : buttons) {
                    try {
                        tapAt(d, d.toPixels(Driver::tapTarget(d, button)));
                        pressed = true;
                        break;
                    } catch (const DriveError&) {
                    }  // hidden, or still popping in
                }
                if (pressed) {
                    ++revived;
                    d.wait(1);
                } else {
                    d.step();
                }
                continue;
            }
            d.step();
        }
        std::printf("ride: revived=%d top=%s\n", revived, d.probe("top").c_str());
        std::fflush(stdout);
    });
    // Waits until PANEL has stayed on top for a second and, meanwhile, gets
    // past what comes between: a teaching overlay is tapped where it points (or
    // anywhere when it points nowhere), a reward popup is taken, and any other
    // panel is left with the back key. For long scripts about other things.
    Driver::addCommand("settle", "settle PANEL [SECONDS]", [](Driver& d, const ScriptLine& line) {
        const std::string& want = Driver::word(line, 1);
        const double limit = line.words.size() > 2 ? Driver::number(line, 2) : 30;
        const uint64_t end = Time::steps() + static_cast<uint64_t>(limit / Time::kStep);
        const uint64_t steady = static_cast<uint64_t>(1 / Time::kStep);
        uint64_t since = 0;
        while (Time::steps() < end) {
            const std::string top = d.probe("top");
            if (top == want) {
                if (++since >= steady) return;
                d.step();
                continue;
            }
            since = 0;
            bool acted = false;
            if (top == "TeachPanel") {
                acted = tapTeaching(d);
            } else if (top == "GetRewardsPanel_new") {
                acted = tapNamed(d, "Take");
            } else if (!top.empty()) {
                pushKey(SDLK_ESCAPE, true);
                d.step();
                pushKey(SDLK_ESCAPE, false);
                d.wait(0.5);
                acted = true;
            }
            if (!acted) d.step();
        }
        throw DriveError(want + " did not come within " + std::to_string(static_cast<int>(limit)) +
                         " s; top=" + d.probe("top"));
    });
    Driver::addCommand("drag", "drag X Y X Y", [](Driver& d, const ScriptLine& line) {
        drag(d, d.toPixels({Driver::number(line, 1), Driver::number(line, 2)}),
             d.toPixels({Driver::number(line, 3), Driver::number(line, 4)}));
    });
    Driver::addCommand("swipe", "swipe left|right|up|down", [](Driver& d, const ScriptLine& line) {
        glm::vec2 offset = drive_input::swipeOffset(Driver::word(line, 1).c_str());
        drag(d, d.toPixels(drive_input::kSwipeStart), d.toPixels(drive_input::kSwipeStart + offset));
    });
    Driver::addCommand("tilt", "tilt X SECONDS", [](Driver& d, const ScriptLine& line) {
        float amount = static_cast<float>(std::clamp(Driver::number(line, 1), -1.0, 1.0));
        double seconds = Driver::number(line, 2);
        d.game().input().push({.kind = InputEventKind::Tilt, .tilt = amount});
        d.wait(seconds);
        d.game().input().push({.kind = InputEventKind::Tilt, .tilt = 0});
        d.step();
    });
    Driver::addCommand("key", "key NAME", [](Driver& d, const ScriptLine& line) {
        SDL_Keycode key = keyNamed(Driver::word(line, 1));
        pushKey(key, true);
        d.step();
        pushKey(key, false);
        d.step();
    });
    // Text as a system input method delivers it: an unfinished composition
    // first, then the chosen text (the rest of the line, spaces kept).
    Driver::addCommand("text", "text WORDS", [](Driver& d, const ScriptLine& line) {
        std::string words;
        for (size_t i = 1; i < line.words.size(); ++i) words += (i > 1 ? " " : "") + line.words[i];
        SDL_Event editing{};
        editing.type = SDL_TEXTEDITING;
        SDL_strlcpy(editing.edit.text, words.c_str(), sizeof(editing.edit.text));
        SDL_PushEvent(&editing);
        d.step();
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        SDL_strlcpy(typed.text.text, words.c_str(), sizeof(typed.text.text));
        SDL_PushEvent(&typed);
        d.step();
    });
    Driver::addCommand("monkey", "monkey SECONDS", [](Driver& d, const ScriptLine& line) {
        int steps = static_cast<int>(Driver::number(line, 1) / 0.02);
        // Should the game quit all the same (the title's own exit), the play ends there.
        try {
            monkeyPlay(d, steps);
        } catch (const DriveError& e) {
            if (std::string(e.what()) != "the game ended") throw;
            std::printf("monkey: the game was quit\n");
            std::fflush(stdout);
        }
    });
}

/// Back presses within which any screen must lead to the hub, the title or a pause: a
/// first result leads through the sea report, its rewards and the building page.
constexpr int kBackPresses = 12;
/// Steps a back press is given to change the top panel (4 s).
constexpr int kBackSettleSteps = 200;
/// Taps a back check gives teachings on its way (each with half a second after it):
/// a teaching's lines, or a build it waits for, take several.
constexpr int kTeachingTaps = 40;
/// One action in this many is followed by the back check.
constexpr uint32_t kBackCheckEvery = 100;

/// A box's opening on top: it takes taps, not back, until its last reward is shown.
bool isOpeningBox(Driver& d, const std::string& top) {
    if (top != "TreasureBoxPanel_new") return false;
    for (const Driver::Tappable& t : d.tappables())
        if (t.name == "OpenTap" && t.visible && !t.covered) return true;
    return false;
}

void pressBack(Driver& d) {
    pushKey(SDLK_ESCAPE, true);
    d.step();
    pushKey(SDLK_ESCAPE, false);
    d.step();
}

/// Where back leads: the hub, the level map, the title or, in a run, its pause view (whose back
/// resumes the run, and whose home button leads to the hub).
bool atRest(Driver& d, const std::string& top) {
    if (top == "SelectScreenPanel_new" || top == "SelectModelUI" || top == "PausePanel_new") return true;
    if (top.rfind("LevelMap", 0) == 0) return true;                // the level map's pages
    return top == "GameOverPanel" && d.probe("state") == "Pause";  // also the view of a run's end
}

/// Presses back until the hub, the title or a run's pause is on top, and finds
/// something there to tap: nothing may hold the player on a panel, or leave a
/// blank screen. A teaching on the way is given the tap it asks for.
void checkBackLeadsHome(Driver& d, const std::string& where) {
    std::string trail;  // what was on top before each press
    int taught = 0;
    for (int press = 0;; ++press) {
        // A video card takes no keys while it plays; it ends by itself.
        for (int i = 0; i < 500 && d.game().host().blocksInput(); ++i) d.step();
        std::string top = d.probe("top");
        // A teaching waits for its own tap; a few steps of it may come in a row.
        // So does a box's opening, which shows its rewards one tap at a time.
        while (taught < kTeachingTaps && ((top == "TeachPanel" && tapTeaching(d)) ||
                                          (isOpeningBox(d, top) && tapNamed(d, "OpenTap")))) {
            ++taught;
            top = d.probe("top");
        }
        if (atRest(d, top)) {
            for (const Driver::Tappable& t : d.tappables())
                if (t.visible && !t.covered) return;
            throw DriveError(where + ": " + top + " is on top with nothing to tap");
        }
        trail += " > " + (top.empty() ? std::string("none") : top) + " (scene " + d.probe("scene") + ", " +
                 d.probe("state") + ")";
        if (press == kBackPresses)
            throw DriveError(where + ": " + std::to_string(kBackPresses) +
                             " presses of back did not lead to the hub, the title or a pause:" + trail);
        // What plays by itself (a loading screen, the sea report's shots, a panel popping
        // in) may take a while before it takes the key: give each press a few seconds.
        pressBack(d);
        for (int i = 0; i < kBackSettleSteps && d.probe("top") == top; ++i) d.step();
        d.wait(0.5);
    }
}

/// Taps, drags and the back key at random places, and taps on what shows a button, from
/// the driver's own random numbers. After every action no count may be below zero, and
/// now and then back must lead to the hub, the map or the title; a failure names the seed
/// and the action. At the end it prints the screens it saw on top (with their scenes) and the
/// levels it played.
void monkeyPlay(Driver& d, int steps) {
    int action = 0;
    std::set<std::string> seen;
    std::set<int> levels;
    auto where = [&d, &action] {
        return "monkey seed " + std::to_string(d.seed()) + " action " + std::to_string(action) + " (step " +
               d.probe("steps") + ")";
    };
    for (int done = 0; done < steps; done += kDragSteps + 2, ++action) {
        uint32_t roll = d.nextRandom() % 10;
        // The exit dialog is only ever left with back, and back is not pressed on the
        // title (where it quits), so that the play goes on.
        const std::string top = d.probe("top");
        const std::string scene = d.probe("scene");
        seen.insert((top.empty() ? std::string("none") : top) + "@" + scene);
        if (scene == "3") levels.insert(std::stoi(d.probe("level.id")));
        if (top == "ExitGamePanel") roll = 9;
        if (top == "SelectModelUI" && roll == 9) roll = 0;
        glm::vec2 at{float(d.nextRandom() % 640) - 320, float(d.nextRandom() % 1200) - 600};
        if (roll < 4) {
            // A player mostly presses what looks pressable.
            std::vector<glm::vec2> buttons;
            for (const Driver::Tappable& t : d.tappables())
                if (t.visible && !t.covered) buttons.push_back(t.at);
            if (!buttons.empty()) at = buttons[d.nextRandom() % buttons.size()];
            tapAt(d, d.toPixels(at));
        } else if (roll < 6) {
            tapAt(d, d.toPixels(at));
        } else if (roll < 9) {
            glm::vec2 to =
                at + glm::vec2(float(d.nextRandom() % 400) - 200, float(d.nextRandom() % 400) - 200);
            drag(d, d.toPixels(at), d.toPixels(to));
        } else {
            pressBack(d);
        }
        if (const std::string negative = drive_counts::firstNegative(); !negative.empty())
            throw DriveError(where() + ": " + negative);
        if (d.nextRandom() % kBackCheckEvery == 0) checkBackLeadsHome(d, where());
    }
    std::string list, played;
    for (const std::string& screen : seen) list += " " + screen;
    for (int level : levels) played += " " + std::to_string(level);
    std::printf("monkey: %zu screens seen (top@scene):%s; levels played:%s\n", seen.size(), list.c_str(),
                played.empty() ? " none" : played.c_str());
    std::fflush(stdout);
}

DriveRegistration registration(registerInput);

}  // namespace
