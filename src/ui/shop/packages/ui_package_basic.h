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
    /// Opens `name` above the panels shown.
    static void showAbove(const char* name);
    /// The buy text of a sellable-again popup.
    void showSellingText();
    /// Closes `name` and answers `callback`, once, with whether the package was bought.
    void closeAndAnswer(const char* name, CallBack_Void_B& callback);
};

/// The two sellable-again popups: the pay routine is asked even for an owned
/// package, and closing answers the opener's callback.
template <class Popup>
class UIPackageAgain : public UIPackageBasic {
public:
    static inline Ref<Popup> instance;
    CallBack_Void_B m_callback;

    bool isAutoClose() const override { return true; }
    void RefreshButton() override { showSellingText(); }
    void OnClose() override { closeAndAnswer(Popup::c_name, m_callback); }
    void OnClickBuy() override { buy(false); }

protected:
    /// Opens the popup on `package`; its closing answers `callback`.
    static void open(PayPosCustom payPos, int package, CallBack_Void_B callback) {
        showAbove(Popup::c_name);
        if (Popup* popup = instance.get()) {
            popup->m_callback = std::move(callback);
            popup->init(payPos, package);
        }
    }

private:
    void onCreated() override { instance = static_cast<Popup*>(this); }
};

class UIPackageLucky : public UIPackageAgain<UIPackageLucky> {
public:
    static void describe(Type<UIPackageLucky>& type);
    static constexpr const char* c_name = "UIPackageLucky";

    static void Show(PayPosCustom payPos, CallBack_Void_B callback = nullptr);

private:
    int packageID() const override;
};

class UIPackageFifth : public UIPackageAgain<UIPackageFifth> {
public:
    static void describe(Type<UIPackageFifth>& type);
    static constexpr const char* c_name = "UIPackageFifth";

    static void Show(PayPosCustom payPos, CallBack_Void_B callbackClose = nullptr);

private:
    int packageID() const override;
};
