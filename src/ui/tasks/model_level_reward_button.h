// The claim button of a level reward on a gift page: the reward's items in a
// row of cells, a caption saying whether it was taken, and grey unless the
// page was opened for the reward's own level and it is still to take.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class RewardItemUI;
class TweenPlayer;
class ModelLevelReward;
struct EventSender;
class GameEvent;
struct ItemCountChangeEvent;

class ModelLevelRewardButton : public Component {
public:
    static void describe(Type<ModelLevelRewardButton>& type);

    Ref<SceneObject> m_objectButton;  ///< its graphics are tinted
    Ref<Text> m_textButton;
    std::string m_stringGet = "已领取";
    std::string m_stringGetNot = "领取";
    std::vector<Ref<RewardItemUI>> m_listReward;  ///< the first cell is copied as needed
    float m_FOffset = 160;                        ///< units between cells
    Ref<TweenPlayer> m_tweenAnimation;            ///< may be empty

    /// Shows `reward` on a page opened for `level`; `reward` is the level-reward
    /// manager's and outlives the page.
    void init(ModelLevelReward* reward, int level);
    void Refresh();
    void RefreshReward();
    void RefreshButton();
    void RefreshRewardGrey();
    void OnClickGet();
    /// The reward can be claimed on this page.
    bool m_isGet() const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void OnItemCountChangeEvent(const EventSender& sender, const ItemCountChangeEvent& evt);
    static void tip(const std::string& text);

    ModelLevelReward* m_reward = nullptr;
    int m_level = 0;
    glm::vec3 m_vec3Reward{0};
};
