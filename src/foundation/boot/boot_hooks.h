// What the start-up switches reach above the foundation. The foundation may not
// include the screens, so the screens fill these in as the program starts
// (ui/front/boot_links.cpp); an empty hook does nothing.
#pragma once

#include <functional>

struct BootHooks {
    /// Forces the remote advert switches to their test values.
    static inline std::function<void()> forceAdvertSwitches;
    /// Makes the role with that item id the current one.
    static inline std::function<void(int)> setCurrentRole;
    /// Shows the loading view: the child "Loading" of the interface root.
    static inline std::function<void()> showLoadingView;
};
