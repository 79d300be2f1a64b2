// An enemy placement of a road piece: which enemy comes, where it shows up
// (the first child, the "out" point) and where it should go (the placement
// itself, the "in" point), how it moves, when it wakes and whether it is a
// single minion, a member of a formation (`EnemyContainer`) or a boss. It is
// inert until the obstacle group shows its piece (`Init`), wakes once when
// the player comes within its distance, and is cleared when disabled.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "run/enemies/enemy.h"
#include "run/paths/bezier_util.h"
#include "run/paths/movement_behaviour.h"

class Ground;
struct EnemyControlData;
struct EnemyContainerData;
template <class E>
class Enum;

/// One weighted choice of a boss's schedule; `probability` is a cumulative threshold.
struct BossAttackRandom {
    static void describe(Type<BossAttackRandom>& type);
    int id = 0;
    int probability = 0;
};

/// One item of a boss's treasure.
struct BossReward {
    static void describe(Type<BossReward>& type);
    int itemID = 0;
    int count = 0;
};

/// The formation that a set of placements belongs to: it wakes together and keeps its distance.
class EnemyContainer : public Component {
public:
    static void describe(Type<EnemyContainer>& type);
    int containerID = 0;
    float activeDistance = 0;  ///< wake-up distance ahead of the player
    float keepDuration = 0, keepDistance = 0, keepSpeed = 0;
    bool hadUsed = false;

    void Deserialize(const EnemyContainerData& data);
    /// The formation as a stored record; what the record held beyond the
    /// component (its scale) comes back as it was read.
    std::shared_ptr<EnemyContainerData> GetData() const;

protected:
    void onEnabled() override { hadUsed = false; }

private:
    std::shared_ptr<const EnemyContainerData> stored_;
};

class EnemyControl : public MovementBehaviour {
public:
    static void describe(Type<EnemyControl>& type);

    enum class EnemyType : int { 小怪 = 0, Boss = 1 };
    enum class TrackType : int { Left = -1, Middle = 0, Right = 1 };

    int containerId = 0;  ///< 0: no formation
    EnemyType enemyType = EnemyType::小怪;
    int enemyId = 0;
    std::vector<int> curveIds;  ///< indexes into the scene's curves; -1 no curve
    int level = 1;
    int HP = 100;
    float distance = 0;  ///< wake-up distance when not in a formation
    float enterSpeed = 0, runSpeed = 0;
    TrackType trackType = TrackType::Middle;
    float height = 0;
    float trackLength = 0, shiftTarget = 0, track2Length = 0, shiftOffset = 0, distaceOffset = 0;
    bool lookPlayer = true;
    float keepDuration = 0, keepDistance = 0, keepSpeed = 0;
    int pathId = 1;
    TrackIndexAndOffset trackPointIn, trackPointOut;
    EnemyDirType dirType = EnemyDirType::与主角反向;
    std::vector<BossAttackRandom> bossAttackRandom, bossAngryRandom;
    NPCPassType npcPassType = NPCPassType::None;
    std::vector<BossReward> bossReward;

    // ---- run time
    bool isCreated = true;  ///< nothing happens until `Init` clears it
    /// One entry per curve id; none for id -1 or an id the scene has no curve for.
    std::vector<std::optional<BezierData>> curCurve;
    Ref<Ground> ground;
    std::optional<EnemyTrackInfo> enemyTrackIn;
    std::optional<EnemyTrackInfo> playerTrackIn;
    /// Scene id and map id of a boss placement's piece, while it is in the boss register.
    std::shared_ptr<std::vector<int>> groundData;
    bool isBossRoadUsed = false, canntAppear = false;
    Ref<EnemyContainer> container;

    // ---- authoring in the road editor, which makes what the record stores
    std::vector<float> wayPointDistances;  ///< from the waypoint before, units; entry 0 is 0
    float totalDistance = 0;               ///< the path's length

    /// Builds the placement from its stored record (own pose and the out point's child).
    void Deserialize(const EnemyControlData& data);
    /// Notes the pose the placement was laid at, once it stands under its formation.
    void Laid();
    /// The placement as a stored record, its pose along `group` (the obstacle group it was read
    /// for), as `Deserialize` reads it. A placement left where it was laid writes the pose it was
    /// read with, so an unchanged road saves byte for byte.
    std::shared_ptr<EnemyControlData> GetData(const SceneObject& group) const;
    void Init();
    void CreateSquareEnemy(EnemyContainer& container, const EnemyTrackInfo& firstTrackIn);
    void BossCallBack();
    void RemoveEnemy(EnemyBase& enemy, bool isSquare);

    /// Measures the path through `wayPoints` into `wayPointDistances` and `totalDistance`.
    void SetWayPoints(const std::vector<glm::vec3>& wayPoints);
    /// Places `trans` `trackLength` along the path through `wayPoints` (world points, measured by
    /// `SetWayPoints`; the length is clamped to the path), `shift` aside of the placement's lane
    /// (`roadWidth` a lane) and `height` up, facing along the road (against it when the enemy runs
    /// at the player), and writes the node and the distance past it to `trackPoint`.
    void UpdateTrackIndexAndOffset(TrackIndexAndOffset& trackPoint, const std::vector<glm::vec3>& wayPoints,
                                   SceneObject& trans, float roadWidth, float& trackLength, float shift,
                                   float height);
    /// `distaceOffset`: the signed road distance from the in point to the out point along the path.
    void UpdateDistance();
    /// The road editor's pass (never while playing): once a value that places the placement
    /// changed (its lengths, offsets, height, lane, direction or track), it lays both points on
    /// its track of the segment it is edited in and stores where they are.
    void UpdateAuthoring();

    /// The first entry with `draw` below its threshold; the last when none matches; -1 for an empty list.
    static int PickWeighted(const std::vector<BossAttackRandom>& choices, int draw);
    /// The out point: the first child, or the placement itself without one.
    SceneObject& OutPoint() const;
    /// The editor view's marks: the out point red, the in point green, a yellow line between.
    void DrawGizmos() const;

protected:
    void onCreated() override;
    void onDisabled() override;
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override;

private:
    /// Wakes the placement when the player is close enough.
    void CheckWake();
    void Spawn(EnemyContainer* formation, const EnemyTrackInfo* firstTrackIn);
    const BezierData* DrawCurve() const;
    /// What places the placement, as last laid or authored.
    struct Placing {
        float trackLength, track2Length, shiftTarget, shiftOffset, height;
        TrackType trackType;
        EnemyDirType dirType;
        int pathId;
        bool operator==(const Placing&) const = default;
    };
    Placing placing() const;
    std::optional<Placing> authored_;
    bool badNodeLogged_ = false;
    std::shared_ptr<const EnemyControlData> stored_;
    glm::vec3 laidPosition_{0};
    glm::quat laidRotation_{1, 0, 0, 0};
    glm::vec3 laidOutPosition_{0};
    glm::quat laidOutRotation_{1, 0, 0, 0};
};
