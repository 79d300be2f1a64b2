/*
 * Connects the alert's registered button methods to `closeAlert`, the one place that hides the
 * panel, so both components behave alike.
 */
#include "ui/shop/host/no_network_alert_view_ui.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

namespace {
void closeAlert() { pooled_panels::hide(std::string(kNoNetworkAlertView), false); }
}  // namespace

void NoNetworkAlertViewUI::describe(Type<NoNetworkAlertViewUI>& type) {
    type.method("OnClose", &NoNetworkAlertViewUI::OnClose);
}
RIPPLE_TYPE(NoNetworkAlertViewUI);

void NoNetworkAlertViewUI::onCreated() { instance = this; }

void NoNetworkAlertViewUI::onDestroyed() {
    // The test keeps the destruction of an older component from clearing the reference to a newer
    // one.
    if (instance == this) instance = nullptr;
}

void NoNetworkAlertViewUI::OnClose() { closeAlert(); }

void NetworkAlert::describe(Type<NetworkAlert>& type) {
    type.method("OnConfirm", &NetworkAlert::OnConfirm);
    type.method("OnClose", &NetworkAlert::OnClose);
}
RIPPLE_TYPE(NetworkAlert);

void NetworkAlert::OnConfirm() { closeAlert(); }
void NetworkAlert::OnClose() { closeAlert(); }
