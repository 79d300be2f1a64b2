// The companion upgrade popup ("UICompanionUpgrade"): a companion's or a
// pet's model, skill, stars now and next, its next level's bonuses and the
// buttons to unlock, upgrade and quick-upgrade it. The game never opens it:
// `Show` answers false at once, so the death sequence, the weapon switch and
// the in-run companion buttons carry on through their callbacks. Its refresh
// and buttons serve a popup opened and set up with `init`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "meta/collection/collectible_contracts.h"

template <class T>
class Type;
class Text;
class UiImage;
class ButtonPayConfig;
class UILevelStar;
class UIModelHelper;
class GameEvent;
struct EventSender;
struct ItemUpgradeEvent;

class UICompanionUpgrade : public Component {
public:
    static void describe(Type<UICompanionUpgrade>& type);
    static constexpr const char* c_name = "UICompanionUpgrade";
    static inline Ref<UICompanionUpgrade> instance;

    PayDataPtr payData;  ///< a companion row or a pet
    Ref<UIModelHelper> m_model;
    Ref<UILevelStar> m_bloodCurrecent, m_bloodNext;
    std::vector<Ref<Text>> m_listPropertyUpgrade;  ///< 4 … 7: the next level's two bonuses, name and value
    Ref<UiImage> m_imageSkill;
    Ref<Text> m_textSkill;
    Ref<UiImage> m_imageSkillItem;
    Ref<ButtonPayConfig> m_buttonUnlock, m_buttonUpgrade, m_buttonQuickUpgrade;
    std::string m_stringUnlock = "解锁", m_stringeUnlockSpecial = "特惠解锁",
                m_stringUnlockSpecialUnlock = "立即购买", m_stringUnlockMax = "已满级",
                m_stringUpgrade = "升级", m_stringQuickUpgrade = "一键升级";
    std::vector<Ref<SceneObject>> m_listUpgrade, m_listUpgradeMax;
    CallBack_Void_B m_callback;
    Ref<SceneObject> m_objectSpecail, m_objectSpecailNot;
    bool m_autoClose = false;
    bool m_isSpecial = false;

    /// Calls `callback(false)` at once when given; opens nothing.
    static void Show(PayDataPtr, bool, CallBack_Void_B callback, bool) {
        if (callback) callback(false);
    }
    void init(PayDataPtr data, bool close, CallBack_Void_B callback, bool isSpecial);
    void Refresh();
    void OnClose();
    void OnClickUnlock();
    void OnClickUpgrade();
    void OnClickQuickUpgrade();

private:
    void onCreated() override { instance = this; }
    void onEnabled() override;
    void onDisabled() override;
    void RefreshEmpty();
    void RefreshSkill();
    void RefreshStars();
    void RefreshButtons();
    void RefreshProperties();
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
};
