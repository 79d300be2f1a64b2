// One decoration scheme of a road piece: the builds (trees, rocks, jetties)
// laid along it and the scenery's trigger volumes (kill zones, blocking
// boxes, lane-change triggers, road guides, fish pushes). The volumes are
// child objects made once from the segment's record; the builds are borrowed
// from the object pool only while the piece is in use: all at once in static
// mode (the endless run, or a segment that asks for it), or one by one as the
// player comes within `ObstacleGroup::ShowDistance` in dynamic mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "run/track/scenery/build_info.h"

struct BuildGroupData;
struct RoadBakingData;
struct BuildInfoData;
template <class T>
class Type;

class BuildGroup : public Component {
public:
    static void describe(Type<BuildGroup>& type);

    /// A placed build goes back once it lies farther than this behind the
    /// player (along the player's forward direction), world units.
    static constexpr float kBehindDistance = 100;

    /// One placement per build, in record order; owned.
    std::vector<BuildInfo> buildList;
    /// Per build index: the pooled object placed now, or empty. Sized by `Init`.
    std::vector<Ref<SceneObject>> builds;
    // Trigger holders, children of the group, made from the record.
    std::vector<Ref<SceneObject>> deadZone;     ///< kill zones (layer "Obstacle", trigger box)
    std::vector<Ref<SceneObject>> boxCollider;  ///< blocking boxes (layer "Ground", solid box)
    std::vector<Ref<SceneObject>> roadChange;   ///< "变道触发器"
    std::vector<Ref<SceneObject>> roadSpline;   ///< "道路引导"
    std::vector<Ref<SceneObject>> fishPush;     ///< "鱼群推送"
    int buildLoadType = 0;  ///< `GroundBuildLoad` of the segment: 0 dynamic allowed, 1 static only
    /// Holders of "Combine" builds, one per template name, made by `ShowBuild`; owned.
    std::vector<Ref<SceneObject>> combines;
    /// The baked light maps of the road piece's meshes for this scheme, or none;
    /// set by the road's holder before a static show.
    std::shared_ptr<RoadBakingData> roadBakingData;

    /// Prepares a visit: `builds` empty, of the length of `buildList`.
    void Init(int buildLoadType);
    /// Static in the endless run, when the ground manager says so, or when the segment allows nothing else.
    bool IsBuildLoadStatic() const;
    void SetRoadBakingData(std::shared_ptr<RoadBakingData> data) { roadBakingData = std::move(data); }
    /// The static show: the road's meshes take their light maps, every build is
    /// placed now, and "Combine" builds are merged, one holder a frame.
    void ShowBuild();
    /// Puts the visit away: every build back to the pool, holders gone, the group off.
    void DestroyBuild();
    Routine CombineMaterial();
    /// The first of `list` named `name`; null when none.
    static SceneObject* FindByName(const std::vector<Ref<SceneObject>>& list, const std::string& name);

    /// Reads the stored record into build records and trigger holders. Nothing for null.
    void CreateBuildGroup(const BuildGroupData* data);
    /// Editing: builds the group from the record of the proxy on its object.
    void TransBuildGroup();
    /// Editing: captures the build children back into `buildList` (destroying
    /// them) and writes the record of the proxy on the group's object.
    void SerializeBuilds();
    /// Editing: writes the group into `data`.
    void TransBuildGroupData(BuildGroupData& data);
    /// Editing, for light-map baking: places never-pooled copies of the builds
    /// below the group, and gives the road's "model" meshes the light maps the
    /// baking receiver holds for this road and build id (the number before the
    /// first "-" of the group's name), marking them still.
    void DeserializeBulids();
    /// False for the group's own trigger holders.
    bool CheckBuild(const SceneObject& obj);
    /// Whether some child is a build.
    bool CheckBuilds();
    /// Whether every child is a kill zone.
    bool CheckBuildGroup() const;
    // Editing: new trigger holders at the group's origin.
    SceneObject& CreateDeadZone();
    SceneObject& CreateCollision();
    SceneObject& CreateRoadChangeTrigger();
    SceneObject& CreateRoadSplineTrigger();
    SceneObject& CreateFishPushTirgger();

private:
    void onUpdate() override;
    void onDisabled() override;
    /// Hangs `build` below `parent` with the pose of `info` and starts its motion.
    static void place(SceneObject& build, SceneObject& parent, const BuildInfo& info);
    /// Each mesh renderer below `road`'s "model" takes its entry of `roadBakingData`, in
    /// order (without one, no light map); one in a map, or every one with `markEveryMesh`,
    /// is marked still.
    void applyRoadLightMaps(SceneObject* road, bool markEveryMesh);
    /// Every mesh renderer below the road piece's "model" is no longer marked still.
    void unmarkRoadStatic();
    /// Refreshes the three arrays the group finds among its active descendants.
    void findTriggers();
};
