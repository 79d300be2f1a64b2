// A marked map node: its start and end points (and a second end for a
// transition piece), with the theme and number of the map it belongs to.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class MapNode : public Component {
public:
    static void describe(Type<MapNode>& type);

    Ref<SceneObject> StartPoint;  ///< child "Start"
    Ref<SceneObject> EndPoint;    ///< child "End"
    Ref<SceneObject> EndPoint2;   ///< child "End2", taken only for a transition (`transitionType` > 0)
    int ThemeID = 0;
    int ID = 0;
    int transitionType = 0;
    bool isCurve = false;

    /// Switches on the start point's collider when it has one.
    void EnableStartPoint();

private:
    void onCreated() override;
};
