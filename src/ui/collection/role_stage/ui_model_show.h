// The model stage behind the menu's role pages: three role figures side by
// side (the previous, the shown and the next role), a detail area that grows
// while the detail card is folded, and the walk-in of the role from the home
// room into the stage. The panel "UIModelShow"; `instance` is its component.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class CanvasGroup;
class UIRoleModel;
enum class AniState : int;

class UIModelShow : public Component {
public:
    static void describe(Type<UIModelShow>& type);
    static constexpr std::string_view c_name = "UIModelShow";
    static constexpr int kDepth = 300;
    static inline Ref<UIModelShow> s_instance;

    /// One figure place.
    struct RoleShowUI {
        static void describe(Type<RoleShowUI>& type);
        Ref<SceneObject> roleShowTF;
        Ref<UIRoleModel> roleModel;
        glm::vec3 showLocalPos{0};
        glm::vec3 showLocalScale{1};
        int itemId = 0;
    };

    Ref<SceneObject> roleAttrContent;      ///< not read
    Ref<SceneObject> roleAttrContentRect;  ///< the detail area that is scaled
    glm::vec3 allContentScale{1};
    glm::vec3 hideContentScale{1};
    Ref<CanvasGroup> canvasGroup;          ///< the backdrop; may be empty
    float roleModelAppearMoveTime = 0.5f;  ///< seconds
    float backAppearDelayTime = 0.1f;
    float backAppearTime = 0.3f;
    std::vector<RoleShowUI> roleShowList;  ///< left to right
    Ref<UIRoleModel> m_roleModel;          ///< the middle figure
    int selectRoleIndex = 0;

    static UIModelShow* instance() { return s_instance.get(); }
    static void Show();
    static void Hide();

    /// Shows role `itemIdList[i]` in place i; the list has an entry per place.
    void ShowModelInRoleAttr(const std::vector<int>& itemIdList);
    void SetShowRoleChange(bool showLeft, const std::vector<int>& itemIdList);
    /// The detail area's scale: folded (`beHide`) or not; at once with `beInit`.
    void SetModelMove(bool beInit, bool beHide);
    void SetShowUpLvAni();
    void RefreshAnima(AniState state, int type);
    /// The role walks in from the home room.
    void SetModelAppear();

private:
    void onCreated() override;
    void onDestroyed() override;
};
