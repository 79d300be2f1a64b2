// Melon cutting, a special game on the road: when the runner comes near, the
// station throws a melon that flies at the runner while time slows down; each
// pass of the held finger over it is a cut that drops coins. It ends after one
// cut too many, when the melon reaches the runner, or after ten seconds of
// cutting; time then runs normally, the coins fly to the runner and the runner
// takes control again.
#pragma once

#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class AudioClip;
class CuterItem;
class ScreenLineRender;

/// The tuning of a melon station.
struct CuterProperty {
    static void describe(Type<CuterProperty>& type);
    float throwDistance = 70;      ///< the station throws when the runner is closer
    float throwHeight = 17;        ///< degrees, the most the flight tilts up
    float slowStartDistance = 22;  ///< melon to runner: time slows below this
    float slowEndDistance = 10;    ///< and runs normally again below this
    int cutCount = 10;             ///< cuts that drop coins; the one after ends the game
    int dropCoinPerCut = 5;
    AssetPath cutSound;  ///< may be empty
};

class CutMelonControl : public Component {
public:
    static void describe(Type<CutMelonControl>& type);

    Ref<SceneObject> player;
    bool IsCanThrow = false;
    TemplateRef CuterTemplate;
    TemplateRef linerPrefab;
    CuterProperty cuterProperty;
    Ref<CuterItem> curWeapon;
    Ref<ScreenLineRender> liner;

    void throwWeapon();
    /// Ends the game: time back to normal, no further throw, the melon cleaned up.
    void destroyObjs();
    void onMelonDied() { destroyObjs(); }
    void onHitPlayer() { destroyObjs(); }
    void startDrawLine();
    void stopDrawLine();

private:
    void onEnabled() override { IsCanThrow = true; }
    void onDisabled() override { IsCanThrow = false; }
    void onStart() override;
    void onUpdate() override;
};
