// Types a dialogue one character at a time (one more each `intervalTime` real
// seconds) and knows when its display time has run out. Characters count as
// UTF-16 units, so a character outside the basic plane takes two steps.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class DialogLabel : public Component {
public:
    static void describe(Type<DialogLabel>& type);

    Ref<Text> dialogText;
    float intervalTime = 0.1f;  ///< Real seconds per character.
    std::string dialogStr;
    float allTime = 0;  ///< Real seconds of display left.
    bool endAni = false;
    float curTime = 0;  ///< Real seconds to the next character.
    int showLen = 0;    ///< UTF-16 units shown.

    void InitDialog(const std::string& str, float showTime);
    void SetEndAni();
    bool CheckEnd() const { return allTime < 0; }
    bool CheckAniEnd() const { return endAni; }

private:
    void onUpdate() override;
    void showFirst(int units);
    std::u16string units_;
};
