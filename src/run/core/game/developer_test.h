// Components a developer places in a run scene to try things out: a distance
// label with switches for the player's role, pet and rider and for rivals; a
// curve that can be watched while editing; and an empty player test. Nothing
// in the game creates or calls them, and they act only with `--developer`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

class SceneObject;
struct DeveloperTextStyle;
template <class T>
class Type;

class Test : public Component {
public:
    static void describe(Type<Test>& type);
    std::shared_ptr<DeveloperTextStyle> skin;  ///< look of the distance label; none draws nothing
    int petId = 1;                             ///< 1-based
    int playerId = 1;                          ///< 1-based
    bool driverStatus = false;
    bool curDriverStatus = false;  ///< kept with `driverStatus`; not read
    bool isJoinNpc = false;
    Ref<SceneObject> npcInfo;  ///< holder of the rivals' settings

    /// "米数:" and the run distance, half a screen down.
    std::string Label() const;
    /// Pushes the label to the developer text layer.
    void InterfaceStep();
    void playerChange();
    void petChange();
    void driverChange();

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    Routine takeCurrent();
};

/// A sine ease-in, linear middle, sine ease-out curve, normalised to end at 1.
class SorvikGameTestHelp : public Component {
public:
    static void describe(Type<SorvikGameTestHelp>& type);
    float mt = 0, mx = 0, my = 0, me = 0;
    static float Ease(float t, float k1, float k2);
    void ShowTemp() { me = Ease(mt, mx, my); }

protected:
    void onUpdate() override;
};

class SorvikPlayerTest : public Component {
public:
    static void describe(Type<SorvikPlayerTest>& type);
};
