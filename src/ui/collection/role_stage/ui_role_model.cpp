/*
 * Holds at most one pooled figure: `RefreshModel` swaps it and sets its layer, parent and
 * placement, and `DestroyModel` hands it back under the item id it was shown for. `roleAni` is
 * looked up in `RefreshAnima`, so after `RefreshModel` that call has to come before the level-up,
 * hammer and build-callback requests can reach the new figure.
 */
#include "ui/collection/role_stage/ui_role_model.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/role_stage/ui_model_creator.h"

namespace {
constexpr int kUILayer = 5;  ///< the interface's layer, which the scenes' cameras leave out
}  // namespace

void UIRoleModel::PosInfo::describe(Type<PosInfo>& type) {
    type.field("roleId", &PosInfo::roleId);
    type.field("localPosV3", &PosInfo::localPosV3);
    type.field("size", &PosInfo::size);
    type.field("localAngle", &PosInfo::localAngle);
}

void UIRoleModel::describe(Type<UIRoleModel>& type) {
    type.field("m_modelParent", &UIRoleModel::m_modelParent);
    type.field("defaultPosInfo", &UIRoleModel::defaultPosInfo);
    type.field("specialPosInfoList", &UIRoleModel::specialPosInfoList);
}
RIPPLE_TYPE(UIRoleModel);

void UIRoleModel::RefreshModel(int itemId) {
    if (m_model && itemId == m_itemId) return;
    // Runs before the new id is stored, since the old figure goes back to the pool under
    // `m_itemId`. If the role or its figure can't be found, the place stays empty with id 0, and a
    // later request for the same id tries again.
    DestroyModel();
    std::shared_ptr<RoleAttr> role = RoleManager::instance().getRoleAttr(itemId);
    UIModelCreator* pool = role ? UIModelCreator::Instance() : nullptr;
    SceneObject* figure = pool ? pool->GetModel(role->rowItemId()) : nullptr;
    if (!figure) return;
    m_itemId = itemId;
    const PosInfo& place = GetPosInfo(itemId);
    m_model = figure;
    GameUtil::SetSceneObjectLayer(*figure, kUILayer);
    figure->setParent(m_modelParent ? m_modelParent.get() : &object(), false);
    // The placement is relative to the parent, so it is set after the parent.
    figure->setLocalPosition(place.localPosV3);
    figure->setLocalEulerAngles(place.localAngle);
    figure->setLocalScale(glm::vec3(place.size));
}

void UIRoleModel::DestroyModel() {
    if (SceneObject* figure = m_model.get())
        if (UIModelCreator* pool = UIModelCreator::Instance()) pool->ResetModel(m_itemId, figure);
    m_model = nullptr;
    m_itemId = 0;
}

void UIRoleModel::RefreshAnima(AniState aniState, int type) {
    SceneObject* figure = m_model.get();
    if (!figure) return;
    roleAni = figure->getComponentInChildren<UIRoleAnimator>(Inactive::Include);
    if (UIRoleAnimator* animator = roleAni.get()) animator->RefreshAnima(aniState, type);
}

// The first matching entry wins. The reference points into this component, so don't keep it past a
// change to the list.
const UIRoleModel::PosInfo& UIRoleModel::GetPosInfo(int roleID) const {
    for (const PosInfo& place : specialPosInfoList)
        if (place.roleId == roleID) return place;
    return defaultPosInfo;
}

void UIRoleModel::SetShowUpLVAni(bool show) {
    if (UIRoleAnimator* animator = roleAni.get()) animator->SetShowUpLVAni(show);
}

void UIRoleModel::SetShowChuiZi(bool show) {
    if (UIRoleAnimator* animator = roleAni.get()) animator->SetShowChuiZi(show);
}

void UIRoleModel::SetBuildAnimaCallBack(CallBack_Void_I callBack) {
    if (UIRoleAnimator* animator = roleAni.get()) animator->SetBuildAnimaCallBack(std::move(callBack));
}
