/*
 * Runs a repeating routine that compares the calendar clock with a stored finish time, then
 * updates a label and two optional callbacks. init stores the callbacks, finish time and format
 * before it restarts the routine, which reads them afresh on each tick. The routine has no end of
 * its own and keeps ticking after the finish.
 */
#include "ui/framework/widgets/ui_timer.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/data/type.h"

void UITimer::describe(Type<UITimer>& type) { type.field("m_textTime", &UITimer::m_textTime).required(); }
RIPPLE_TYPE(UITimer);

void UITimer::init(CallBack_Void callback_finish, CallBack_Void_I callback_update, int64_t timeFinish,
                   TypeTimer type, bool isClearLastTime) {
    if (!object().activeInHierarchy()) return;
    m_callbackFinish = std::move(callback_finish);
    m_callbackUpdate = std::move(callback_update);
    // A finish time still ahead is kept, so calling init again does not restart a running
    // countdown. The initial lowest value counts as passed, so the first call stores its own.
    if (isClearLastTime || m_timeFinish <= Time::calendarSeconds()) m_timeFinish = timeFinish;
    switch (type) {
        case TypeTimer::Hours_Minuts_Seconds:
            m_stringFormat = "{0:D2}:{1:D2}:{2:D2}";
            break;
        case TypeTimer::Minuts_Seconds:
            m_stringFormat = "{3:D2}:{2:D2}";
            break;
        default:
            m_stringFormat = "{4}";
            break;
    }
    // Stopping the old routine first keeps a second init from leaving two of them ticking.
    stop("UpdateTime");
    start(UpdateTime(), "UpdateTime");
}

Routine UITimer::UpdateTime() {
    constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
    while (true) {
        int64_t now = Time::calendarSeconds();
        if (now >= m_timeFinish && m_callbackFinish) {
            // Calls a copy, since the callback may call init and replace the stored function while
            // it runs.
            CallBack_Void finish = m_callbackFinish;
            finish();
        }
        int64_t left = std::max<int64_t>(0, m_timeFinish - now);
        // With 3725 seconds left, the three formats show 01:02:05, 62:05 and 3725.
        int64_t hours = left % kDay / kHour, minutes = left % kHour / kMinute, secs = left % kMinute;
        if (Text* label = m_textTime.get())
            label->setText(text::format(m_stringFormat, hours, minutes, secs, hours * 60 + minutes, left));
        if (m_callbackUpdate) m_callbackUpdate(static_cast<int>(left));
        co_await seconds(1);
    }
}
