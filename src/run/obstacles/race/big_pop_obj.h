// A big bubble a racer threw: it flies ahead in an arc to a point half a lane
// off the thrower's, bursts into a zone that catches every other racer
// entering it, and goes 3 seconds after the throw.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "run/obstacles/race/buff_prop_info.h"

class CharacterControl;
class Collider;
template <class T>
class Type;

class BigPopObj : public Component {
public:
    static void describe(Type<BigPopObj>& type);

    /// Seconds from the throw until the bubble goes.
    static constexpr double kLifetime = 3;
    /// The bubble bursts this close to its target, units.
    static constexpr float kBurstRange = 2;

    bool isStart = false;
    std::shared_ptr<BuffPropInfo> info;
    bool isCanMove = false;
    float targetDis = 100;    ///< how far ahead it lands, units
    float throwHeight = 17;   ///< the steepest climb, degrees
    float speedMultiple = 3;  ///< of the thrower's speed
    TemplateRef popPrefab;    ///< the burst; its sphere collider becomes the zone
    glm::vec3 targetPos{0};
    bool isActiveCollider = false;

    void setBuffInfo(std::shared_ptr<BuffPropInfo> info);
    void obomb();
    /// Whether the racer is in the burst's zone.
    bool holds(const CharacterControl& racer) const;

protected:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onOriginShift(glm::vec3 offset) override { targetPos -= offset; }

private:
    Routine doThrow();
    Routine doCollect();
    /// The racers' colliders in the zone, each with its racer.
    std::vector<std::pair<Ref<Collider>, Ref<CharacterControl>>> inside_;
};
