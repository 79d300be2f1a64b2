/*
 * Registers the test settings as fields and takes the price of a volley out of the component's own
 * gold.
 */
#include "run/modes/fish/gun/shot_ui_test.h"

#include "engine/data/type.h"

void ShotUITest::describe(Type<ShotUITest>& type) {
    type.field("speed", &ShotUITest::speed);
    type.field("count", &ShotUITest::count);
    type.field("type", &ShotUITest::type);
    type.field("gapTime", &ShotUITest::gapTime);
    type.field("gold", &ShotUITest::gold);
    type.field("goldSigle", &ShotUITest::goldSigle);
}
RIPPLE_TYPE(ShotUITest);

void ShotUITest::onDestroyed() {
    if (instance == this) instance.reset();
}

bool ShotUITest::game_isEnableShoot() {
    // A refusal leaves gold unchanged; with 2000 and 100, twenty calls succeed and the
    // twenty-first fails.
    if (gold < goldSigle) return false;
    gold -= goldSigle;
    return true;
}
