// The boat scene's opening: a prop on the player, a shark that leaps out of
// the water, three cameras switched with slowed time, and at the end every
// road-side human switched to its game clips and the run started. Pressing E
// skips it. Keep it out of scenes whose run starts by other means: its end
// starts the run.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Animation;
class Camera;
class CameraFollowSc;
class Healthy;
class EnemyFollow;
class HumansAnims;
class PendraBoatControl;
class ShipsControl;

/// What the opening switches on at its end.
struct allScriptState {
    static void describe(Type<allScriptState>& type);
    Ref<Healthy> healthy;
    std::vector<Ref<HumansAnims>> humansAnims;
    Ref<EnemyFollow> enemyFollow;
    Ref<CameraFollowSc> cameraFollow;
};

class CGAnimation : public Component {
public:
    static void describe(Type<CGAnimation>& type);
    static constexpr float kEndTime = 8;
    static constexpr float kApproachAfter = 10;  ///< s before camera 2 eases in

    Ref<ShipsControl> shipsControl;
    Ref<PendraBoatControl> boat;
    Ref<SceneObject> Player;
    TemplateRef PlayerProp, EnemyTemp;
    Ref<SceneObject> playerProp, enemy;  ///< the copies once placed
    Ref<SceneObject> EnemyTempPos;
    float time = 0;
    bool CGover = false;
    bool checkShark = false;
    float speed_Move = 15;
    std::vector<Ref<Camera>> Cameras;  ///< three
    Ref<SceneObject> MianCameraPos;
    Ref<SceneObject> SkyBoxCamera;
    allScriptState AllScriptState;

    void StartCG();
    void OverCG();
    void BejinGame();
    void SkyBoxSet();
    void CheckSharkAnim();
    void CameraAnim();
    /// After `t` s, camera `id` alone is on.
    Routine cameraOpen(float t, int id);

private:
    void onUpdate() override;
    void camerasOnly(int id);
};
