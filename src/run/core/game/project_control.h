// The first scene's door from the screens to the run: kept for the whole
// game, it installs the run's side of the screen-to-game contract on its first
// frame, so that from launch on the screens ask the run, not the stand-in.
// Each run scene installs a fresh one again.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class SceneObject;

class ProjectControl : public Component {
public:
    static void describe(Type<ProjectControl>& type);

protected:
    void onCreated() override;
    void onStart() override;
};

/// Where the player stands; a record the run keeps for its own tools.
struct GameData {
    static void describe(Type<GameData>& type);
    Ref<SceneObject> playerTrans;
};
