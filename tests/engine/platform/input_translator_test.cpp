/*
 * Feeds hand-made SDL events to an input translator and checks the engine events that land in a
 * queue. Each test passes events to `translate` in order and reads the result with `drain`, which
 * also empties the queue. The translator remembers held keys between events, so the order of
 * presses and releases matters. Developer mode, the window's scale and the process-wide flag set
 * by `Input::setTextWanted` change what the same SDL event turns into.
 */
#include "engine/platform/input_translator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"

namespace {

SDL_Event keyEvent(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    // SDL sets this on the presses the system generates while a key is held down.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Coordinates are in window points, as SDL reports them; the translator turns them into pixels.
SDL_Event mouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Keeps only the kinds, so that a test can compare a whole sequence at once and look at details
// separately.
std::vector<InputEventKind> kinds(const std::vector<InputEvent>& events) {
    std::vector<InputEventKind> out;
    for (const auto& e : events) out.push_back(e.kind);
    return out;
}

TEST(InputTranslator, ArrowsAndWasdSwipeOncePerPress) {
    struct Case {
        SDL_Keycode key;
        SwipeDirection direction;
    };
    for (Case c : {Case{SDLK_LEFT, SwipeDirection::Left}, Case{SDLK_a, SwipeDirection::Left},
                   Case{SDLK_RIGHT, SwipeDirection::Right}, Case{SDLK_d, SwipeDirection::Right},
                   Case{SDLK_UP, SwipeDirection::Up}, Case{SDLK_w, SwipeDirection::Up},
                   Case{SDLK_DOWN, SwipeDirection::Down}, Case{SDLK_s, SwipeDirection::Down}}) {
        // A fresh translator for each key, so that nothing held in one case carries over to the
        // next.
        InputTranslator t;
        InputQueue q;
        t.translate(keyEvent(c.key, true), q);
        t.translate(keyEvent(c.key, true, true), q);  // held: the system repeats
        t.translate(keyEvent(c.key, false), q);
        int swipes = 0;
        // The side keys queue tilt events as well, so only the swipes are counted.
        for (const auto& e : q.drain())
            if (e.kind == InputEventKind::Swipe) {
                ++swipes;
                EXPECT_EQ(e.swipe, c.direction) << SDL_GetKeyName(c.key);
            }
        EXPECT_EQ(swipes, 1) << SDL_GetKeyName(c.key);
    }
}

TEST(InputTranslator, HeldSideKeysTiltUntilReleased) {
    InputTranslator t;
    InputQueue q;
    t.translate(keyEvent(SDLK_LEFT, true), q);
    EXPECT_EQ(t.tilt(), -1);
    // An arrow and a letter are mixed on purpose: tilt goes by side, not by key. Left gives -1,
    // adding right gives 0, and releasing left leaves 1.
    t.translate(keyEvent(SDLK_d, true), q);  // both held: level
    EXPECT_EQ(t.tilt(), 0);
    t.translate(keyEvent(SDLK_LEFT, false), q);
    EXPECT_EQ(t.tilt(), 1);
    t.translate(keyEvent(SDLK_d, false), q);
    EXPECT_EQ(t.tilt(), 0);
    std::vector<float> tilts;
    // Swipes from the same presses are in the queue too. Each change of tilt queues one event with
    // the new value.
    for (const auto& e : q.drain())
        if (e.kind == InputEventKind::Tilt) tilts.push_back(e.tilt);
    EXPECT_EQ(tilts, (std::vector<float>{-1, 0, 1, 0}));

    // Focus lost while a key is held: its release never comes, so the tilt ends now.
    t.translate(keyEvent(SDLK_RIGHT, true), q);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    t.translate(focus, q);
    EXPECT_EQ(t.tilt(), 0);
}

TEST(InputTranslator, EscapeIsBackAndOtherKeysNeedDeveloperMode) {
    for (bool developer : {false, true}) {
        InputTranslator t(developer);
        InputQueue q;
        t.translate(keyEvent(SDLK_ESCAPE, true), q);
        t.translate(keyEvent(SDLK_ESCAPE, false), q);
        t.translate(keyEvent(SDLK_F5, true), q);
        t.translate(keyEvent(SDLK_F5, false), q);
        auto events = q.drain();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].kind, InputEventKind::Back);
        std::vector<InputEventKind> want{InputEventKind::Back};
        // A developer key reports both its press and its release, while Escape gives a single Back
        // for the pair. Without developer mode F5 leaves nothing in the queue.
        if (developer) want.insert(want.end(), {InputEventKind::Key, InputEventKind::Key});
        EXPECT_EQ(kinds(events), want) << "developer " << developer;
        if (developer) {
            EXPECT_EQ(events[1].key, Key::Other) << "a key without a name of its own";
            EXPECT_TRUE(events[1].pressed);
            EXPECT_FALSE(events[2].pressed);
        }
    }
}

