// A door between two rooms. Its animator has the states "Open" and a closed
// one, with the triggers "Open" and "ToClose"; the stop collider stands while
// the door is anything but open.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Animator;
class BoxCollider;
class BuildSceneModelManager;

class RoomDoorModel : public Component {
public:
    static void describe(Type<RoomDoorModel>& type);

    Ref<BoxCollider> openDoorCollider;  ///< on toward an owned home; may be empty
    Ref<BoxCollider> stopCollider;      ///< may be empty
    std::vector<Ref<Animator>> doorAni;
    Ref<BuildSceneModelManager> sceneModel;  ///< found among the parents when created

    /// Enables the opening trigger and swings the door open or shut to match.
    void SetCanOpen(bool open);

private:
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;
    void trigger(const char* name, const char* cancel);
};
