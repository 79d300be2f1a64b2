// The prompt to become a VIP ("VIPPurchasePanel"): the privilege asked for,
// a purchase of the next VIP level through the pay path, and the way out.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class VIPPurchaseUI : public Component {
public:
    static void describe(Type<VIPPurchaseUI>& type);
    static constexpr const char* Name = "VIPPurchasePanel";
    /// Above every screen open when it is asked for at a depth below 0.
    static constexpr int kAboveTop = 500;
    static inline Ref<VIPPurchaseUI> instance;

    std::string vipName;
    Ref<Text> message, labVipName;  ///< may be empty

    /// Opens the prompt for `vipName` at `depth`, or above the top screen when it is below 0.
    static void Show(const std::string& vipName, int depth);
    void ShowPage(const std::string& vipName);
    void Flush();
    /// "[77574D]您当前未获得该特权，\n是否升级为[-][D90303]" + name + "[-][77574D]?[-]".
    static std::string messageText(const std::string& vipName);
    void OnClickPurchaseVIPButton();
    void OnPayResult(bool isOK);
    void OnClickCloseButton() { OnClose(); }
    void OnClose();

private:
    void onCreated() override { instance = this; }
};
