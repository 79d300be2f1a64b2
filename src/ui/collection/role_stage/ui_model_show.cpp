/*
 * Drives a panel with a row of role figures, of which the second is the one that animations act
 * on. ShowModelInRoleAttr fills the places and stores that figure in m_roleModel. SetShowUpLvAni,
 * RefreshAnima and SetModelAppear then work through it and do nothing to a figure while it is
 * empty. SetModelAppear also hands over from the room's role model, hiding it before the walk-in
 * and the rooms after it.
 */
#include "ui/collection/role_stage/ui_model_show.h"

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/canvas_group.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/collection/role_stage/ui_role_animator.h"
#include "ui/collection/role_stage/ui_role_model.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/home/build_scene_model_manager.h"

namespace {
const glm::vec3 kAppearFrom{0, -373, -100};  ///< where the walk-in starts, below the stage
// Share of the final size at which the walk-in starts, so a figure of size 100 begins at 80.
constexpr float kAppearScale = 0.8f;
constexpr float kAppearDelay = 0.1f;  ///< seconds
constexpr float kGrowTime = 0.2f;
constexpr float kFoldTime = 0.2f;
}  // namespace

void UIModelShow::RoleShowUI::describe(Type<RoleShowUI>& type) {
    type.field("roleShowTF", &RoleShowUI::roleShowTF);
    type.field("roleModel", &RoleShowUI::roleModel);
}

void UIModelShow::describe(Type<UIModelShow>& type) {
    type.field("roleAttrContent", &UIModelShow::roleAttrContent);
    type.field("roleAttrContentRect", &UIModelShow::roleAttrContentRect);
    type.field("allContentScale", &UIModelShow::allContentScale);
    type.field("hideContentScale", &UIModelShow::hideContentScale);
    type.field("canvasGroup", &UIModelShow::canvasGroup);
    type.field("roleModelAppearMoveTime", &UIModelShow::roleModelAppearMoveTime);
    type.field("backAppearDelayTime", &UIModelShow::backAppearDelayTime);
    type.field("backAppearTime", &UIModelShow::backAppearTime);
    type.field("roleShowList", &UIModelShow::roleShowList);
}
RIPPLE_TYPE(UIModelShow);

void UIModelShow::onCreated() {
    s_instance = this;
    for (RoleShowUI& place : roleShowList)
        if (const SceneObject* at = place.roleShowTF.get()) {
            place.showLocalPos = at->localPosition();
            place.showLocalScale = at->localScale();
        }
}

void UIModelShow::onDestroyed() {
    // Cleared only by the instance that holds the pointer, so destroying an older panel does not
    // unset a newer one.
    if (s_instance == this) s_instance = nullptr;
}

void UIModelShow::Show() { pooled_panels::show(std::string(c_name), kDepth); }

void UIModelShow::Hide() { pooled_panels::hide(std::string(c_name), false); }

// Pairs places with ids until the shorter list ends; places beyond that keep their former figure
// and id.
void UIModelShow::ShowModelInRoleAttr(const std::vector<int>& itemIdList) {
    selectRoleIndex = 1;
    for (size_t i = 0; i < roleShowList.size() && i < itemIdList.size(); ++i) {
        RoleShowUI& place = roleShowList[i];
        if (UIRoleModel* figure = place.roleModel.get()) figure->RefreshModel(itemIdList[i]);
        place.itemId = itemIdList[i];
    }
    if (roleShowList.size() > 1) m_roleModel = roleShowList[1].roleModel;
}

void UIModelShow::SetShowRoleChange(bool showLeft, const std::vector<int>& itemIdList) {
    // Only the left side shows models, so a call for the other side changes nothing.
    if (showLeft) ShowModelInRoleAttr(itemIdList);
}

void UIModelShow::SetModelMove(bool beInit, bool beHide) {
    SceneObject* area = roleAttrContentRect.get();
    if (!area) return;
    const glm::vec3 target = beHide ? hideContentScale : allContentScale;
    if (beInit) {
        area->setLocalScale(target);
        return;
    }
    // A fold still under way is ended first, or two tweens would pull the same scale towards
    // different targets.
    tween::kill(*area);
    tween::scale(Ref<SceneObject>(area), target, kFoldTime);
}

void UIModelShow::SetShowUpLvAni() {
    if (UIRoleModel* figure = m_roleModel.get()) figure->SetShowUpLVAni(true);
}

void UIModelShow::RefreshAnima(AniState state, int type) {
    if (UIRoleModel* figure = m_roleModel.get()) figure->RefreshAnima(state, type);
}

void UIModelShow::SetModelAppear() {
    // Done before the figure is checked, so the room's role model is hidden even when there is
    // nothing to walk in.
    if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get()) rooms->HideRoleModel();
    UIRoleModel* stand = m_roleModel.get();
    SceneObject* figure = stand ? stand->m_model.get() : nullptr;
    if (!figure) return;
    const UIRoleModel::PosInfo& place = stand->GetPosInfo(stand->m_itemId);
    Ref<SceneObject> moving = figure;
    figure->setLocalScale(glm::vec3(place.size * kAppearScale));
    // The start pose is set at once, because both tweens wait for kAppearDelay and the figure
    // would otherwise show at its final place until then.
    figure->setLocalPosition(kAppearFrom);
    Ref<UIRoleModel> self = stand;
    tween::moveLocal(moving, place.localPosV3, roleModelAppearMoveTime)
        .delay(kAppearDelay)
        .onComplete([self] {
            // Looked up when the move ends, not captured, since the rooms may be gone by then; the
            // Ref to the stand is checked for the same reason.
            if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get()) rooms->Hide();
            if (UIRoleModel* model = self.get()) model->RefreshAnima(AniState::ChangeSpecialIdle, 0);
        });
    tween::scale(moving, glm::vec3(place.size), kGrowTime).delay(kAppearDelay);
    if (CanvasGroup* back = canvasGroup.get()) {
        // Made transparent right away, so the background stays hidden during its delay and then
        // fades in.
        back->alpha = 0;
        tween::fade(Ref<SceneObject>(&back->object()), 1, backAppearTime).delay(backAppearDelayTime);
    }
}
