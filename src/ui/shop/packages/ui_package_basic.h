// The lucky and the fifth package popups ("UIPackageLucky", "UIPackageFifth")
// and their small base: a buy text, a price line and a buy button; closing
// tells the opener, when it asked, whether the package was bought meanwhile.
// Neither opens on distribution channel 12.
#pragma once

#include <memory>
#include <string>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/pay_config_item.h"
#include "meta/game_helper_enums.h"

class PackageConfigUI;
class Text;

class UIPackageBasic : public Component {
public:
    static void describe(Type<UIPackageBasic>& type);
    static constexpr int kHiddenChannel = 12;

    PayPosCustom m_payPos = PayPosCustom::None;
    std::shared_ptr<PackageConfigUI> m_config;  ///< none when the table lacks the package
    Ref<Text> m_textButton;
    std::string m_stringGet = "立即购买";
    PayConfigItem m_payConfig;  ///< the price line's pay point, as the template sets it
    Ref<Text> m_textPayfig;
    std::string m_stringFormat = "花费{0}元即可获得";
    bool m_isBuy = false;

    void init(PayPosCustom payPos, int itemID);
    void Refresh();
    virtual bool isAutoClose() const { return true; }
    virtual void RefreshButton();
    void RefreshPrice();
    virtual void OnClose() {}
    virtual void OnClickBuy();

protected:
    /// Shown by any opener, the popup is prepared at once; `Show` then passes its own settings.
    void onEnabled() override { init(m_payPos, packageID()); }
    virtual int packageID() const = 0;
    /// Asks the pay routine for the package; `checkOwned` skips an owned one.
    void buy(bool checkOwned);
    static bool hiddenChannel();
};

/// The two sellable-again popups: the pay routine is asked even for an owned package.
class UIPackageLucky : public UIPackageBasic {
public:
    static void describe(Type<UIPackageLucky>& type);
    static constexpr const char* c_name = "UIPackageLucky";
    static inline Ref<UIPackageLucky> instance;
    CallBack_Void_B m_callback;

    static void Show(PayPosCustom payPos, CallBack_Void_B callback = nullptr);
    bool isAutoClose() const override { return true; }
    void RefreshButton() override;
    void OnClose() override;
    void OnClickBuy() override { buy(false); }

private:
    void onCreated() override { instance = this; }
    int packageID() const override;
};

class UIPackageFifth : public UIPackageBasic {
public:
    static void describe(Type<UIPackageFifth>& type);
    static constexpr const char* c_name = "UIPackageFifth";
    static inline Ref<UIPackageFifth> instance;
    CallBack_Void_B m_callback;

    static void Show(PayPosCustom payPos, CallBack_Void_B callbackClose = nullptr);
    bool isAutoClose() const override { return true; }
    void RefreshButton() override;
    void OnClose() override;
    void OnClickBuy() override { buy(false); }

private:
    void onCreated() override { instance = this; }
    int packageID() const override;
};
