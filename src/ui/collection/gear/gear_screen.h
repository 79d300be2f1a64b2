// What the paged gear screens (weapons, backpacks, pets, hats) set up alike:
// the one screen open, the swipe that turns its pages, the inventory events
// that refresh the page, and `Show`, which opens the panel and sets it up
// once (`onEnabled` leaves that to `Show` meanwhile).
//
// A screen derives as `class UIHat : public GearScreen<UIHat>`, names its
// panel `c_name`, opens on `init()` and turns to a page on `init(index)`,
// hands its swipe steps to the constructor and has the handlers
// `onLevelEvent` and `onCountEvent` (the base is its friend).
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/events/game_event_dispatcher.h"

namespace gear_screen {
/// Opens panel `name` with `opening` set meanwhile.
void open(const char* name, bool& opening);
/// Turns `screen`'s pages by a swipe: `back` to the left, `on` to the right.
void pageBySwipes(Component& screen, CallBack_Void back, CallBack_Void on);
/// Adds the two inventory listeners, or removes them.
void listen(bool on, const OnGameEvent<ItemUpgradeEvent>& level,
            const OnGameEvent<ItemCountChangeEvent>& count);
}  // namespace gear_screen

template <class Screen>
class GearScreen : public Component {
public:
    static inline bool opening = false;  ///< `Show` is opening the panel and sets it up itself.
    static inline Ref<Screen> s_instance;

    /// Opens the panel on its first page.
    static void Show() {
        gear_screen::open(Screen::c_name, opening);
        if (Screen* screen = s_instance.get()) screen->init();
    }
    /// Turns the open screen to page `index`.
    static void Show(int index) {
        if (Screen* screen = s_instance.get()) screen->init(index);
    }

protected:
    using Step = void (Screen::*)();
    /// When the screen hears the inventory: for as long as it lives, or while it is shown.
    enum class Listening { Always, WhileShown };

    GearScreen(Step back, Step on, Listening listening = Listening::Always)
        : m_back(back), m_on(on), m_listening(listening) {}

    void onCreated() override {
        s_instance = self();
        if (m_listening == Listening::Always) listen(true);
        Ref<Screen> ref = self();
        gear_screen::pageBySwipes(
            *this,
            [ref, back = m_back] {
                if (ref) (ref.get()->*back)();
            },
            [ref, on = m_on] {
                if (ref) (ref.get()->*on)();
            });
    }
    /// Opened by name rather than by `Show`: set up as `Show` would.
    void onEnabled() override {
        if (!opening) self()->init();
        if (m_listening == Listening::WhileShown) listen(true);
    }
    void onDisabled() override {
        if (m_listening == Listening::WhileShown) listen(false);
    }
    void onDestroyed() override {
        if (s_instance == self()) s_instance = nullptr;
        if (m_listening == Listening::Always) listen(false);
    }

private:
    Screen* self() { return static_cast<Screen*>(this); }
    void listen(bool on) {
        gear_screen::listen(on, OnGameEvent(self(), &Screen::onLevelEvent),
                            OnGameEvent(self(), &Screen::onCountEvent));
    }

    Step m_back;
    Step m_on;
    Listening m_listening;
};
