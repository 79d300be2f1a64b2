/*
 * Steps through a list of models, turns an object away from the player and registers the fields of
 * some plain data components. ModelShow keeps its place in ID: the buttons move it and hand it to
 * Show, which switches the whole list. LookPlayer and MoveAlongRoad work on their own object's
 * transform.
 */
#include "run/skills/bodies/model_helpers.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"

void ModelShow::describe(Type<ModelShow>& type) {
    type.field("Models", &ModelShow::Models);
    type.field("ID", &ModelShow::ID);
    type.method("PreBtn", &ModelShow::PreBtn);
    type.method("NextBtn", &ModelShow::NextBtn);
    type.method("Show", &ModelShow::Show);
}
RIPPLE_TYPE(ModelShow);

void ModelShow::Show(int id) {
    if (id < 0 || id >= int(Models.size())) return;
    // One pass shows the chosen model and hides the rest; empty references are passed over.
    for (int i = 0; i < int(Models.size()); ++i)
        if (SceneObject* model = Models[size_t(i)].get()) model->setActive(i == id);
}

void ModelShow::PreBtn() {
    const int n = int(Models.size());
    if (n == 0) return;
    // Adding n keeps the remainder from going negative: with three models, ID 0 gives (0 - 1 + 3)
    // % 3 = 2, the last one.
    ID = (ID - 1 + n) % n;
    Show(ID);
}

void ModelShow::NextBtn() {
    const int n = int(Models.size());
    if (n == 0) return;
    ID = (ID + 1 + n) % n;
    Show(ID);
}

void LookPlayer::describe(Type<LookPlayer>&) {}
RIPPLE_TYPE(LookPlayer);

void LookPlayer::onUpdate() {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    const glm::vec3 away = math::normalize(object().position() - player->object().position());
    object().setRotation(math::lookRotation(away));
}

void ScenePoints::describe(Type<ScenePoints>& type) {
    type.field("SceneName", &ScenePoints::SceneName);
    type.field("Speed", &ScenePoints::Speed);
    type.field("Points", &ScenePoints::Points);
}
RIPPLE_TYPE(ScenePoints);

void MoveAlongRoad::describe(Type<MoveAlongRoad>& type) {
    type.field("GuidePoints", &MoveAlongRoad::GuidePoints);
    type.field("Active", &MoveAlongRoad::Active);
    type.field("MinSqrDis", &MoveAlongRoad::MinSqrDis);
}
RIPPLE_TYPE(MoveAlongRoad);

void MoveAlongRoad::onStart() { Self = object(); }

void MoveAlongRoad::Move(float speed) {
    normalDirection = object().forward();
    // The frame time makes the step independent of the frame rate: speed 10 over 0.02 s moves 0.2
    // units.
    object().setPosition(object().position() + normalDirection * speed * Time::delta());
}

void MenuSounds::describe(Type<MenuSounds>& type) { type.field("roles", &MenuSounds::roles); }
RIPPLE_TYPE(MenuSounds);

void FlyerProp::describe(Type<FlyerProp>& type) { type.field("flyerBonePos", &FlyerProp::flyerBonePos); }
RIPPLE_TYPE(FlyerProp);
