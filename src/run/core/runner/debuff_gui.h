// The runners' development overlay: one line a runner whose `isDrawDebuffGUI`
// is on (or all of them while the developer's key has switched it on), in the
// top-left corner over everything: who it is and whether a debuff runs, with
// the debuff's time and value against their limits while it does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CharacterControl;
class Text;
template <class T>
class Type;

class DebuffGUI : public Component {
public:
    static void describe(Type<DebuffGUI>& type);
    /// The overlay's name in the scene.
    static constexpr const char* kName = "DebuffGUI";
    /// Switched by the developer's key: every runner draws its line.
    static inline bool developerSwitch = false;

    /// Puts `runner` on the overlay (making the overlay first) until it stops asking.
    static void show(CharacterControl& runner);
    /// The runners on the overlay, in the order they came.
    const std::vector<Ref<CharacterControl>>& runners() const { return runners_; }
    /// The lines drawn now.
    std::string text() const;

protected:
    void onLateUpdate() override;

private:
    std::vector<Ref<CharacterControl>> runners_;
    Ref<Text> label_;
};
