/*
 * Closes the rider panel in two independent steps, hiding it through the panel manager and then
 * messaging the scene's start object.
 */
#include "ui/collection/ride_choose_ui.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"

void RideChooseUI::describe(Type<RideChooseUI>& type) {
    type.field("buyBtn", &RideChooseUI::buyBtn);
    type.field("rideID", &RideChooseUI::rideID);
    type.method("OnClose", &RideChooseUI::OnClose);
    type.method("PreBtnClick", &RideChooseUI::PreBtnClick);
    type.method("NextBtnClick", &RideChooseUI::NextBtnClick);
    type.method("OnBuyClick", &RideChooseUI::OnBuyClick);
    type.method("CallRideClick", &RideChooseUI::CallRideClick);
}
RIPPLE_TYPE(RideChooseUI);

void RideChooseUI::OnClose() {
    // Without a panel manager the hiding is skipped, but the camera message below still goes out.
    // The message is matched by its text, so the receiver's name for it must stay the same.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, Name, false);
    // The menu camera answers, when the menu has one.
    if (SceneObject* start = SceneObject::find("Start")) start->sendMessage("cameraBackFromRider");
}
