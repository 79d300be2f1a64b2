// Small self-contained behaviours that scene objects and templates carry.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

/// Sets a test role at start-up.
class DebugData : public Component {
public:
    static void describe(Type<DebugData>& type);
    int roleID = 0;  ///< role index; the role id is this + 100
    bool beTestRole = false;

private:
    void onStart() override;
};

/// Destroys its object 1.5 game seconds after it starts.
class EffectScript : public Component {
public:
    static void describe(Type<EffectScript>& type);
    static constexpr float kLifetime = 1.5f;  ///< seconds

private:
    void onStart() override;
};

/// Sets the number of passed levels whenever enabled.
class OpenAllLevel : public Component {
public:
    static void describe(Type<OpenAllLevel>& type);
    void OpenLevel();
    int m_levelData = 0;

private:
    void onEnabled() override { OpenLevel(); }
};

/// Sounds of a character model; nothing plays them yet.
class ModelSoundControl : public Component {
public:
    static void describe(Type<ModelSoundControl>& type);
    AssetPath selectSnd, upgradeSnd, maxLevelSnd, jumpSnd, hurtSnd, flySnd, resurrectSnd;
};

/// The animator controllers of a character model, handed to its parent.
class PlayerModelInfo : public Component {
public:
    static void describe(Type<PlayerModelInfo>& type);
    /// Sends "setNormalAniControl" and "setRideAniControl" to the parent object.
    void Init();
    AssetPath normalControl;
    AssetPath rideControl;
    Ref<ModelSoundControl> soundControl;
};

/// Shows the objects of the Android list and hides those of the iOS list.
class ShowByAndroidOrIOS : public Component {
public:
    static void describe(Type<ShowByAndroidOrIOS>& type);
    std::vector<Ref<SceneObject>> _androidList;
    std::vector<Ref<SceneObject>> _iosList;

private:
    void onCreated() override;
};

/// Spins by Euler angles that grow with the game time.
class SimpleRotation : public Component {
public:
    static void describe(Type<SimpleRotation>& type);
    float velocity = 0;
    glm::vec3 rotationVector{0};  ///< Euler degrees per second at velocity 1
    bool mantainOriginalRotation = false;

private:
    void onStart() override;
    void onUpdate() override;
    glm::quat originalRotation{1, 0, 0, 0};
};

/// Deactivates (does not destroy) its object `t` seconds after each enabling,
/// so a pooled object can be used again.
class autoDestroy : public Component {
public:
    static void describe(Type<autoDestroy>& type);
    float t = 0;               ///< seconds
    bool unTimescale = false;  ///< count real time, not game time
    float realBeginTime = 0;   ///< real seconds at the last enabling

private:
    void onEnabled() override;
    void onUpdate() override;
    Routine hideLater(float delay);
};

/// A test button: hidden unless the boot object keeps test buttons.
class TestController : public Component {
public:
    static void describe(Type<TestController>& type);

private:
    void onEnabled() override;
};

/// Loads the menu scene at once.
class TestLoad : public Component {
public:
    static void describe(Type<TestLoad>& type);
    static constexpr int kMenuScene = 1;

private:
    void onStart() override;
};
