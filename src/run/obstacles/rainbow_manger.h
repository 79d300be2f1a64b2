// The rainbow road: a bonus stretch of gold-level pieces that replaces the
// road ahead for a while. The manager switches the road into and out of that
// mode behind a one-second white flash, gives the runner five seconds of
// flashing invincibility on the way out, and names the gold-level piece the
// road lays next. The reward-road variant also stops the runner during the
// change and fades the camera's screen effect. One manager per run scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

struct MapConfig;
template <class T>
class Type;

class RainbowManger : public Component {
public:
    static void describe(Type<RainbowManger>& type);
    static inline Ref<RainbowManger> instance;

    /// Seconds of flashing invincibility given on leaving.
    static constexpr float kExitInvincible = 5;
    /// Seconds the blank view covers a change.
    static constexpr float kBlankTime = 3;

    int RainbowRoadID = 0;
    /// Per scene (index scene id - 1): "map_obstacle,map_obstacle,..."; a scene
    /// without an entry has no gold level.
    std::vector<std::string> GoldLevels;
    float showTime = 0, alpha = 0;
    bool Tempshow = false;
    bool showFlash = false;  ///< the white flash is on
    bool openSpc = false;    ///< the change under way enters (true) or leaves
    bool isInRainbow = false;
    bool canExit = false;
    float rainbowDuration = 25;
    bool Enabled = false;  ///< a flash has run

    /// True when the road may drop a box, prop or card: the manager exists and
    /// the runner is off the rainbow road.
    static bool CanDrop();

    void EnterRainbowRoad(int rainbowId);
    /// Nothing unless on the rainbow road.
    void ExitRainbowRoad();
    void EnterRewradRoad(int rewardRoadID);
    void ExitRewradRoad();
    /// A gold-level piece of scene `sceneID` drawn at even odds; mapID 0 when
    /// the scene has none listed.
    MapConfig GetGoldLevelMapConfig(int sceneID) const;

protected:
    void onCreated() override;
    void onDestroyed() override;

private:
    void resetShow();
    void leave();
    Routine ShowWhiteFlash();
    Routine DoInRewardRoad();
    Routine DoOutRewardRoad();
};
