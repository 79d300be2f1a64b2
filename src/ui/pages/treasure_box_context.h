// One box's view on the treasure box screen: its buttons follow the box's
// count and state (none held: buy or earn by videos; held: start, speed up
// or collect) and its count-down turns the box ready when it runs out.
// Every part may be missing from a view.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
struct BoxData;

class TreasureBoxContext : public Component {
public:
    static void describe(Type<TreasureBoxContext>& type);

    Ref<SceneObject> openTimeShow;
    Ref<Text> openTimeDownCoount;            ///< "hh:mm:ss"
    Ref<SceneObject> btnBuyBox, buyBoxCost;  ///< Price blocks have an "Icon" and a "Price" child.
    Ref<SceneObject> btnOpenBox, btnQuickTime, quickTimeCost, btnQuickTimeWatchVideo, freeQuickTime;
    Ref<SceneObject> btnGetBox, buyBoxTypeShow, quickTimeBoxTypeShow, btnWatchVideo;
    Ref<Text> watchVideoTip;
    Ref<Text> boxCount;  ///< "x{Count}"; may be empty.

    BoxData* boxData = nullptr;  ///< Owned by the box manager; null until bound.
    bool beTeachFreeQuick = false;

    void Init(BoxData& data, bool teachFreeQuick);
    void Refresh();
    void RefreshTime();
};
