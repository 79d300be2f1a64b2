/*
 * Turns and bobs an entrance every frame and hands over to the rainbow road on contact. The start
 * hook records a base height and a start time, and each update computes the height afresh from
 * those two and a curve, so the bob never drifts. The anchor component moves an entrance and
 * rewrites the same base height.
 */
#include "run/track/volumes/rainbow_entrance.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/rainbow_manger.h"

void Getrainbow_Scene_Spc::describe(Type<Getrainbow_Scene_Spc>& type) {
    type.field("rainbowID", &Getrainbow_Scene_Spc::rainbowID);
    type.field("Enabled", &Getrainbow_Scene_Spc::Enabled);
    type.field("WaterClip", &Getrainbow_Scene_Spc::WaterClip);
    type.field("pingpongSpeed", &Getrainbow_Scene_Spc::pingpongSpeed);
    type.field("pingpongheight", &Getrainbow_Scene_Spc::pingpongheight);
    type.field("heigth", &Getrainbow_Scene_Spc::heigth);
}
RIPPLE_TYPE(Getrainbow_Scene_Spc);

void GetrainbowPoint::describe(Type<GetrainbowPoint>& type) {
    type.field("Rainbow", &GetrainbowPoint::Rainbow);
    type.field("Point", &GetrainbowPoint::Point);
    type.field("SceneID", &GetrainbowPoint::SceneID);
    type.method("newPos", &GetrainbowPoint::newPos);
}
RIPPLE_TYPE(GetrainbowPoint);

void Getrainbow_Scene_Spc::onStart() {
    NowH = object().position().y;
    startTime_ = Time::now();
}

void Getrainbow_Scene_Spc::onUpdate() {
    if (!Enabled) return;
    SceneObject& self = object();
    // The new turn is multiplied on the left, which keeps it about the world's up axis even if the
    // entrance is tilted.
    self.setRotation(glm::angleAxis(glm::radians(kTurnSpeed * Time::delta()), glm::vec3(0, 1, 0)) *
                     self.rotation());
    // With the default speed 0.1 and height 0.1, five seconds after the start the curve is read at
    // 0.5; a value of 1 there lifts the entrance by 0.1.
    TempH = WaterClip.evaluate(float(Time::now() - startTime_) * pingpongSpeed) * pingpongheight + heigth;
    glm::vec3 at = self.position();
    at.y = NowH + TempH;
    self.setPosition(at);
}

void Getrainbow_Scene_Spc::onTriggerEnter(Collider&) {
    // Deactivated first, so that a second contact cannot start the road again.
    object().setActive(false);
    if (RainbowManger* rainbow = RainbowManger::instance.get()) rainbow->EnterRainbowRoad(rainbowID);
}

void GetrainbowPoint::onCreated() {
    if (SceneObject* rainbow = Rainbow.get())
        getrainbow_Scene_Spc = rainbow->getComponent<Getrainbow_Scene_Spc>();
}

void GetrainbowPoint::newPos() {
    SceneObject* rainbow = Rainbow.get();
    SceneObject* point = Point.get();
    if (!rainbow || !point) return;
    rainbow->setPosition(point->position());
    // An enabled entrance rewrites its y from NowH on each update, so without this line it would
    // return to its old height.
    if (Getrainbow_Scene_Spc* entrance = getrainbow_Scene_Spc.get()) entrance->NowH = point->position().y;
}
