// The level description ("ModelLevelShowPanel"): opened from a level button of
// the map, it shows the level's number, goal, best stars, the three star-reward
// rows, the possible drops and the next level-reward hint, and its start
// button is the gate into the level run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "meta/levels/model_level_records.h"

template <class T>
class Type;
class ModelLevelMessage;
class ModelLevelReward;
class RewardItemUI;
class Text;
class TweenPlayer;
class UILevelStar;
class UiImage;

class UI_ModelLevelShowPanel : public Component {
public:
    static void describe(Type<UI_ModelLevelShowPanel>& type);
    static constexpr const char* Name = "ModelLevelShowPanel";
    static inline Ref<UI_ModelLevelShowPanel> instance;

    Ref<UILevelStar> m_starts;
    Ref<Text> targetLabel;
    Ref<UiImage> m_imageGoal;
    std::string m_stringLevelFormat = "第{0}关";
    Ref<Text> m_tileLevel;
    std::vector<Ref<RewardItemUI>> m_listRewardItem0, m_listRewardItem1, m_listRewardItem2;
    std::string m_stringRewardFormat = "x{0}";
    float m_intervalX = 120;
    bool canClickEnterGameButton = false;
    std::vector<Ref<RewardItemUI>> m_listRewardItemDropProbality;
    Ref<SceneObject> m_guid;  ///< may be empty
    std::vector<Ref<SceneObject>> m_listObjectPlay;
    Ref<SceneObject> m_objectModelButton;  ///< may be empty
    Ref<Text> m_textTargetReward;          ///< may be empty
    std::string m_stringGet = "第{0}关奖励已领取";
    std::string m_stringGetNot = "第{0}关奖励可领取";
    std::string m_stringLevelGetNot = "通过第{0}关可领取奖励";

    ModelLevelShowMessage message;
    std::shared_ptr<ModelLevelMessage> levelInfo;
    int level = 0;
    ModelLevelReward* m_levelReward = nullptr;

    static void Show(int level);
    void init(int level);
    void initGuid();
    void Refresh();
    void RefreshTitle(int level);
    void RefreshGoal(int type);
    void RefreshStar();
    void RefreshReward();
    void RefreshDropProbality();
    void RefreshModelButton();
    void RefreshLevelReward();
    void OnEnablef();
    void OnDisablef();
    void SetUnLockButton(bool bl) { canClickEnterGameButton = bl; }
    void callback_startGame();
    void setGameDataToGame();

    void OnClickStartGame();
    void OnClose();
    void ShowUpgrade();
    void OnClickRondomPackage();
    void OnClickShowVIPButton();
    void OnClickModelButtonLog() {}

private:
    void onCreated() override;
    void onDestroyed() override;
    std::vector<TweenPlayer*> entranceTweens();

    std::vector<Ref<TweenPlayer>> _listTweenEnable;
    bool tweensCollected_ = false;
};
