// The role, companion and pet package popups ("UIPackageRole",
// "UIPackageCompanion", "UIPackagePet"): whether the package is owned, its
// price line and a buy button that unlocks it through the common pay routine,
// and optionally the opener's timed reward and level star reward buttons.
// Any answer of the purchase closes the popup; a package without a row in
// "PackageAttr" shows as not owned and its buy button does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/pay_config_item.h"
#include "meta/game_helper_enums.h"

class ModelLevelReward;
class ModelLevelRewardButton;
class PackageConfigUI;
class RewardTimeItemButton;
class Text;
struct RewardTimeItem;

/// What the three popups share; each names its package and its sound.
class UIPackageOffer : public Component {
public:
    static void describe(Type<UIPackageOffer>& type);

    std::shared_ptr<PackageConfigUI> m_config;       ///< none when the table lacks the package
    std::vector<Ref<SceneObject>> m_objectIsNotGet;  ///< shown while the package is not owned
    Ref<Text> m_textIsGet;
    std::string m_stringGet = "立即购买";
    std::string m_stringNotGet = "已拥有";
    const RewardTimeItem* m_rewardTimeItem = nullptr;
    Ref<RewardTimeItemButton> m_obejctRewardItem;
    ModelLevelReward* m_levelReward = nullptr;
    Ref<ModelLevelRewardButton> m_objectRewardLevel;
    int m_level = 0;
    PayPosCustom m_payPos = PayPosCustom::None;
    PayConfigItem m_payConfig;  ///< the price line's pay point, as the template sets it
    Ref<Text> m_textPayfig;
    std::string m_stringFormat = "花费{0}元即可获得";

    void init(PayPosCustom payPos, const RewardTimeItem* rewardTimeItem, ModelLevelReward* reward, int level);
    void Refresh();
    void RefreshGet();
    void RefreshText();
    void RefreshRewardButton();
    void RefreshPrice();
    void OnClickBuy();
    virtual int getItemID() const = 0;
    virtual void OnClose();
    bool owned() const;

protected:
    /// Shown by any opener, the popup is prepared at once; `Show` then passes its own settings.
    void onEnabled() override { init(m_payPos, nullptr, nullptr, 0); }
    virtual const char* templateName() const = 0;
    virtual void playSound() const = 0;
    /// Opens `name` and prepares the popup it holds.
    static void open(const char* name, UIPackageOffer* (*current)(), PayPosCustom payPos,
                     const RewardTimeItem* rewardTimeItem, ModelLevelReward* reward, int level);
};

/// One popup's own part of the three: the popup open, its `Show` and its template's name.
template <class Popup>
class UIPackageOfferOf : public UIPackageOffer {
public:
    static inline Ref<Popup> instance;
    static void Show(PayPosCustom payPos, const RewardTimeItem* rewardTimeItem = nullptr,
                     ModelLevelReward* reward = nullptr, int level = 0) {
        open(
            Popup::c_name, [] { return static_cast<UIPackageOffer*>(instance.get()); }, payPos,
            rewardTimeItem, reward, level);
    }

private:
    void onCreated() override { instance = static_cast<Popup*>(this); }
    const char* templateName() const override { return Popup::c_name; }
};

class UIPackageRole : public UIPackageOfferOf<UIPackageRole> {
public:
    static void describe(Type<UIPackageRole>& type);
    static constexpr const char* c_name = "UIPackageRole";
    int getItemID() const override { return 120; }

private:
    void playSound() const override;
};

class UIPackageCompanion : public UIPackageOfferOf<UIPackageCompanion> {
public:
    static void describe(Type<UIPackageCompanion>& type);
    static constexpr const char* c_name = "UIPackageCompanion";
    int getItemID() const override { return 121; }

private:
    void playSound() const override;
};

class UIPackagePet : public UIPackageOfferOf<UIPackagePet> {
public:
    static void describe(Type<UIPackagePet>& type);
    static constexpr const char* c_name = "UIPackagePet";
    int getItemID() const override { return 122; }

private:
    void playSound() const override;
};
