/*
 * Rolls a displayed integer towards a target. `InitNum` shows the start value and works out the
 * step, and `StartAni` then lets `onUpdate` run.
 */
#include "ui/framework/effects/num_ani_content.h"

#include <string>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "ui/framework/widgets/ui_number.h"

void NumAniContent::describe(Type<NumAniContent>& type) {
    type.field("uiNum", &NumAniContent::uiNum);
    type.field("uiNumText", &NumAniContent::uiNumText);
    type.field("intervalTime", &NumAniContent::intervalTime);
    type.field("TargetTime", &NumAniContent::TargetTime);
}
RIPPLE_TYPE(NumAniContent);

void NumAniContent::show(bool setAnchor) {
    if (UINumber* number = uiNum.get()) number->init(std::to_string(startNum), setAnchor);
    if (Text* text = uiNumText.get()) text->setText(std::to_string(startNum));
}

void NumAniContent::InitNum(int startN, int targetN) {
    startNum = startN;
    targetNum = targetN;
    show(true);
    beAniStart = false;
    curTime = intervalTime;
    // The cast drops the fraction: from 0 to 10 with `TargetTime` 4 the step is 2, and the roll
    // ends when 12 is cut back to 10.
    addNum = static_cast<int>((targetN - startN) / TargetTime);
    // A target below the start also gets step 1, and the first step then lands on the target.
    if (addNum <= 1) addNum = 1;
}

void NumAniContent::onUpdate() {
    if (!beAniStart) return;
    curTime -= Time::realDelta();
    if (curTime > 0) return;
    startNum += addNum;
    if (startNum > targetNum) {
        startNum = targetNum;
        beAniStart = false;
    }
    show(false);
}
