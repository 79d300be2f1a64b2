// The way into a run from the menus: the tunnel with the current role, and,
// when the tunnel's animation ends, the set-up of the hub's run (level 1 of
// the current home) and the level entry. Kept across scene loads; hidden but
// between the tunnel's start and the end of the level load.
#pragma once

#include "engine/scene/component.h"
#include "meta/levels/model_level_records.h"

template <class T>
class Type;
class UIRoleModel;
class EnterGameEvent;

class EnterGameController : public Component {
public:
    static void describe(Type<EnterGameController>& type);
    static inline Ref<EnterGameController> Instance;

    static constexpr int kHubLevel = 1;
    static constexpr int kAdventureMode = 1;  ///< `Game_Mode` of a level run

    Ref<SceneObject> guanDaoObj;  ///< the tunnel
    Ref<SceneObject> cameraObj;   ///< films the tunnel; may be empty
    Ref<UIRoleModel> roleModel;   ///< the current role's figure in the tunnel
    Ref<EnterGameEvent> enterGameEvent;
    ModelLevelShowMessage message;  ///< the level entered last

    void Hide();
    /// Shows the tunnel with the current role; its end enters the game.
    void SetEnterGame();
    void EnterGame();

private:
    void onCreated() override;
    void onDestroyed() override;
};
