// The road runners of a scene, kept by number: the placements on the road
// bring them in and take them off, pickups ask it whether a runner snatches
// them first, and each frame it checks whether the player has run into one,
// which hands the player everything that runner carries.
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/live_count.h"
#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "run/obstacles/pickups/pickup_spawn.h"

class PlebControl;
template <class T>
class Type;

/// One collection of a road runner: the pickup's kind (or its own items' id) and copies of what it gave.
struct PlebHitPickupVO {
    int pickId = 0;
    std::vector<PickupData> pickupList;

    PlebHitPickupVO(int pickIdVal, const std::vector<PickupData>& pickupListVal)
        : pickId(pickIdVal), pickupList(pickupListVal) {}
};

class PlebManager : public Component {
public:
    static void describe(Type<PlebManager>& type);

    /// A runner snatches a pickup within this of it, units...
    static constexpr float kSnatchReach = 2;
    /// ...and only one nearer than this along the road, units.
    static constexpr float kSnatchAlong = 8;
    /// The player plunders a runner nearer than this, units.
    static constexpr float kPlunderReach = 2;

    std::vector<Ref<PlebControl>> plebList;  ///< by runner number; slots may be empty
    TemplateRef prefab;                      ///< the runners' template
    bool isShowLog = false;

    static PlebManager* Instance();
    /// The manager a placement that brings a runner in asks: the scene's, else a new one on
    /// "Managers/PlebManager" with `kDefaultPrefab`. Only a road with runners then holds one, so a
    /// level without them is the same game as before there were runners.
    static PlebManager* InstanceForRoad();
    static constexpr const char* kDefaultPrefab = "NPC/RoadRunner";
    static void ResetInstance() { instance_.reset(); }

    /// Brings runner `plebId` onto the road, creating it the first time; none for a negative number.
    PlebControl* ShowPleb(int plebId);
    /// None, after a logged complaint, for a number with no runner.
    PlebControl* GetPleb(int plebId);
    bool HasPleb(int plebId) const;
    /// Logs what is wrong with `plebId`; true when it names a runner.
    bool CheckPleb(int plebId) const;
    /// Takes runner `plebId` off the road; outside play (in the editor) it is destroyed at once.
    void HidePleb(int plebId);
    void HideAllPleb();
    /// True when a runner nearby takes the pickup of kind `spawnID` at `itemVec`.
    bool HitItem(glm::vec3 itemVec, int spawnID, const std::vector<PickupData>& pickupDataList);
    /// The first runner touching the player is knocked flying and gives up what it carries.
    void UpdateHitPlayer();

    template <class K, class V>
    static void DictionaryCopy(std::map<K, V>& d1, const std::map<K, V>& d2) {
        for (const auto& [key, value] : d2) d1[key] = value;
    }

protected:
    void onCreated() override {
        if (!instance_) instance_ = this;
    }
    void onUpdate() override { UpdateHitPlayer(); }

private:
    bool usable(const PlebControl* pleb) const;
    static inline Ref<PlebManager> instance_;
    LiveCount<PlebManager> live_;  ///< none alive: `Instance()` need not search
};
