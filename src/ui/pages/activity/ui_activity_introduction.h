// The introduction of one activity: its name and description, the boss
// rewards (shooting) or today's free starts (fishing, five a day, then paid in
// diamonds or free for VIP players), and the start button, which closes the
// screen and runs the launch the activity page gave it. For fishing it also
// hosts the upgrade offer block.
//
// Settings: the day counter "UIActivity_introduction_freeCount" (free fishing
// starts used today).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/pay_config_item.h"
#include "ui/pages/activity/ui_activity.h"

class ButtonPayConfig;
class Button;
class IPayData;
class RewardItemUI;
class Text;
class TweenPop;
class UiImage;
class UIPushHelper;

class UIActivityIntroduction : public Component {
public:
    static void describe(Type<UIActivityIntroduction>& type);
    static constexpr const char* c_name = "UIActivityIntroduction";
    static constexpr const char* kFreeCountKey = "UIActivity_introduction_freeCount";
    static constexpr int kFishPayPoint = 100;
    static constexpr int kShootNeedsLevels = 3;  ///< item 1150: levels passed
    static constexpr const char* kShootLockedTip = "通过关卡第三关后开启!";
    static constexpr int kRewardRows = 4;
    static inline Ref<UIActivityIntroduction> instance;

    TypeActivity m_type = TypeActivity::Fish;
    CallBack_Void m_callback;                            ///< Launches the activity; may be empty.
    Ref<TweenPop> m_tweenPop;                            ///< May be empty.
    std::vector<Ref<SceneObject>> m_listObjectActivity;  ///< one description per activity
    Ref<UIPushHelper> m_objectHelper;                    ///< May be empty.
    Ref<Text> m_textName;
    std::string m_stringFish = "捕鱼达人", m_stringShoot = "射击挑战", m_stringRun = "竞速跑酷";
    Ref<Text> m_textFishCount;
    std::string m_stringFishFormat = "今日免费次数:{0}/{1}";
    Ref<ButtonPayConfig> m_buttonFish;
    /// One row of cells per boss reward row; each row's first cell is the template of the others.
    std::vector<Ref<RewardItemUI>> m_listRewardItem0, m_listRewardItem1, m_listRewardItem2, m_listRewardItem3;
    float m_FOffset = 120;
    Ref<SceneObject> m_objectFishGame;
    glm::vec3 m_vec3One{0}, m_vec3Two{0};
    Ref<SceneObject> m_objectFishVIP;
    Ref<UiImage> m_imageBackground;
    Ref<UiImage> m_imageBackgroundRank;  ///< May be empty.
    Ref<Button> m_buttonRank;            ///< May be empty.
    std::vector<Ref<SceneObject>> m_listObjectActivityDefault;
    /// The pay record of a paid fishing start (pay point 100); none without that row.
    std::optional<PayConfigItem> m_fishPayConfig;

    static void Show(TypeActivity type, CallBack_Void callback);
    void init(TypeActivity type, CallBack_Void callback);
    void Refresh();
    void OnEnablef();
    void OnDisablef();
    void OnClose();
    void OnClickStartGame();
    void OnClickStartGameVIPFish();
    void OnClickBossLog() {}
    static int getFishPayConfig() { return kFishPayPoint; }
    /// An item to offer for the activity: one not yet owned of its kind, else one to upgrade, else the
    /// current role.
    std::shared_ptr<IPayData> callback_showItem() const;

    static int m_IFishCountMax();
    static int m_IFishCount();
    static void setFishCount(int used);

private:
    void onCreated() override;
    void onDestroyed() override;
    void RefreshName();
    void RefreshIntroduction();
    void RefreshBossRewards();
    void RefreshFishCount();
    void RefreshButton();
    void RefreshBackGround();
    /// Takes the price of a paid start; false when it cannot be paid.
    bool payFishStart();
    void finish();
    std::vector<Ref<RewardItemUI>>& rewardRow(int row);
};
