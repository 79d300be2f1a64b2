/*
 * Puts a road piece's guide points in order and, at a fork, hands the chosen branch to what has to
 * follow it. RoadLine ranks the objects below `allPoints` by the number in their names and stores
 * them in `ScenesPoint`. RoadLineChoice starts from the player entering its trigger: the side sets
 * `A_B`, then ChoiceRoad overwrites the line's `ScenesPoint`, sets the ground's two ends and gives
 * the boat the same points.
 */
#include "run/modes/boat/road_line.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/track/ground/ground.h"

namespace {
/// The number after the prefix, or 0 for a name that carries none.
int pointNumber(const std::string& name) {
    // The prefix may stand anywhere in the name: "ScenePoint__12" gives 12. Text after it that
    // does not parse counts as 0 too.
    const size_t at = name.find(RoadLine::kPointPrefix);
    if (at == std::string::npos) return 0;
    return text::parseInt(std::string_view(name).substr(at + RoadLine::kPointPrefix.size())).value_or(0);
}
/// Every object below `parent`, at any depth, parents first.
void collect(SceneObject& parent, std::vector<SceneObject*>& into) {
    for (SceneObject* child : parent.children()) {
        into.push_back(child);
        collect(*child, into);
    }
}
}  // namespace

void RoadLine::describe(Type<RoadLine>& type) {
    type.field("allPoints", &RoadLine::allPoints);
    type.field("ScenesPoint", &RoadLine::ScenesPoint);
    type.field("nameID", &RoadLine::nameID);
    type.field("id", &RoadLine::id);
    type.method("GetChilds", &RoadLine::GetChilds);
}
RIPPLE_TYPE(RoadLine);

int RoadLine::CompareString(const std::string& strA, const std::string& strB) {
    return pointNumber(strB) < pointNumber(strA) ? 1 : -1;
}

void RoadLine::GetChilds() {
    SceneObject* holder = allPoints.get();
    if (!holder) return;
    std::vector<SceneObject*> points;
    collect(*holder, points);
    // Sized up front because the slots are filled by rank, not in the order of the walk.
    ScenesPoint.Points.assign(points.size(), Ref<SceneObject>());
    for (SceneObject* p : points) {
        // The rank is how many other points carry a smaller number, so gaps in the numbering do
        // not matter: 10, 30, 20 land in slots 0, 2, 1. Equal numbers share a rank, so each point
        // needs a number of its own.
        size_t index = 0;
        for (SceneObject* other : points)
            if (other != p && pointNumber(other->name()) < pointNumber(p->name())) ++index;
        Console::info("id:{}", index);
        if (index < points.size()) ScenesPoint.Points[index] = p;
    }
}

void RoadLineChoice::groundPoints::describe(Type<groundPoints>& type) {
    type.field("Point_A", &groundPoints::Point_A);
    type.field("Point_B", &groundPoints::Point_B);
}
RIPPLE_TYPE(RoadLineChoice::groundPoints);

void RoadLineChoice::describe(Type<RoadLineChoice>& type) {
    type.field("roadLine", &RoadLineChoice::roadLine);
    type.field("ScenesPointA", &RoadLineChoice::ScenesPointA);
    type.field("ScenesPointB", &RoadLineChoice::ScenesPointB);
    type.field("ground", &RoadLineChoice::ground);
    type.field("GroundPointA", &RoadLineChoice::GroundPointA);
    type.field("GroundPointB", &RoadLineChoice::GroundPointB);
}
RIPPLE_TYPE(RoadLineChoice);

void RoadLineChoice::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    const float x = other.object().localPosition().x;
    // The side is read in the space of the player's parent, not the world; exactly 0 is settled by
    // a random draw.
    A_B = x > 0 ? true : x < 0 ? false : Random::range(0, 2) == 0;
    ChoiceRoad();
}

void RoadLineChoice::ChoiceRoad() {
    RoadLine* line = roadLine.get();
    if (!line) return;
    const ScenePoints& branch = A_B ? ScenesPointA : ScenesPointB;
    const groundPoints& ends = A_B ? GroundPointA : GroundPointB;
    line->ScenesPoint = branch;
    // The ground is optional: without it the line and the boat still switch branch.
    if (Ground* piece = ground ? ground->getComponent<Ground>() : nullptr) {
        piece->setStartPoint(ends.Point_A.get());
        piece->setEndPoint(ends.Point_B.get());
    }
    if (PendraBoatControl* boat = PendraBoatControl::instance.get()) boat->GuidePoints = branch.Points;
    Console::info("ChoiceRoad:{}", A_B ? "A" : "B");
}
