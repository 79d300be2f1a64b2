/*
 * Switches one of a fixed set of effect objects on for a scene id and the others off, for the
 * runner and for the camera. Each component copies its object references into a list when created;
 * ShowEffect first turns that whole list off through hideAll, then turns on the object its id
 * picks. The two components follow the same path and share no state.
 */
#include "run/core/graphics/run_effects.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

namespace {

void hideAll(const std::vector<Ref<SceneObject>>& effects) {
    for (const Ref<SceneObject>& effect : effects)
        if (SceneObject* e = effect.get()) e->setActive(false);
}

void show(const Ref<SceneObject>& effect) {
    if (SceneObject* e = effect.get()) e->setActive(true);
}

}  // namespace

void RunEffects::describe(Type<RunEffects>& type) {
    type.field("putong", &RunEffects::putong);
    type.field("xuedi", &RunEffects::xuedi);
    type.field("shadi", &RunEffects::shadi);
    type.field("dianliu", &RunEffects::dianliu);
    type.field("qipao", &RunEffects::qipao);
}
RIPPLE_TYPE(RunEffects);

// The fields must be set before this runs: the list copies the references, and HideAllEffects
// reaches only what is in the list.
void RunEffects::onCreated() { effects = {putong, xuedi, shadi, dianliu, qipao}; }

void RunEffects::HideAllEffects() { hideAll(effects); }

void RunEffects::ShowEffect(int sceneId) {
    // Hiding comes first, so an id without a case ends with nothing showing.
    HideAllEffects();
    switch (sceneId) {
        case 1:
            show(putong);
            break;
        case 2:
        case 3:
        case 4:
            show(shadi);
            break;
        case 5:
            show(xuedi);
            break;
        case 6:
            show(dianliu);
            break;
        case 7:
            show(qipao);
            break;
        default:
            break;
    }
}

void CameraEnvironmentEffects::describe(Type<CameraEnvironmentEffects>& type) {
    type.field("xuehua", &CameraEnvironmentEffects::xuehua);
    type.field("shuipao", &CameraEnvironmentEffects::shuipao);
    type.field("fengsha", &CameraEnvironmentEffects::fengsha);
}
RIPPLE_TYPE(CameraEnvironmentEffects);

void CameraEnvironmentEffects::onCreated() { effects = {xuehua, shuipao, fengsha}; }

void CameraEnvironmentEffects::HideAllEffects() { hideAll(effects); }

void CameraEnvironmentEffects::ShowEffect(int sceneId) {
    HideAllEffects();
    if (sceneId == 3 || sceneId == 4) show(fengsha);
    if (sceneId == 5) show(xuehua);
    if (sceneId == 6 || sceneId == 7) show(shuipao);
}
