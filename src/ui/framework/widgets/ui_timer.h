// A countdown label: once a game second it shows the time left to a finish
// time on the local calendar, tells the update callback the whole seconds
// left, and from the finish on calls the finish callback on every tick.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class Text;

enum class TypeTimer : int { Hours_Minuts_Seconds = 0, Minuts_Seconds = 1, Seconds = 2 };

class UITimer : public Component {
public:
    static void describe(Type<UITimer>& type);

    /// Calendar seconds; the lowest value until set.
    int64_t m_timeFinish = std::numeric_limits<int64_t>::min();
    Ref<Text> m_textTime;
    CallBack_Void m_callbackFinish;
    std::string m_stringFormat;
    CallBack_Void_I m_callbackUpdate;

    /// Nothing on an inactive object. An earlier finish time that has not
    /// passed stays unless `isClearLastTime`.
    void init(CallBack_Void callback_finish, CallBack_Void_I callback_update, int64_t timeFinish,
              TypeTimer type, bool isClearLastTime);

private:
    Routine UpdateTime();
};
