// One place where a role figure stands in a screen: it takes a pooled figure,
// places it by the role's own placement or the default one, and passes
// animation requests to the figure's role animator.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "ui/collection/role_stage/ui_role_animator.h"

template <class T>
class Type;

class UIRoleModel : public Component {
public:
    static void describe(Type<UIRoleModel>& type);

    /// Where a role stands: local position, uniform scale, local Euler angles.
    struct PosInfo {
        static void describe(Type<PosInfo>& type);
        int roleId = 0;  ///< the role item id it applies to
        glm::vec3 localPosV3{0};
        float size = 1;
        glm::vec3 localAngle{0};
    };

    Ref<SceneObject> m_modelParent;  ///< empty: this object
    PosInfo defaultPosInfo;
    std::vector<PosInfo> specialPosInfoList;
    Ref<UIRoleAnimator> roleAni;
    Ref<SceneObject> m_model;  ///< the figure held; taken from the pool, given back to it
    int m_itemId = 0;

    /// Shows the role with that item id; the role already held stays.
    void RefreshModel(int itemId);
    void DestroyModel();
    void RefreshAnima(AniState aniState, int type);
    const PosInfo& GetPosInfo(int roleID) const;
    void SetShowUpLVAni(bool show);
    void SetShowChuiZi(bool show);
    /// Through the figure's animator: the build clip's steps go to `callBack`.
    void SetBuildAnimaCallBack(CallBack_Void_I callBack);
};
