// The online-time reward panel ("Online_Reward_Panel"): the step's normal and
// doubled rewards, the count-down its manager shows, and the buttons to take
// either; the doubled reward is free the very first time, else it has a price.
#pragma once

#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "ui/tasks/level_drop_item_ui.h"

class Online_Reward_Mananger;
class Text;
class UiImage;

class Online_Reward_Panel : public Component {
public:
    static void describe(Type<Online_Reward_Panel>& type);
    static constexpr const char* Name = "Online_Reward_Panel";
    static inline Ref<Online_Reward_Panel> _instance;
    static Online_Reward_Panel* instance() { return _instance.get(); }

    std::vector<LevelDropItemUI> normalRewards, doubleRewards;
    Ref<Text> remainTime;
    Ref<SceneObject> not_get, yet_get;
    Ref<Text> m_labelTips;
    Ref<SceneObject> m_objectFirstTime, m_objectNotFirst;
    Ref<Text> m_labelDiomandNumber;
    Ref<UiImage> m_spriteCostKind;

    static void Show(Online_Reward_Mananger& manager, int depth);
    void RefreshRewards();
    void RefreshDoubleGet();
    void refreshFirstTime() { RefreshDoubleGet(); }
    void GetRewards(const std::vector<Item>& rewards);
    void OnClickNormalRewards();
    void OnClickDoubleRewards();
    void OnClickClose() { OnClose(); }
    void OnClose();
    void dealGetDoubleReward();
    void dealPayBuyResult(bool isOk, int param2, int param3);
    int c_costNumber() const;
    int c_costKind() const;
    bool m_isFirst() const;
    void setIsFirst(bool first) const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override { isUpdate = false; }
    void onUpdate() override;
    void fill(std::vector<LevelDropItemUI>& cells, const std::vector<Item>& items);
    void grantDouble();
    bool isUpdate = false;
    Ref<Online_Reward_Mananger> manager;
};
