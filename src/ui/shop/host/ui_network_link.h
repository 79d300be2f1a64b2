// The network-link reward: paid once per installation, then only a tip.
// Settings (scrambled): "UINetworkLink_isGetNetLink" 1 once collected.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

template <class T>
class Type;

class UINetworkLink : public Component {
public:
    static void describe(Type<UINetworkLink>& type);
    static constexpr std::string_view c_name = "UINetworkLink";
    static constexpr std::string_view kCollectedKey = "UINetworkLink_isGetNetLink";
    static constexpr int kDepth = 1000;
    static inline Ref<UINetworkLink> instance;

    int itemID = 1;
    int itemCount = 20;
    std::string m_stringGetF = "获得{0}个{1}";  ///< {0} the amount, {1} the item's name
    std::string m_stringGotG = "奖励已领取";

    /// True while the reward is still to collect.
    static bool m_isGetNetLink();
    static void setIsGetNetLink(bool open);

    static void Show();
    void OnClickGet();
    void OnClose() { close(); }
    void close();

private:
    void onCreated() override;
    void onDestroyed() override;
};
