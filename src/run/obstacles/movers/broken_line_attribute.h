// Two movement attributes of road obstacles. A broken-line obstacle travels a
// polyline of points stored in the road data, playing a sequence of clips;
// a throw line carries an item (an obstacle or a collectible) and drops it at
// a chosen clip, a catch line catches a matching item that touches it and
// carries it to the end. A floating obstacle bobs on the water along a
// curve, its phase taken from where it lies.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/math/curve.h"

class Collider;
class ObstacleComponent;
class SceneObject;
struct ObstacleComponentFieldInfo;
template <class E>
class Enum;
template <class T>
class Type;

enum class BrokenLineOpenType { 扔物品 = 0, 抓物品 = 1 };
enum class BrokenLineSpawnType { 障碍物 = 54, 收集物 = 55 };
/// When the next clip starts: once this one has played, or at the next corner.
enum class BrokenLineType { 动画播放完触发 = 0, 折点触发 = 1 };
void describe(Enum<BrokenLineOpenType>& e);
void describe(Enum<BrokenLineType>& e);

/// One clip of a broken line's sequence.
struct BrokenLineAnimEvent {
    BrokenLineType type = BrokenLineType::动画播放完触发;
    std::string animName;
    float animSpeed = 1;
    bool loop = false;
    float moveSpeed = 0;  ///< along the path while this clip is in force
    bool isExpend = false;
};

class BrokenLineAttribute {
public:
    /// What a template sets: the catch point and the drift.
    static void describe(Type<BrokenLineAttribute>& type);
    BrokenLineOpenType openType = BrokenLineOpenType::扔物品;
    std::vector<Ref<SceneObject>> brokenLinePoints;  ///< children of "BrokeLinePoint"
    std::vector<BrokenLineAnimEvent> brokenLineEvent;
    Ref<SceneObject> catchTrans;  ///< where an item is held (from the template)
    float activeDistance = 0;
    bool openDistanceMode = false;
    BrokenLineSpawnType spawnType = BrokenLineSpawnType::收集物;
    int spawnID = 0;
    /// Throw lines: the item is released when clip number `catchAnimID` (from 1) starts.
    int catchAnimID = 0;
    float startSpeed = 0, gravity = 0;
    bool isInertia = false;  ///< a falling item also drifts on with the player
    int activeType = 0;      ///< 0 distance, 1 trigger box, 2 never
    Ref<SceneObject> triggerTarget;
    std::vector<glm::vec3> brokenLinePos;  ///< world path: the obstacle, then every point
    Ref<SceneObject> Self;
    Ref<ObstacleComponent> obs;
    int eventIndex = 0;
    int lineIndex = 0;
    int curAnimEvent = -1;  ///< index of the clip in force; -1 until the line starts
    glm::vec3 direction{0}, target{0};
    bool isMoveEnd = false;
    bool isItemFall = false;
    Ref<SceneObject> curItem;
    float curStartSpeed = 0;
    float offset_y = 0;
    glm::vec3 inertiaDir{0};

    void Init(ObstacleComponent& owner);
    void Deserialize(const ObstacleComponentFieldInfo& info, SceneObject& self, bool isRunning);
    /// Starts the line from its first clip and first leg.
    void Reset();
    void Logic(float dt);
    void OnCatchItemTrigger(Collider& other);
    /// Hands a held or released item back to the pool.
    void RecycleItem();
    /// Whether a distance-started line starts now.
    bool Activates(glm::vec3 player, glm::vec3 playerForward) const;
    /// Editing: the path as yellow lines, through the stored world path when there is one,
    /// else from `self` through the points.
    void DrawGizmos(const SceneObject& self) const;
    /// The world's origin moved to `offset`: the path moves with it.
    void shiftOrigin(glm::vec3 offset);

    /// Whether a child of `trans` (not one further down) is named `name`.
    static bool CheckObjectName(const SceneObject& trans, std::string_view name);

    // Editing: the line's lists grow and shrink by one entry.
    /// A new list one longer, `obj` at `index` (held to 0 … the list's length), the others around it in
    /// order.
    template <class T>
    static std::vector<T> AddNewObject(const std::vector<T>& list, T obj, int index) {
        std::vector<T> out(list);
        const size_t at = size_t(std::clamp(index, 0, int(list.size())));
        out.insert(out.begin() + std::ptrdiff_t(at), std::move(obj));
        return out;
    }
    /// A new list one shorter, without the entry at `index`; the same list when there is none there.
    template <class T>
    static std::vector<T> ClearObject(const std::vector<T>& list, int index) {
        std::vector<T> out(list);
        if (index >= 0 && size_t(index) < out.size()) out.erase(out.begin() + index);
        return out;
    }

private:
    void ChangeAnimEvent();
    bool CheckDirection();
    void CreateItem();
    bool IsBrokenLinePoint() const;
    /// Forgets the item if it went back to the pool some other way.
    void forget(const SceneObject& item);
};

class WaveObstacleAttribute {
public:
    static void describe(Type<WaveObstacleAttribute>& type);
    Curve WaterClip = GetCurve();  ///< height over time
    float swing = 0.5f;
    glm::vec3 TempPos{0};
    Ref<SceneObject> Self;

    void Init(SceneObject& self);
    void Update();
    /// The default bob: a half-unit swing each way, ping-ponged.
    static Curve GetCurve();
};
