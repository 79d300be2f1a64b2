// Rolls a number from a start value up to a target: after `intervalTime` real
// seconds it steps once a frame by (target - start) / TargetTime (at least 1)
// and stops on the target.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UINumber;

class NumAniContent : public Component {
public:
    static void describe(Type<NumAniContent>& type);

    Ref<UINumber> uiNum;  ///< May be empty, like the label.
    Ref<Text> uiNumText;
    float intervalTime = 0;  ///< Real seconds before the first step.
    float TargetTime = 4;    ///< Steps the roll is divided into.
    int targetNum = 0;
    int startNum = 0;         ///< The value shown.
    bool beAniStart = false;  ///< Rolling.
    float curTime = 0;
    int addNum = 1;

    void InitNum(int startN, int targetN);
    void StartAni() { beAniStart = true; }

private:
    void onUpdate() override;
    void show(bool setAnchor);
};
