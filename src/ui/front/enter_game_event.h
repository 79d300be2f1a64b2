// The animation-event receiver of the tunnel: the end of the tunnel's
// animation calls `CallEnterEnd`, which runs the action the entry set.
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;

class EnterGameEvent : public Component {
public:
    static void describe(Type<EnterGameEvent>& type);

    CallBack_Void endAc;  ///< may be empty

    void SetEnterEndAC(CallBack_Void endAC) { endAc = std::move(endAC); }
    void CallEnterEnd();
};
