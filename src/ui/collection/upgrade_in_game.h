// The in-level upgrade popup ("UpgradeInGame"): one collectible (mostly the
// current role) with its model, its bonuses now and after the next step, its
// stars, and an upgrade or rebirth button beside a quick-upgrade button. It
// opens over the level flow (result, description, offers, the ship button)
// and may be a step of a guide. It keeps listening to upgrades for as long as
// it exists, and acts on them only while shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class ButtonPayConfig;
class GameEvent;
class GuidManager;
class IPayData;
class Text;
class UILevelStar;
class UIModelHelper;
struct EventSender;
struct ItemUpgradeEvent;
using PayDataPtr = std::shared_ptr<IPayData>;

class UpgradeInGame : public Component {
public:
    static void describe(Type<UpgradeInGame>& type);
    static constexpr const char* Name = "UpgradeInGame";
    static constexpr int kDepth = 3000;
    static inline Ref<UpgradeInGame> instance;

    std::vector<Ref<Text>> m_listTextProperty2;  ///< 0, 1 now; 2, 3 at the next level
    Ref<SceneObject> m_objectProperty2;
    std::vector<Ref<Text>> m_listTextProperty4;  ///< weapons: 0 … 3 now; 4 … 7 at the stage's top
    Ref<SceneObject> m_objectProperty4;
    std::vector<Ref<UILevelStar>> m_listLevelStar;  ///< 0, 2 now; 1, 3 after the next step
    std::vector<Ref<SceneObject>> m_listObjectUpgradeNext;
    Ref<ButtonPayConfig> m_buttonUpgrade;
    glm::vec3 m_vec3OneUpgrade{0}, m_vec3TwoUpgrade{0};
    std::string m_stringUpgrade = "升级", m_stringUpgradeMax = "已满级", m_stringReborn = "进化";
    Ref<ButtonPayConfig> m_buttonQuickUpgrade;
    std::string m_stringQuickUpgrade = "一键升级", m_stringQuickUpgradeMax = "已满级";
    glm::vec3 m_vec3One{0}, m_vec3Two{0};
    Ref<SceneObject> m_obejectFinger;  ///< may be empty
    Ref<GuidManager> m_guid;           ///< may be empty
    Ref<UIModelHelper> m_model;        ///< may be empty
    Ref<SceneObject> m_objectMax;      ///< may be empty
    PayDataPtr m_payData;

    /// Opens the popup for `payData`; `isGuid` moves its guide one step on.
    static void Show(PayDataPtr payData, bool isGuid);
    void init(PayDataPtr payData, bool isGuid);
    void Refresh();

    void OnClickUpgradeReborn();
    void OnClickQuickUpgrade();
    void OnClose();
    /// A developer hook: the popup for backpack 500.
    void test();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
    bool isWeapon() const;
    bool isBackpack() const;
    void RefreshUpgradeNext(bool top);
    void RefreshFinger(bool top);
    void RefreshProperty(bool top);
    void RefreshButton(bool top);
    void RefreshModel();
    void RefreshStar();
};
