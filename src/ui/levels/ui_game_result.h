// The level result ("UIGameResult"): the end of every level run but the hub's.
// It shows the title, the stars earned and the rows of star rewards, counts
// the run's coins and their bonus up (and adds them to the wallet, once an
// opening, won or lost), rolls the level's drops on a win, opens the treasure
// and may offer a gift package; its buttons go back to the menu or into the
// upgrade popups.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "meta/levels/model_level_records.h"

template <class T>
class Type;
class ButtonPayConfig;
class RewardItemUI;
class Text;
class TweenPlayer;

class UIGameResult : public Component {
public:
    static void describe(Type<UIGameResult>& type);
    static constexpr const char* c_name = "UIGameResult";
    static inline Ref<UIGameResult> instance;

    /// The coins an opening adds: escrowed coins back at face value, the rest with its bonus.
    struct CoinPayout {
        int total = 0;  ///< added to the wallet
        int bonus = 0;  ///< the part of `total` that the bonus added
    };
    /// `collected` is the run's coins, `escrowed` those of them the run took from the wallet at its
    /// start, `withBonus` a count of coins with the player's coin bonus.
    static CoinPayout payout(int collected, int escrowed, const std::function<int(int)>& withBonus);
    /// The three star-reward rows of a result, each count with the reward bonus; a level of fewer
    /// stars leaves the other rows empty.
    static void fillStarRows(const std::array<std::vector<Ref<RewardItemUI>>*, 3>& rows,
                             const GameOverMessage& message, float intervalX, const std::string& format);

    bool m_isSuccess = false;
    Ref<TweenPlayer> m_TitleSuccess, m_TitleFail;
    GameOverMessage m_message;
    std::vector<Ref<RewardItemUI>> m_listRewardItem0, m_listRewardItem1, m_listRewardItem2;
    std::string m_stringRewardFormat = "x{0}";
    float m_intervalX = 120;
    std::vector<Ref<TweenPlayer>> m_listAniamtorStar;  ///< the three stars' pop
    std::vector<Ref<SceneObject>> m_listObjectReceived;
    int m_receivedIndex = 0;
    Ref<Text> m_textCoins, m_textCoinsAdd;
    Ref<Text> m_textRank;  ///< a race's place ("第2名"), hidden after other levels; may be empty
    int m_type = 0;        ///< the game mode of the run (GameModel)
    Ref<ButtonPayConfig> m_buttonMenu, m_buttonUpgrade;
    glm::vec3 m_vec3MenuStart{0}, m_vec3MenuOne{0};
    std::string m_stringUpgrade = "升级";
    std::vector<Item> m_listDropItem;
    glm::vec3 m_vec3Success{0}, m_vec3Fail{0};
    Ref<Text> m_textButtonUpgradeUnlock;  ///< may be empty
    std::vector<std::string> m_listStringUpgradeUnlock;
    std::vector<Ref<SceneObject>> m_listObjectSuccess, m_listObjectFail;
    Ref<SceneObject> m_model;  ///< the treasure, with its model stage; may be empty
    std::vector<Ref<RewardItemUI>> m_listDropItemUI;
    std::vector<Ref<SceneObject>> m_listObjectModelOpen;
    Ref<SceneObject> m_objectPackage, m_objectLight;  ///< may be empty
    int m_IUnlockUpgrade = 0;
    CoinPayout m_coins;  ///< what this opening paid

    static void Show(const GameOverMessage& message, bool isSuccess);
    static void Show1(const GameOverMessage& message, bool isSuccess);
    void OnEnablef();
    void init(const GameOverMessage& message, bool isSuccess);
    void Refresh();
    int getType() const { return m_type; }

    void OnClose();
    void OnClickMap();
    void OnClickUpgrade();
    void OnClickUnlockUpgrade();
    void OnClickGiftLog() {}

private:
    void onCreated() override;
    void onDestroyed() override;
    void payCoins();
    void receiveDrop();
    void initModelOpen();
    void RefreshReward();
    void RefreshAnimator();
    Routine RefreshAnimator1();
    void RefreshButton();
    void RefreshButtonUpgrade();
    void RefreshSuccessFail();
    void RefreshRank();
    void RefreshModel();
    void RefreshDropItemUI();
    void RefreshPackage();
};
