// The rider choice panel, a shell for now: it only closes, turning the menu
// camera back from the riders.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class RideChooseUI : public Component {
public:
    static void describe(Type<RideChooseUI>& type);

    static constexpr const char* Name = "RideChoosePanel";

    Ref<SceneObject> buyBtn;  ///< may be empty
    int rideID = 0;

    void OnClose();
    void PreBtnClick() {}
    void NextBtnClick() {}
    void OnBuyClick() {}
    void CallRideClick() {}
    void Rfresh() {}
};
