/*
 * Puts a randomly drawn comment on a label, at start and whenever playFly is called.
 */
#include "ui/hud/effects/fly_label.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"

void FlyLabel::describe(Type<FlyLabel>& type) {
    type.field("m_label", &FlyLabel::m_label);
    type.method("playFly", &FlyLabel::playFly);
}
RIPPLE_TYPE(FlyLabel);

// The list must keep `kComments` entries: more do not compile, and fewer leave blank strings that
// can be drawn.
FlyLabel::FlyLabel()
    : m_string{
          "刚刚又领到话费啦，太爽了！", "复活三次终于破纪录了！", "这次复活好便宜，赚到了！",
          "话费真的到账了，没骗人！",   "小水獭冲浪的样子好可爱", "一局就拿了五块话费！",
          "复活一次再跑三千米！",       "浪花快跑停不下来啊！",   "今天的话费又到手啦！",
          "差一点就超过好友了！",       "钻石复活太值了！",       "第一次玩就领到话费！",
          "这条河道好漂亮呀",           "复活后金币翻倍了！",     "跑了一万米，手都酸了",
          "每天都要来跑几局！",
      } {}

void FlyLabel::onStart() { playFly(); }

void FlyLabel::playFly() {
    // The last draw is not remembered, so a comment can repeat.
    if (Text* label = m_label.get()) label->setText(m_string[Random::sideRange(0, kComments)]);
}
