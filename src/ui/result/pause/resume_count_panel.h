// The count a paused run shows before it goes on: 3, 2, 1 in big numbers over
// the stopped run, so the player's finger is ready when the runner moves
// again. The run stays paused, and the panel takes every press, until the
// count ends; then the run goes on and its pause button shows again.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class ResumeCountPanel : public Component {
public:
    static void describe(Type<ResumeCountPanel>& type);
    static constexpr const char* c_name = "ResumeCountPanel";
    static inline Ref<ResumeCountPanel> instance;

    Ref<Text> number;
    int from = 3;           ///< the first number shown
    float beat = 0.7f;      ///< real seconds each number stays
    bool counting = false;  ///< between `Show` and the run going on

    /// Opens the count over every panel; the run goes on when it ends. Without
    /// the panel (no interface) the run goes on at once.
    static void Show();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onDisabled() override;
    Routine count();
};
