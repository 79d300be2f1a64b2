// The receiver of a role figure's animation events in screens: the clips of
// the building animation report their steps through it.
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;

class RoleAnimaEvent : public Component {
public:
    static void describe(Type<RoleAnimaEvent>& type);

    CallBack_Void_I buildAniEvent;  ///< may be empty
    CallBack_Void creatCZAniEvent;  ///< may be empty

    void SetBuildAniEvent(CallBack_Void_I callBack) { buildAniEvent = std::move(callBack); }
    void SetCreatCZAniEvent(CallBack_Void callBack) { creatCZAniEvent = std::move(callBack); }
    /// Animation events.
    void CallBuildAniEvent(int state);
    void CallCreateCZAniEvent();
};
