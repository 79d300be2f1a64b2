// Lets a run scene be started on its own (a developer launch, or a script on
// `--scene 3`): when no interface came with an earlier scene, it brings one
// and shows the run display as the level load would. Otherwise it does nothing.
#pragma once

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class UIManager;

class RunSceneInterface : public Component {
public:
    static void describe(Type<RunSceneInterface>& type);
    TemplateRef root{"UI/Root"};  ///< The interface to bring.
    int lives = 5;                ///< Lives shown when no loadout gave the role's; the run's own default.
    int gameMode = 1;             ///< The game mode a run launched alone plays (1 adventure, 4 fishing).

    /// True once a run scene brought the interface itself: the game was launched
    /// into a run, without the front end, and the interface only shows the run.
    static bool broughtInterface();

private:
    void onCreated() override;
    void onStart() override;
    bool broughtOwn_ = false;
    static inline Ref<UIManager> brought_;
};
