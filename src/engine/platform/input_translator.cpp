/*
 * Maps each SDL event to the engine events it stands for, remembering the finger, the held
 * sideways keys and the last tilt sent. Mouse input goes through `pointer`, which scales window
 * points to pixels; keys go through `key`, which tries back first, then typing, then swipes, then
 * developer keys. Losing focus lifts the finger and levels the tilt. Until `setWindow` is called,
 * positions count one pixel per point.
 */
#include "engine/platform/input_translator.h"

#include <SDL2/SDL.h>

#include <optional>

#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"

namespace {

enum PointerKind { kDown, kMove, kUp };

bool isLeftKey(int32_t code) { return code == SDLK_LEFT || code == SDLK_a; }
bool isRightKey(int32_t code) { return code == SDLK_RIGHT || code == SDLK_d; }

std::optional<SwipeDirection> swipeOfKey(int32_t code) {
    if (isLeftKey(code)) return SwipeDirection::Left;
    if (isRightKey(code)) return SwipeDirection::Right;
    if (code == SDLK_UP || code == SDLK_w) return SwipeDirection::Up;
    if (code == SDLK_DOWN || code == SDLK_s) return SwipeDirection::Down;
    return std::nullopt;
}

Key keyOf(int32_t code) {
    // SDL's letter and digit codes run in order, as `Key`'s do, so an offset is enough: SDLK_c is
    // 2 past SDLK_a and gives `Key::C`.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int32_t(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return digitKey(code - SDLK_0);
    // SDL numbers the keypad 1 to 9 and then 0, so the offset starts from 1 and 0 has its own case
    // below.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return keypadKey(1 + (code - SDLK_KP_1));
    switch (code) {
        case SDLK_KP_0:
            return Key::Keypad0;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return Key::Other;
    }
}

}  // namespace

void InputTranslator::setWindow(float pixelsPerPoint) {
    // Zero, negative and NaN scales become 1, since `translate` also divides by this value.
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

bool InputTranslator::translate(const SDL_Event& event, InputQueue& queue) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            pointer(kDown, {float(event.button.x), float(event.button.y)}, queue);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            pointer(kUp, {float(event.button.x), float(event.button.y)}, queue);
            return true;
        case SDL_MOUSEMOTION:
            if (!pointerDown_) return false;
            pointer(kMove, {float(event.motion.x), float(event.motion.y)}, queue);
            return true;
        case SDL_TEXTINPUT:
            queue.push({.kind = InputEventKind::Text, .text = event.text.text});
            return true;
        case SDL_TEXTEDITING:
            queue.push({.kind = InputEventKind::TextEdit, .text = event.edit.text});
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0, queue);
        case SDL_WINDOWEVENT:
            // Keys released while another window had focus never arrive; a
            // finger cannot stay down across a focus change either.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Both flags must be cleared first, so that `updateTilt` works out 0 and queues it
                // if the tilt was not level.
                leftHeld_ = rightHeld_ = false;
                updateTilt(queue);
                // `pressAt_` is in pixels and `pointer` multiplies by the scale, so it is divided
                // first: pixel 300 at scale 2 goes in as 150 and comes out as 300. The finger
                // lifts where it went down, not where it last moved.
                if (pointerDown_) pointer(kUp, pressAt_ / pixelsPerPoint_, queue);
            }
            return false;
        default:
            return false;
    }
}

void InputTranslator::pointer(int kind, glm::vec2 points, InputQueue& queue) {
    InputEvent e;
    e.position = points * pixelsPerPoint_;
    if (kind == kDown) {
        pointerDown_ = true;
        pressAt_ = e.position;
        e.kind = InputEventKind::PointerDown;
        queue.push(e);
        return;
    }
    // Drops a release with no press before it, such as the button's real one after a focus loss
    // has already lifted the finger.
    if (!pointerDown_) return;
    e.kind = kind == kMove ? InputEventKind::PointerMove : InputEventKind::PointerUp;
    queue.push(e);
    if (kind == kUp) pointerDown_ = false;
}

bool InputTranslator::key(int32_t code, bool down, bool repeat, InputQueue& queue) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        if (down && !repeat) queue.push({.kind = InputEventKind::Back});
        return true;
    }
    // While a text box has focus, keys type: they neither swipe nor tilt.
    if (Input::textWanted()) {
        // Repeats count here, unlike for back and swipes, so holding backspace keeps erasing.
        if (code == SDLK_BACKSPACE && down) queue.push({.kind = InputEventKind::TextErase});
        return true;
    }
    if (auto dir = swipeOfKey(code)) {
        // A held key swipes once; its repeats only set the same held flag again, which leaves the
        // tilt unchanged.
        if (down && !repeat) queue.push({.kind = InputEventKind::Swipe, .swipe = *dir});
        if (isLeftKey(code)) leftHeld_ = down;
        if (isRightKey(code)) rightHeld_ = down;
        updateTilt(queue);
        return true;
    }
    if (!developer_ || repeat) return false;
    queue.push({.kind = InputEventKind::Key, .key = keyOf(code), .pressed = down});
    return true;
}

void InputTranslator::updateTilt(InputQueue& queue) {
    // Opposite keys cancel out: left alone gives -1, adding right gives 0, then letting go of left
    // gives 1.
    float tilt = (rightHeld_ ? 1.0f : 0.0f) - (leftHeld_ ? 1.0f : 0.0f);
    if (tilt == tilt_) return;
    tilt_ = tilt;
    queue.push({.kind = InputEventKind::Tilt, .tilt = tilt});
}
