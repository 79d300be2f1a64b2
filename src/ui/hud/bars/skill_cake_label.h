// The count of skill cakes, without which the run refuses the speed-up
// skill. With none it shows its empty state, whose tap says so.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class GameRunUI;

class SkillCakeLabel : public Component {
public:
    static void describe(Type<SkillCakeLabel>& type);

    Ref<GameRunUI> _gameRunUI;  ///< May be empty.
    Ref<SceneObject> skillCD;   ///< The empty state.
    Ref<SceneObject> numShow;   ///< The count.
    Ref<Text> skillNum;

    void OnClickToCD();

private:
    void onUpdate() override;
};
