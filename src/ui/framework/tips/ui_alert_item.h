// One floating alert tip: shown at a start position, it waits, rises to its
// top position in half its time, then slides on to its end in 0.3 s and
// hides. Moves and waits run on game time. The manager pools these.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class RectTransform;
class UIAlertItem;

/// `isHalf` true when the tip leaves its top position, false once it has hidden.
using OnAlertTipFinish = std::function<void(UIAlertItem& item, bool isHalf)>;

class UIAlertItem : public Component {
public:
    static void describe(Type<UIAlertItem>& type);

    glm::vec3 defaultEndPos{0, 400, 0};  ///< Replaced by the manager's at creation.
    glm::vec3 defaultFromPos{0, 100, 0};
    float defaultTime = 3;  ///< Seconds.
    glm::vec3 defaultTopPos{0, 250, 0};
    float delayTime = 0;  ///< Seconds at the start position before rising.
    glm::vec3 endPos{0};
    glm::vec3 fromPos{0};
    OnAlertTipFinish mEvt;
    Ref<RectTransform> mRectTrans;
    float time = 0;      ///< Seconds; the rise takes half.
    Ref<Text> tipLabel;  ///< When empty in the template, the label on the tip itself.
    std::string tipStr;
    glm::vec3 toPos{0};

    void showTip(const std::string& tips, float delayTime, float time, glm::vec3 fromPos, glm::vec3 toPos,
                 glm::vec3 endPos, OnAlertTipFinish evt);
    /// The same with the item's defaults and its current finish callback.
    void showTip(const std::string& tips);

private:
    void onCreated() override;
    Routine startAnim();
};
