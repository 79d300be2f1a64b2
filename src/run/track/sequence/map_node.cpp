/*
 * Finds a map piece's marked points by child name once, on creation; a child added or renamed
 * later is not picked up.
 */
#include "run/track/sequence/map_node.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

void MapNode::describe(Type<MapNode>& type) {
    type.field("ThemeID", &MapNode::ThemeID);
    type.field("ID", &MapNode::ID);
    type.field("transitionType", &MapNode::transitionType);
    type.field("isCurve", &MapNode::isCurve);
    type.method("EnableStartPoint", &MapNode::EnableStartPoint);
}
RIPPLE_TYPE(MapNode);

void MapNode::onCreated() {
    StartPoint = object().findChild("Start");
    EndPoint = object().findChild("End");
    if (transitionType > 0) EndPoint2 = object().findChild("End2");
}

void MapNode::EnableStartPoint() {
    // Does nothing when the piece has no "Start" child or that child has no collider.
    if (SceneObject* start = StartPoint.get())
        if (Collider* collider = start->getComponent<Collider>()) collider->setEnabled(true);
}
