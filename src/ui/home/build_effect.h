// The hammer strikes of a role figure: each strike event of the build clip
// shows a strike effect where the hammer lands, reusing one that has faded.
// Sits on a role figure, beside its animation-event receiver.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class RoleAnimaEvent;

class BuildEffect : public Component {
public:
    static void describe(Type<BuildEffect>& type);

    Ref<RoleAnimaEvent> roleAniEve;          ///< empty: the first receiver on the figure
    Ref<SceneObject> czAniParentTF;          ///< where strikes appear; empty: this object
    TemplateRef czAni;                       ///< the strike effect; it hides itself when played
    std::vector<Ref<SceneObject>> czEffect;  ///< strikes made so far
    float czShowTime = 0.6f;                 ///< seconds a strike shows before it may be reused

    void CreatCZAni();
    void SetHideCZAni();

private:
    Routine fade(Ref<SceneObject> strike);
    void onCreated() override;
    void onEnabled() override;
};