TEST(InputTranslator, DeveloperKeysArriveByTheEnginesNames) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    // Some keys are named through `digitKey` and `keypadKey` and others directly, so both ways of
    // naming are covered. Tab stands for the keys that come out as `Other`.
    for (Case c :
         {Case{SDLK_b, Key::B}, Case{SDLK_v, Key::V}, Case{SDLK_z, Key::Z}, Case{SDLK_0, Key::Digit0},
          Case{SDLK_6, digitKey(6)}, Case{SDLK_KP_1, keypadKey(1)}, Case{SDLK_KP_3, Key::Keypad3},
          Case{SDLK_KP_0, Key::Keypad0}, Case{SDLK_TAB, Key::Other}}) {
        InputTranslator t(true);
        InputQueue q;
        t.translate(keyEvent(c.code, true), q);
        auto events = q.drain();
        // Only the press is sent, so exactly one event may come; a swipe or tilt beside it would
        // fail here.
        ASSERT_EQ(events.size(), 1u) << SDL_GetKeyName(c.code);
        EXPECT_EQ(events[0].key, c.key) << SDL_GetKeyName(c.code);
    }
}

TEST(InputTranslator, MouseIsAFingerAndADragStaysPointerEvents) {
    InputTranslator t;
    t.setWindow(2);  // high DPI: two pixels per point
    InputQueue q;
    t.translate(mouseMove(10, 10), q);  // hovering is no touch
    EXPECT_TRUE(q.empty());
    // Moves count only between the left button's press and its release.
    t.translate(mouseButton(true, 100, 300), q);
    t.translate(mouseMove(100, 270), q);
    // The stroke goes 30 points up and then 60 to the right, and still no swipe may come of it.
    t.translate(mouseMove(160, 270), q);
    t.translate(mouseButton(false, 160, 270), q);
    t.translate(mouseButton(true, 5, 5, SDL_BUTTON_RIGHT), q);  // other buttons do nothing
    auto events = q.drain();
    using K = InputEventKind;
    EXPECT_EQ(kinds(events), (std::vector<K>{K::PointerDown, K::PointerMove, K::PointerMove, K::PointerUp}))
        << "what a stroke means is the game's to say";
    EXPECT_EQ(events[0].position, glm::vec2(200, 600)) << "positions are real pixels";
}

TEST(InputTranslator, WhileATextBoxHasFocusKeysTypeAndTheInputMethodsTextArrives) {
    InputTranslator t;
    InputQueue q;
    // SDL sends this event for text still being composed in an input method, and SDL_TEXTINPUT for
    // the text finally entered.
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "ni", sizeof(editing.edit.text));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "你", sizeof(typed.text.text));
    // The flag is shared by the whole process, so it is cleared again below, before the checks,
    // and does not reach other tests.
    Input::setTextWanted(true);
    t.translate(editing, q);
    t.translate(typed, q);
    t.translate(keyEvent(SDLK_a, true), q);  // a letter types; it swipes no more
    t.translate(keyEvent(SDLK_BACKSPACE, true), q);
    // Unlike a swipe, which ignores repeats, each repeat of Backspace queues another erase.
    t.translate(keyEvent(SDLK_BACKSPACE, true, true), q);  // held: erases on
    t.translate(keyEvent(SDLK_ESCAPE, true), q);
    Input::setTextWanted(false);
    auto events = q.drain();
    using K = InputEventKind;
    EXPECT_EQ(kinds(events), (std::vector<K>{K::TextEdit, K::Text, K::TextErase, K::TextErase, K::Back}));
    EXPECT_EQ(events[0].text, "ni");
    EXPECT_EQ(events[1].text, "你");
    // The `a` pressed while typing must not count as a held side key, though its release was never
    // sent.
    EXPECT_EQ(t.tilt(), 0);
    t.translate(keyEvent(SDLK_a, true), q);
    EXPECT_EQ(kinds(q.drain()), (std::vector<K>{K::Swipe, K::Tilt})) << "no text box: a is a swipe again";
}

TEST(InputQueue, KeepsEveryEventInOrderUntilDrained) {
    InputQueue q;
    // `tilt` serves as a serial number here, to tell the events apart.
    for (int i = 0; i < 1000; ++i) q.push({.kind = InputEventKind::Swipe, .tilt = float(i)});
    auto events = q.drain();
    ASSERT_EQ(events.size(), 1000u);
    EXPECT_EQ(events[999].tilt, 999);
    EXPECT_TRUE(q.empty());
    // Draining hands the events over rather than copying them, so a second call finds nothing.
    EXPECT_TRUE(q.drain().empty());
}

}  // namespace
