// The no-network alert's buttons: both close it. Nothing opens the alert.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

template <class T>
class Type;

inline constexpr std::string_view kNoNetworkAlertView = "NoNetworkAlertView";

class NoNetworkAlertViewUI : public Component {
public:
    static void describe(Type<NoNetworkAlertViewUI>& type);
    static inline Ref<NoNetworkAlertViewUI> instance;
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
};

/// The alert's confirm and close buttons.
class NetworkAlert : public Component {
public:
    static void describe(Type<NetworkAlert>& type);
    void OnConfirm();
    void OnClose();
};
