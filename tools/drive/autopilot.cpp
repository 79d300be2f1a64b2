// The autopilot: a bot that plays the run as a player would. It looks at what
// lies ahead in view (obstacles by their shape and what their look says to
// do, coins), picks a move, and makes it a quarter of a second later as a real
// swipe through the window's events, or, where the road steers by tilt, as a
// tilt of the phone. It reads nothing a player cannot see: nothing beyond its
// sight, no road records, no contact results. `print ahead` shows what it sees.
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game_app.h"
#include "autopilot_goals.h"
#include "driver.h"
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/input_event.h"
#include "engine/platform/input_queue.h"
#include "engine/render/camera.h"
#include "engine/render/models/mesh_data.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/values/game_data_manager.h"
#include "input_events.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/enemies/bosses/cat_boss.h"
#include "run/enemies/bosses/robot_boss_ctrl.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/fly_enemy.h"
#include "run/modes/boat/powerup_manager.h"
#include "run/modes/boat/ride_heads.h"
#include "run/modes/fish/fish/fish_game_manager.h"
#include "run/modes/fish/fish/fish_spline_control.h"
#include "run/modes/fish/gun/shot_manager.h"
#include "run/modes/melon/cuter_item.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_types.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/race/banana_obj.h"
#include "run/obstacles/race/base_buff_prop.h"
#include "run/obstacles/race/big_pop_obj.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/rivals/pleb_control.h"
#include "run/skills/bodies/ships_control.h"
#include "run/track/finish/player_attack_boss_control.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/volumes/change_track_node.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/fights/game_run_enemy_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/teach/gesture.h"
#include "ui/teach/tutorial_ui.h"

namespace {

constexpr float kReactionTime = 0.25f;  ///< seconds from seeing to the finger moving
constexpr float kSightRange = 70;       ///< units ahead the bot looks
/// Seconds from the stroke's start until the game has the swipe.
constexpr float kStrokeLatency = 0.08f;
/// Heights above the road's surface that tell the shapes apart, units.
constexpr float kLowTop = 1.4f, kHighBottom = 0.9f;
/// Half the runner's width, units: an obstacle this close to a lane's centre is in it.
constexpr float kRunnerHalfWidth = 0.5f;
/// Seconds before contact a jump or roll is best begun.
constexpr float kJumpLead = 0.3f, kRollLead = 0.3f;
/// Seconds a lane change takes to carry the runner over.
constexpr float kLaneChangeTime = 0.2f;
/// Seconds of running a jump covers from take-off to landing, about.
constexpr float kJumpClears = 0.45f;
/// Seconds ahead within which a blocked lane must be left.
constexpr float kDodgeHorizon = 1.0f;
/// Coins further than this are not worth a lane change, units.
constexpr float kCoinRange = 30;
/// A bomb robot coming down a lane is worth meeting from this far, units.
constexpr float kPrizeRange = 60;
/// Steps between taps while the runner stands before a road boss.
constexpr long kFinaleTapSteps = 7;
/// Tilt (-1 to 1) per lane between where the runner is and where it should be.
constexpr float kTiltPerLane = 0.5f;
/// Seconds ahead that a lane the lean sweeps across must be clear.
constexpr float kTiltCrossTime = 0.5f;
/// How far, and how often (in steps), the hand rocks the phone while the tilt lesson shows.
constexpr float kLessonRock = 0.2f;
constexpr long kLessonRockSteps = 24;
/// Enemies nearer than this are worth a tap, units; a tap at most this often, seconds.
constexpr float kShootRange = 75, kTapInterval = 0.2f;
/// Pixels kept clear of the screen's edges, where the display's buttons sit.
constexpr float kTapMargin = 0.12f;
/// A slash across a melon starts and ends this share of the screen's width to either side of it,
/// in this many moves of the finger.
constexpr float kSlashReach = 0.2f;
constexpr int kSlashMoves = 6;

/// In the vehicle: the runner's body from its feet up, units, and the seconds of lead a depth
/// change is begun with, for the first level and each one more (a level takes about a second).
constexpr float kBodyHeight = 2, kBodyMargin = 0.15f;
constexpr float kDepthLead = 1.5f, kDepthLeadPerLevel = 0.9f;
/// Seconds of road ahead the bot weighs depths over.
constexpr float kDepthHorizon = 3;

/// A sideways drift faster than this, units a second, is a mover's; what the bot saw of
/// an obstacle longer ago than `kMoverMemory` seconds tells it nothing.
constexpr float kMoverSpeed = 0.5f;
constexpr double kMoverMemory = 0.5;

/// A prize is what the runner should run into: a bomb robot to send back at its robot.
/// A rival is another racer: it takes a buff box before the runner when it gets there first.
enum class Shape { Low, High, Tall, Coin, Prize, Rival };

/// One thing in view, in the runner's frame: along the road ahead, and by lane.
struct Sighting {
    float near = 0, far = 0;    ///< units ahead of the runner, front and back
    float left = 0, right = 0;  ///< lateral extent, in lanes from the road's middle
    float bottom = 0, top = 0;  ///< height above the road's surface, units
    Shape shape = Shape::Tall;
    bool contested = false;  ///< a prize a rival ahead in its lane takes first
    bool packet = false;     ///< a red packet: money, worth more than any other prize
    bool inLane(int lane) const { return float(lane) >= left && float(lane) <= right; }
};

struct View {
    std::vector<Sighting> things;
    float lane = 0;    ///< where the runner is, in lanes from the middle
    int target = 0;    ///< the lane it is in or heading for
    float speed = 25;  ///< units a second
    int minLane = -1, maxLane = 1;
    bool jumping = false, rolling = false;
    bool tilting = false;  ///< the road steers by tilt here, and swipes do nothing
    /// In the vehicle: up and down step the depth, lanes stay; depth 0 runs on the road's surface.
    bool diving = false;
    int depth = 0, depths = 1;  ///< the depth the vehicle holds or heads for, and how many there are
    float levelHeight = 2.5f;   ///< units from one depth to the next
    float altitude = 0;         ///< where the runner's feet are now, above the road's surface
};

/// Where a point lies against the road: across it, and above its surface.
struct RoadPlace {
    float across = 0;  ///< units right of the middle line
    float above = 0;   ///< units above the middle line's height there
};

/// The road's middle line, from the pieces around the runner.
struct RoadLine {
    /// A stretch of the line between two of its points, flat along the ground.
    struct Stretch {
        glm::vec3 from;
        glm::vec3 along;  ///< its way on the ground, of length one
        glm::vec3 right;  ///< across it, to the right
        float length;     ///< on the ground
        float toHeight;   ///< the far point's height
    };
    std::vector<Stretch> stretches;

    /// Follows the line through `points`, in order; stretches too short to have a way are left out.
    explicit RoadLine(const std::vector<glm::vec3>& points = {}) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            glm::vec3 a = points[i], b = points[i + 1];
            glm::vec3 along = b - a;
            along.y = 0;
            float length = glm::length(along);
            if (length < 1e-4f) continue;
            along /= length;
            stretches.push_back({a, along, glm::cross(glm::vec3(0, 1, 0), along), length, b.y});
        }
    }

    /// `p` against the nearest stretch of the line; nothing when there is no line.
    std::optional<RoadPlace> place(glm::vec3 p) const {
        std::optional<RoadPlace> best;
        float bestDistance = INFINITY;
        for (const Stretch& s : stretches) {
            glm::vec3 d = p - s.from;
            d.y = 0;
            float t = std::clamp(glm::dot(d, s.along), 0.0f, s.length);
            glm::vec3 closest = s.from + s.along * t;
            float distance = glm::distance(glm::vec2(closest.x, closest.z), glm::vec2(p.x, p.z));
            if (distance < bestDistance) {
                bestDistance = distance;
                float surface = glm::mix(s.from.y, s.toHeight, t / s.length);
                best = RoadPlace{glm::dot(glm::vec3(p.x, closest.y, p.z) - closest, s.right), p.y - surface};
            }
        }
        return best;
    }
};

RoadLine roadAround() {
    GroundManager* manager = GroundManager::Instance();
    Ground* here = manager ? manager->curGround.get() : nullptr;
    if (!here) return RoadLine();
    std::vector<glm::vec3> points;
    Ground* first = here->preGround ? here->preGround.get() : here;
    int pieces = 0;
    for (Ground* g = first; g && pieces < 4; g = g->nextGround.get(), ++pieces)
        for (const Ref<SceneObject>& node : g->trackNode)
            if (const SceneObject* n = node.get()) points.push_back(n->position());
    return RoadLine(points);
}

/// An obstacle or coin near the runner and the box its shape fills in the world.
struct Seen {
    Aabb box;
    bool coin = false;
    bool prize = false;    ///< worth running into
    bool waiting = false;  ///< a prize still on its robot's deck, to come down its slot's lane
    bool solid = false;    ///< a thrown robot or missile: whatever its hop, change lane
    /// What the obstacle's look says to do: the road's shapes are drawn to say it
    /// (low and wide: jump; a banner with chevrons: roll; tall and solid: turn).
    TriggerType says = TriggerType::普通;
    const Collider* collider = nullptr;  ///< who it is, to see it move from one look to the next
    bool rival = false;                  ///< another racer of a race
    bool contested = false;              ///< a buff box: whoever gets there first takes it
    bool packet = false;                 ///< a buff box showing a red packet
};

/// Where each obstacle stood at the last look: a crab scuttling across shows its way.
struct Glimpse {
    glm::vec3 centre{0};
    double time = 0;
};
std::map<const Collider*, Glimpse>& glimpses() {
    static std::map<const Collider*, Glimpse> seen;
    return seen;
}

/// The world box of a collider's shape, worked out from its fields and its object's
/// pose: asking the physics would bring its colliders up to date, which the game's own
/// step must do. Null for shapes the bot does not know.
std::optional<Aabb> shapeBox(const Collider& collider) {
    glm::vec3 half, centre = collider.center;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        half = box->size * 0.5f;
    else if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider))
        half = glm::vec3(ball->radius);
    else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        half = {capsule->radius, std::max(capsule->radius, capsule->height * 0.5f), capsule->radius};
    else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        // A trigger in the shape of what is drawn (a pose taken from the model): its bounds.
        // Without triangles yet it touches nothing and is nothing to dodge.
        const MeshData* data = mesh->mesh().get();
        if (!data || data->positions.empty()) return std::nullopt;
        glm::vec3 low(INFINITY), high(-INFINITY);
        for (const glm::vec3& p : data->positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        half = (high - low) * 0.5f;
        centre = (high + low) * 0.5f;
    } else
        return std::nullopt;
    const SceneObject& object = collider.object();
    Aabb world{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (float x : {-half.x, half.x})
        for (float y : {-half.y, half.y})
            for (float z : {-half.z, half.z}) {
                glm::vec3 corner = object.transformPoint(centre + glm::vec3(x, y, z));
                world.min = glm::min(world.min, corner);
                world.max = glm::max(world.max, corner);
            }
    return world;
}

/// A small robot thrown at the runner: a green one with a bomb is to be run into; any other
/// hurts. A green one still waiting on its robot's deck is worth lining up with already (it will
/// come down its slot's lane); a plain one there is nothing on the road yet, nor one flying back.
void gatherThrown(const SceneObject& object, const ChildRobotCtrl& robot, glm::vec3 eye,
                  std::vector<Seen>& out) {
    if ((!robot.isMove && !robot.isBomb) || robot.fly2Boss) return;
    if (glm::distance(object.position(), eye) >= kSightRange + 5) return;
    for (const Collider* collider : object.getComponents<Collider>())
        if (collider->enabled())
            if (std::optional<Aabb> box = shapeBox(*collider)) {
                Seen seen{*box,    false, robot.isBomb, !robot.isBomb, !robot.isMove, TriggerType::普通,
                          collider};
                out.push_back(seen);
            }
}

/// What the cat boss throws: a bell is to be run into, a detonator kept clear of. One flying
/// back to the cat is nothing on the road.
void gatherCatThrow(const SceneObject& object, const EnemyAttackBoss& thrown, glm::vec3 eye,
                    std::vector<Seen>& out) {
    if (thrown.curState == EnemyAttackBoss::State_Attack) return;
    if (glm::distance(object.position(), eye) >= kSightRange + 5) return;
    for (const Collider* collider : object.getComponents<Collider>())
        if (collider->enabled())
            if (std::optional<Aabb> box = shapeBox(*collider))
                out.push_back(
                    {*box, false, thrown.attackBoss, !thrown.attackBoss, false, TriggerType::普通, collider});
}

/// What the bot looks for on an object, in one pass over its components.
auto watchedKinds(const SceneObject& object) {
    return componentsOf<ChildRobotCtrl, EnemyAttackBoss, BigPopObj, BananaObj, SharkRide, DolphinRide,
                        PlebControl, PickupSpawn, BaseBuffProp>(object);
}

/// What `object` itself shows of the obstacles and coins within sight of `eye`.
void gatherOne(const SceneObject& object, glm::vec3 eye, std::vector<Seen>& out) {
    const auto [robot, catThrow, bubble, anyPeel, shark, dolphin, runner, anyPickup, anyBuffBox] =
        watchedKinds(object);
    if (robot) {
        gatherThrown(object, *robot, eye, out);
        return;
    }
    if (catThrow) {
        gatherCatThrow(object, *catThrow, eye, out);
        return;
    }
    // Where it stands is asked only of what could be seen.
    auto near = [&] { return glm::distance(object.position(), eye) < kSightRange + 5; };
    // What another racer threw or dropped on the road: a big bubble's zone of suds, which holds
    // whoever runs in, and a banana peel, which slips the next racer over it. Both are run round
    // like a wall, unless the player's buff shield is up; the player's own never catch it.
    const BananaObj* peel = bubble ? nullptr : anyPeel;
    if (bubble || peel) {
        const BuffPropInfo* thrown = bubble ? bubble->info.get() : peel->info.get();
        const PlayerControl* player = PlayerControl::Instance();
        const bool others =
            thrown && player && thrown->buffCatser.get() != player && !player->characterData.isBuffProtect;
        const bool onRoad = bubble ? bubble->isActiveCollider : !peel->isTriggerd;
        if (others && onRoad && near())
            for (const Collider* collider : object.getComponents<Collider>())
                if (collider->enabled())
                    if (std::optional<Aabb> box = shapeBox(*collider))
                        out.push_back({*box, false, false, false, true, TriggerType::普通, collider});
        return;
    }
    // A shark or dolphin head on the water is worth running into: three of a kind make a ride. Two
    // of a kind taken in a row (the player remembers which), a head of the other kind would start
    // the series afresh, so it is run round instead.
    if (shark || dolphin) {
        const PowerupManager* rides = PowerupManager::instance.get();
        const PowerUpItemType kind = shark ? PowerUpItemType::Shark : PowerUpItemType::Dolphin;
        const bool breaks = rides && rides->powerUpItemNum == 2 && rides->curPowerUpType != kind;
        if (near())
            for (const Collider* collider : object.getComponents<Collider>())
                if (collider->enabled())
                    if (std::optional<Aabb> box = shapeBox(*collider))
                        out.push_back({*box, false, !breaks, false, breaks, TriggerType::普通, collider});
        return;
    }
    // A road runner is worth running into while it carries its loot on the road; its children are
    // only its look.
    if (runner) {
        if (runner->isStart && !runner->isHitFly && near())
            if (const Collider* body = object.getComponent<CapsuleCollider>())
                if (std::optional<Aabb> box = shapeBox(*body))
                    out.push_back({*box, false, true, false, false, TriggerType::普通, body});
        return;
    }
    const bool obstacle = object.hasTag("Obstacle");
    const PickupSpawn* pickup = obstacle ? nullptr : anyPickup;
    const bool coin = pickup != nullptr;
    // A race's buff box is a prize while it stands there to be taken.
    const BaseBuffProp* buffBox = obstacle ? nullptr : anyBuffBox;
    const bool buff = buffBox && !buffBox->isTriggerd;
    const bool npc = object.hasTag("Npc");
    if ((npc || buff || obstacle || coin) && near()) {
        if (npc)
            if (const Collider* body = object.getComponent<CapsuleCollider>())
                if (std::optional<Aabb> box = shapeBox(*body))
                    out.push_back({*box, false, false, false, false, TriggerType::普通, body, true});
        // A red packet shows its envelope in place of the box: the money in it goes to whoever takes it.
        const SceneObject* envelope = buff ? buffBox->rewardItem.get() : nullptr;
        const bool packet = envelope && envelope->activeSelf();
        if (buff)
            for (const Collider* collider : object.getComponents<Collider>())
                if (collider->enabled())
                    if (std::optional<Aabb> box = shapeBox(*collider))
                        out.push_back({*box, false, true, false, false, TriggerType::普通, collider, false,
                                       true, packet});
        if (obstacle || coin) {
            const ObstacleComponent* kind =
                obstacle ? object.getComponentInParent<ObstacleComponent>() : nullptr;
            const TriggerType says = kind ? kind->triggerType : TriggerType::普通;
            const bool goal =
                (kind && autopilot_goals::seeks(*kind)) || (pickup && autopilot_goals::seeks(*pickup));
            for (const Collider* collider : object.getComponents<Collider>())
                if (collider->enabled())
                    if (std::optional<Aabb> box = shapeBox(*collider))
                        out.push_back({*box, coin, goal, false, false, says, collider});
        }
    }
}

/// What a walk of part of the tree found, kept while the tree's make-up and the walk's
/// top stay the same: most of the tree is scenery, and walking it again every look waits
/// on memory for longer than the bot takes to think.
class KeptWalk {
public:
    /// The objects `find` adds, found anew only when the tree or `top` has changed.
    template <class Find>
    const std::vector<const SceneObject*>& of(const SceneObject* top, Find find) {
        const uint64_t shape = World::current().shape();
        if (shape != shape_ || top != top_) {
            found_.clear();
            find(found_);
            shape_ = shape;
            top_ = top;
        }
        return found_;
    }

private:
    uint64_t shape_ = 0;
    const SceneObject* top_ = nullptr;
    std::vector<const SceneObject*> found_;
};

/// Whether `object` and its parents are active, up to `above` (not asked; null: the root).
bool activeUpTo(const SceneObject& object, const SceneObject* above) {
    for (const SceneObject* o = &object; o && o != above; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

/// The objects that may show something to the bot, in the order of a walk of the active tree:
/// those with an obstacle's or a racer's tag or a component the bot looks for. A thrown robot,
/// a ride's head, a peel and the like are seen by their own colliders, not their children's.
/// The loader's pooled pieces wait parked far above the road, out of anyone's way.
void findWatched(const SceneObject& object, const SceneObject* loader, std::vector<const SceneObject*>& out) {
    if (!object.activeSelf() || &object == loader) return;
    const auto [robot, catThrow, bubble, peel, shark, dolphin, runner, pickup, buffBox] =
        watchedKinds(object);
    const bool whole = robot || catThrow || bubble || peel || shark || dolphin || runner;
    if (whole || pickup || buffBox || object.hasTag("Obstacle") || object.hasTag("Npc"))
        out.push_back(&object);
    if (whole) return;
    for (const SceneObject* child : object.children()) findWatched(*child, loader, out);
}

/// Obstacles (by their tag) and coins within sight of `eye`, in the active part of the tree:
/// the objects worth a look are kept from walk to walk, and each look asks only whether they
/// and their parents are still active.
void gather(glm::vec3 eye, std::vector<Seen>& out) {
    static KeptWalk watched;
    const AssetManager* loader = AssetManager::instance();
    const SceneObject* loaderObject = loader ? &loader->object() : nullptr;
    auto find = [&](std::vector<const SceneObject*>& found) {
        for (const SceneObject* root : World::current().roots()) findWatched(*root, loaderObject, found);
    };
    for (const SceneObject* object : watched.of(loaderObject, find))
        if (activeUpTo(*object, nullptr)) gatherOne(*object, eye, out);
}

std::optional<View> look() {
    PlayerControl* player = PlayerControl::Instance();
    Character* c = player ? player->character.get() : nullptr;
    if (!c || !Master::IsGameRun()) return std::nullopt;
    View view;
    const glm::vec3 at = player->object().position();
    // The way the runner faces; asking the controller would change what it answers the camera.
    glm::vec3 forward = player->characterStateMoveDirect;
    if (glm::length(forward) < 1e-4f) forward = player->object().forward();
    forward.y = 0;
    if (glm::length(forward) < 1e-4f) return std::nullopt;
    forward = glm::normalize(forward);
    const float spacing = player->roadWidth > 0 ? player->roadWidth : 3;
    const RoadLine road = roadAround();
    const std::optional<RoadPlace> here = road.place(at);
    view.lane = here ? here->across / spacing : 0;
    view.target = c->trackId;
    view.minLane = c->minTrackIndex;
    view.maxLane = c->maxTrackIndex;
    view.speed = std::max(1.0f, player->GetCurrentSpeed());
    view.jumping = c->isJump;
    view.rolling = c->isRoll;
    view.tilting = player->isBalanceShift;
    if (c->isVehicling()) {
        view.diving = true;
        view.depth = c->vehicleData->currentDeepLevel;
        view.depths = c->vehicleData->maxLevel;
        view.levelHeight = c->vehicleData->perLevelHeight;
    }

    std::vector<Seen> seen;
    gather(at, seen);
    // Heights count from the road's surface, which the runner's feet show while it
    // is on the ground; the middle line of the pieces may run above or below it.
    static float surfaceBelowLine = 0;
    if (here && !c->isJump && !c->isFall && !c->isFly) surfaceBelowLine = -here->above;
    // In the vehicle the runner's feet are off the road: the sea floor below shows it.
    if (here && view.diving)
        if (const auto floor = Physics::raycast(at + glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), 30,
                                                layers::bit(layers::index("Ground")), Triggers::Ignore)) {
            surfaceBelowLine = at.y - here->above - floor->point.y;
            view.altitude = at.y - floor->point.y;
        }
    const float feet = here ? at.y - here->above - surfaceBelowLine : at.y;
    for (const Seen& thing : seen) {
        const Aabb& box = thing.box;
        // What lies behind or beyond sight is left before it is placed against the road, which
        // takes a pass over the line for each point.
        float nearest = INFINITY, furthest = -INFINITY;
        for (float x : {box.min.x, box.max.x})
            for (float z : {box.min.z, box.max.z}) {
                const float ahead = glm::dot(glm::vec3(x, at.y, z) - at, forward);
                nearest = std::min(nearest, ahead);
                furthest = std::max(furthest, ahead);
            }
        if (furthest < -1 || nearest > kSightRange) continue;
        const std::optional<RoadPlace> there = road.place(box.center());
        const float surface = there ? box.center().y - there->above - surfaceBelowLine : feet;
        const float bottom = box.min.y - surface, top = box.max.y - surface;
        Shape shape = Shape::Coin;
        if (thing.rival)
            shape = Shape::Rival;
        else if (thing.prize)
            shape = Shape::Prize;
        else if (thing.coin)
            shape = Shape::Coin;
        else if (thing.solid)
            shape = Shape::Tall;
        else if (thing.says == TriggerType::上跳 || top <= kLowTop)
            shape = Shape::Low;
        else if (thing.says == TriggerType::下滑 || bottom >= kHighBottom)
            shape = Shape::High;
        else
            shape = Shape::Tall;
        Sighting s;
        s.shape = shape;
        s.contested = thing.contested;
        s.packet = thing.packet;
        s.bottom = bottom;
        s.top = top;
        s.near = INFINITY;
        s.far = -INFINITY;
        float lo = INFINITY, hi = -INFINITY;
        // The box's four corners on the ground give its extent along and across the road.
        for (float x : {box.min.x, box.max.x})
            for (float z : {box.min.z, box.max.z}) {
                glm::vec3 corner(x, at.y, z);
                float ahead = glm::dot(corner - at, forward);
                s.near = std::min(s.near, ahead);
                s.far = std::max(s.far, ahead);
                std::optional<RoadPlace> place = road.place(corner);
                float across =
                    place ? place->across : glm::dot(corner - at, glm::cross(glm::vec3(0, 1, 0), forward));
                lo = std::min(lo, across);
                hi = std::max(hi, across);
            }
        // A mover seen moving sideways will have swept on by the time the runner gets
        // there: it fills every lane it crosses until then.
        if (!thing.coin && !thing.rival) {
            const double now = Time::now();
            Glimpse& last = glimpses()[thing.collider];
            if (now > last.time && now - last.time < kMoverMemory) {
                const glm::vec3 moved = (box.center() - last.centre) / float(now - last.time);
                const float sideways = glm::dot(moved, glm::cross(glm::vec3(0, 1, 0), forward));
                const float closing = std::max(1.0f, view.speed - glm::dot(moved, forward));
                const float until = std::max(0.0f, s.far) / closing + kReactionTime;
                if (thing.prize) {
                    // Where it will be when the runner gets there.
                    lo += sideways * until;
                    hi += sideways * until;
                } else if (std::abs(sideways) > kMoverSpeed) {
                    lo = std::min(lo, lo + sideways * until);
                    hi = std::max(hi, hi + sideways * until);
                }
            }
            last = {box.center(), now};
        }
        if (thing.prize) {
            // A prize is met in one lane: a waiting one's slot says which (left, middle, right).
            const float middle = (lo + hi) * 0.5f / spacing;
            const float lane = thing.waiting ? (middle < -0.25f  ? -1.0f
                                                : middle > 0.25f ? 1.0f
                                                                 : 0.0f)
                                             : std::round(middle);
            lo = hi = std::clamp(lane, -1.0f, 1.0f) * spacing;
        }
        s.left = (lo - kRunnerHalfWidth) / spacing;
        s.right = (hi + kRunnerHalfWidth) / spacing;
        view.things.push_back(s);
    }
    std::sort(view.things.begin(), view.things.end(),
              [](const Sighting& a, const Sighting& b) { return a.near < b.near; });
    return view;
}

/// The fork a swipe picks whose volume the runner stands in, on the piece under it; none elsewhere.
const ChangeTrackNodeByTouch* forkUnderfoot() {
    const PlayerControl* player = PlayerControl::Instance();
    const GroundManager* road = GroundManager::Instance();
    const Ground* piece = road ? road->curGround.get() : nullptr;
    if (!player || !piece) return nullptr;
    const glm::vec3 at = player->object().position();
    // The piece's forks, in the order of a walk of its active part, kept as `gather` keeps
    // what it looks at.
    static KeptWalk forks;
    const SceneObject& top = piece->object();
    auto find = [&](std::vector<const SceneObject*>& found) {
        auto search = [&](auto& self, const SceneObject& object) -> void {
            if (!object.activeSelf()) return;
            if (object.getComponent<ChangeTrackNodeByTouch>()) found.push_back(&object);
            for (const SceneObject* child : object.children()) self(self, *child);
        };
        search(search, top);
    };
    for (const SceneObject* object : forks.of(&top, find)) {
        if (!activeUpTo(*object, top.parent())) continue;
        if (const auto* fork = object->getComponent<ChangeTrackNodeByTouch>(); fork && fork->enabled())
            for (const Collider* collider : object->getComponents<Collider>())
                if (std::optional<Aabb> box = collider->enabled() ? shapeBox(*collider) : std::nullopt)
                    if (at.x >= box->min.x && at.x <= box->max.x && at.z >= box->min.z && at.z <= box->max.z)
                        return fork;
    }
    return nullptr;
}

/// An enemy in view: where it shows on the screen (window pixels, from the top) and how far it is.
struct Target {
    const SceneObject* object = nullptr;
    glm::vec2 pixels{0};
    float distance = 0;
};

void gatherEnemies(const SceneObject& object, std::vector<const SceneObject*>& out) {
    if (!object.activeSelf()) return;
    if (object.hasTag("Enemy")) {
        out.push_back(&object);
        return;
    }
    for (const SceneObject* child : object.children()) gatherEnemies(*child, out);
}

/// The runner carries a gun in its hand: only then does a tap shoot.
bool holdsGun(const SceneObject& object) {
    if (object.name() == "xx_gun") return object.childCount() > 0 && object.child(0)->activeSelf();
    for (const SceneObject* child : object.children())
        if (child->activeSelf() && holdsGun(*child)) return true;
    return false;
}

/// The enemies a player sees ahead: on the screen, in front of the runner and near enough, still
/// standing (a knocked-out one spins away), nearest first.
std::vector<Target> enemiesInView() {
    std::vector<Target> seen;
    PlayerControl* player = PlayerControl::Instance();
    const Camera* eye = Camera::main();
    if (!player || !eye || !Master::IsGameRun() || !holdsGun(player->object())) return seen;
    const glm::vec3 at = player->object().position();
    const glm::vec2 screen = glm::vec2(Canvas::screenPixels());
    std::vector<const SceneObject*> enemies;
    for (SceneObject* root : SceneObject::roots()) gatherEnemies(*root, enemies);
    for (const SceneObject* enemy : enemies) {
        if (EnemyBase* base = enemy->getComponent<EnemyBase>(); base && base->CheckDead()) continue;
        // A shot bird tumbles out of the sky.
        if (const FlyEnemy* bird = enemy->getComponent<FlyEnemy>(); bird && bird->isDead) continue;
        const Collider* body = enemy->getComponentInChildren<Collider>();
        std::optional<Aabb> box = body ? shapeBox(*body) : std::nullopt;
        const glm::vec3 centre = box ? box->center() : enemy->position();
        const float distance = glm::distance(centre, at);
        if (distance > kShootRange || glm::dot(centre - at, player->object().forward()) < 2) continue;
        const glm::vec3 p = eye->worldToScreenPoint(centre);
        if (p.z <= 0) continue;
        const glm::vec2 pixels{p.x, screen.y - p.y};
        if (pixels.x < screen.x * kTapMargin || pixels.x > screen.x * (1 - kTapMargin) ||
            pixels.y < screen.y * kTapMargin || pixels.y > screen.y * (1 - kTapMargin))
            continue;
        seen.push_back({enemy, pixels, distance});
    }
    std::sort(seen.begin(), seen.end(),
              [](const Target& a, const Target& b) { return a.distance < b.distance; });
    return seen;
}

/// Where the enemy tutorial's fingers point (window pixels, from the top): the enemy it wants
/// tapped; none while no finger shows.
std::vector<glm::vec2> tutorialFingers() {
    std::vector<glm::vec2> at;
    GameRunUI* hud = GameRunUI::instance.get();
    const SceneObject* display = hud ? hud->m_enemyUI.get() : nullptr;
    const GameRunEnemyUI* fingers =
        display && display->activeInHierarchy() ? display->getComponent<GameRunEnemyUI>() : nullptr;
    if (!fingers) return at;
    for (const Ref<SceneObject>& finger : fingers->m_listFinger)
        if (finger && finger->activeInHierarchy())
            at.push_back(Canvas::designToPixels(glm::vec2(finger->position())));
    return at;
}

/// Whether the run shows the tilt lesson: the hint that asks for the phone to be tipped each way.
bool tiltLessonShown() {
    SceneObject* panel = KqUIInterface::GetPanel(TutorialUI::PanelName);
    const TutorialUI* hints = panel ? panel->getComponent<TutorialUI>() : nullptr;
    const SceneObject* hint = hints ? hints->riderPanel.get() : nullptr;
    return hint && hint->activeInHierarchy();
}

/// While the tutorial points, the enemy under its finger comes first: the others take no hit yet.
void followFingers(std::vector<Target>& targets) {
    const std::vector<glm::vec2> fingers = tutorialFingers();
    if (fingers.empty()) return;
    auto gap = [&](const Target& t) {
        float nearest = -1;
        for (glm::vec2 f : fingers)
            if (const float d = glm::distance(f, t.pixels); nearest < 0 || d < nearest) nearest = d;
        return nearest;
    };
    std::stable_sort(targets.begin(), targets.end(),
                     [&](const Target& a, const Target& b) { return gap(a) < gap(b); });
}

/// Whether a finger at `pixels` (window pixels, from the top) could land on the interface: a
/// finger's width round the point.
bool nearButton(glm::vec2 pixels) {
    static constexpr float kFinger = 10;
    for (glm::vec2 d : {glm::vec2(0), glm::vec2(kFinger, 0), glm::vec2(-kFinger, 0), glm::vec2(0, kFinger),
                        glm::vec2(0, -kFinger)})
        if (Canvas::raycast(Canvas::pixelsToDesign(pixels + d))) return true;
    return false;
}

/// A melon thrown at the runner, while time is slowed enough for a cut to count (the game shows
/// it in slow motion, with the cut hint).
const CuterItem* melonToCut() {
    if (CuterItem::thrown() == 0) return nullptr;  // spares a walk of the whole world every step
    for (SceneObject* root : SceneObject::roots())
        if (root->activeInHierarchy())
            if (const CuterItem* melon = root->getComponentInChildren<CuterItem>(); melon && melon->isCanCut)
                return melon;
    return nullptr;
}

/// The fish a player sees in the fishing run: on the screen, ahead of the ship and within the gun's
/// reach across and along the river, nearest first. Only while the ship wears its gun.
std::vector<Target> fishInView() {
    std::vector<Target> seen;
    PlayerControl* player = PlayerControl::Instance();
    const Camera* eye = Camera::main();
    const ShotManager* gun = ShotManager::instance.get();
    if (!player || !eye || !gun || !Master::IsGameRun() || gun->isWaitPay) return seen;
    const ShipsControl* ships = player->object().getComponentInChildren<ShipsControl>(Inactive::Include);
    if (!ships || ships->ShootFishStop()) return seen;
    const FishGameManager* river = FishGameManager::instance.get();
    if (!river) return seen;
    const glm::vec3 at = player->object().position();
    const glm::vec2 screen = glm::vec2(Canvas::screenPixels());
    for (const Ref<FishSplineControl>& entry : river->fishList) {
        const FishSplineControl* fish = entry.get();
        if (!fish || !fish->object().activeInHierarchy()) continue;
        const Collider* body = fish->getComponentInChildren<Collider>();
        std::optional<Aabb> box = body ? shapeBox(*body) : std::nullopt;
        const glm::vec3 centre = box ? box->center() : fish->object().position();
        const glm::vec3 from = centre - gun->object().position();
        if (from.z < 3 || from.z > gun->riverHeight - 4 || std::abs(from.x) > gun->riverHalfWidth) continue;
        const glm::vec3 p = eye->worldToScreenPoint(centre);
        if (p.z <= 0) continue;
        // The gun aims where the touch meets the river: a fish whose tap misses it is not shot at.
        if (!gun->surfacePoint(p)) continue;
        const glm::vec2 pixels{p.x, screen.y - p.y};
        if (pixels.x < screen.x * kTapMargin || pixels.x > screen.x * (1 - kTapMargin) ||
            pixels.y < screen.y * kTapMargin || pixels.y > screen.y * (1 - kTapMargin))
            continue;
        // A fish behind or beside a button of the display is not tapped: the tap would be the button's.
        if (nearButton(pixels)) continue;
        seen.push_back({&fish->object(), pixels, glm::distance(centre, at)});
    }
    std::sort(seen.begin(), seen.end(),
              [](const Target& a, const Target& b) { return a.distance < b.distance; });
    return seen;
}

/// Units to the first thing in `lane` that only a lane change passes, or infinity.
float clearAhead(const View& view, int lane, float from = -1) {
    for (const Sighting& s : view.things)
        if (s.shape == Shape::Tall && s.far >= from && s.inLane(lane)) return s.near;
    return INFINITY;
}

bool passable(Shape shape) { return shape == Shape::Coin || shape == Shape::Prize || shape == Shape::Rival; }

/// Whether a rival runs in `lane` between the runner and `ahead` units: it gets there first.
bool rivalBefore(const View& view, int lane, float ahead) {
    for (const Sighting& s : view.things)
        if (s.shape == Shape::Rival && s.far > 0 && s.near < ahead && s.inLane(lane)) return true;
    return false;
}

/// The first obstacle of any shape in `lane` not yet passed, or the first beyond `from` units.
const Sighting* firstObstacle(const View& view, int lane, float from = -INFINITY) {
    for (const Sighting& s : view.things)
        if (!passable(s.shape) && s.far >= -0.5f && s.near > from && s.inLane(lane)) return &s;
    return nullptr;
}

/// A lane is safe to move into when nothing blocks it until `until` units ahead
/// and nothing that needs a jump or roll comes before the bot could make one.
bool safeLane(const View& view, int lane, float until, float delay = kReactionTime + kStrokeLatency) {
    if (lane < view.minLane || lane > view.maxLane) return false;
    if (clearAhead(view, lane) <= until) return false;
    const Sighting* first = firstObstacle(view, lane);
    return !first || first->near > view.speed * (delay + kLaneChangeTime);
}

/// The gesture whose hint the tutorial shows on screen now, if any.
std::optional<Gesture> hintOnScreen() {
    const TutorialManager* tutorial = TutorialManager::instance.get();
    if (!tutorial || !tutorial->isShowUI || !tutorial->hintShown()) return std::nullopt;
    return tutorial->curGesture;
}

/// Rocking the phone to answer the snowball's tilt hint: this far each way, this many steps a side.
constexpr float kHintRock = 0.6f;
constexpr long kHintRockSteps = 15;
/// A sling is pulled back by a drag this long (design units, a third of the screen), then let go.
constexpr float kSlingDrag = 420;
constexpr int kSlingDragMoves = 12;

class Autopilot {
public:
    bool shoots = true;  ///< taps the enemies it sees

    /// Lifts the finger and puts the phone level again when the bot lets go.
    void release(Driver& driver) {
        if (stroke_) drive_input::pushMouse(drive_input::Mouse::Up, stroke_->to);
        if (tapping_) drive_input::pushMouse(drive_input::Mouse::Up, *tapping_);
        tapping_.reset();
        stroke_.reset();
        queued_.clear();
        if (tilt_ != 0) driver.game().input().push({.kind = InputEventKind::Tilt, .tilt = 0});
        tilt_ = 0;
    }

    /// Called before every step while on.
    void tick(Driver& driver) {
        ++step_;
        driver_ = &driver;
        if (tapping_) {
            drive_input::pushMouse(drive_input::Mouse::Up, *tapping_);
            tapping_.reset();
            return;
        }
        if (stroke_) {
            continueStroke(driver);
            return;
        }
        if (drive_input::scriptTouching()) return;  // the script's finger is on the screen
        if (slashMelon()) return;
        if (!queued_.empty() && queued_.front().at <= step_) {
            // A jump planned in the air goes the moment the runner is down (a roll
            // in the air is fine: it drives the runner down).
            if (std::string(queued_.front().way) == "up" && inTheAir()) return;
            beginStroke(driver, queued_.front().way);
            queued_.pop_front();
            return;
        }
        if (answerSequence()) return;
        if (pullSling(driver)) return;
        if (useBuff(driver)) return;
        if (strikeBoss()) return;
        if (shoot()) return;
        std::optional<View> view = look();
        steerByTilt(driver, view);
        if (!view || view->tilting) return;
        if (takeFork(*view)) return;
        // Moves already on their way count as made: the lane they lead to, a jump or roll to come.
        Plan plan{view->target, 0, false, 0};
        for (const Move& move : queued_) {
            const std::string way = move.way;
            if (way == "left" || way == "right") {
                plan.lane += way == "left" ? -1 : 1;
                ++plan.laneMoves;
            } else {
                plan.vertical = true;
            }
            plan.busySteps = std::max(plan.busySteps, move.at - step_ + kStrokeSteps);
        }
        long at = std::max(step_ + reactionSteps(), queued_.empty() ? 0 : queued_.back().at + kStrokeSteps);
        for (const char* way : decide(*view, plan)) {
            queued_.push_back({at, way});
            at += kStrokeSteps;
        }
    }

private:
    struct Move {
        long at;          ///< step at which the stroke begins
        const char* way;  ///< "left", "right", "up" or "down"
    };
    /// What the moves on their way will have done.
    struct Plan {
        int lane;        ///< the lane they lead to
        int laneMoves;   ///< lane changes among them
        bool vertical;   ///< a jump or roll among them
        long busySteps;  ///< steps until the last of them is made
    };
    /// Steps a stroke takes from press to release.
    static constexpr long kStrokeSteps = drive_input::kQuickStrokeMoves + 2;
    struct Stroke {
        glm::vec2 from, to;
        int moved = 0;
        int moves = drive_input::kQuickStrokeMoves;
    };

    static long reactionSteps() { return std::lround(kReactionTime / Time::kStep); }

    /// A melon flying at the runner in slow motion: a reaction time after it slows, the finger
    /// slashes across it, to and fro, each pass a cut, until it is gone. The runner does not steer
    /// meanwhile, so nothing planned for the road counts.
    bool slashMelon() {
        const CuterItem* melon = melonToCut();
        const Camera* eye = Camera::main();
        if (!melon || !eye) {
            melonSince_ = -1;
            return false;
        }
        queued_.clear();
        if (melonSince_ < 0) melonSince_ = step_;
        if (step_ - melonSince_ < reactionSteps()) return true;
        const glm::vec3 p = eye->worldToScreenPoint(melon->object().position());
        if (p.z <= 0) return true;
        const glm::vec2 screen = glm::vec2(Canvas::screenPixels());
        const glm::vec2 at{p.x, screen.y - p.y};
        const glm::vec2 low = screen * kTapMargin, high = screen * (1 - kTapMargin);
        slashSide_ = -slashSide_;
        // A little slanted, as a thumb slashes.
        const glm::vec2 reach = glm::vec2(1, 0.3f) * (screen.x * kSlashReach * float(slashSide_));
        Stroke slash{glm::clamp(at - reach, low, high), glm::clamp(at + reach, low, high), 0, kSlashMoves};
        if (nearButton(slash.from) || nearButton(slash.to)) return true;
        drive_input::pushMouse(drive_input::Mouse::Down, slash.from);
        stroke_ = slash;
        return true;
    }
    long melonSince_ = -1;  ///< the step the melon was first seen slowed
    int slashSide_ = 1;     ///< which way the last slash went

    /// Taps the nearest enemy it has seen for a reaction time, now and then, as a player taps what
    /// it wants shot; true when it tapped.
    bool shoot() {
        if (!shoots) return false;
        std::vector<Target> targets = enemiesInView();
        followFingers(targets);
        if (targets.empty()) targets = fishInView();
        std::map<const SceneObject*, long> still;
        for (const Target& t : targets)
            still[t.object] = sighted_.count(t.object) ? sighted_[t.object] : step_;
        sighted_ = std::move(still);
        if (step_ < nextTap_) return false;
        for (const Target& t : targets) {
            if (step_ - sighted_[t.object] < reactionSteps()) continue;
            drive_input::pushMouse(drive_input::Mouse::Down, t.pixels);
            tapping_ = t.pixels;
            nextTap_ = step_ + std::lround(kTapInterval / Time::kStep);
            return true;
        }
        return false;
    }
    std::map<const SceneObject*, long> sighted_;  ///< when each enemy in view was first seen
    std::optional<glm::vec2> tapping_;            ///< the finger is down here, to lift at the next step

    /// A rescue or teaching waits for one swipe: the bot gives the one it shows,
    /// a reaction time after it shows, and nothing else meanwhile.
    bool answerSequence() {
        PlayerControl* player = PlayerControl::Instance();
        Character* c = player ? player->character.get() : nullptr;
        const SavePartnerSkillInfo* qte = c ? &c->savePartnerSkillInfo : nullptr;
        if (!qte || !qte->active || qte->qteCompleteNum >= int(qte->qteTargetsList.size())) {
            answering_ = false;
            return false;
        }
        if (!answering_) queued_.clear();  // what was planned for the road no longer counts
        answering_ = true;
        if (!queued_.empty()) return true;
        static constexpr const char* kWays[] = {"up", "down", "left", "right"};
        const int target = int(qte->qteTargetsList[size_t(qte->qteCompleteNum)]);
        if (target >= 0 && target < 4) queued_.push_back({step_ + reactionSteps(), kWays[target]});
        return true;
    }
    bool answering_ = false;

    /// A race buff in hand shows its button: the bot presses it a moment after it
    /// shows, between swipes, the way a player taps it.
    bool useBuff(Driver& driver) {
        if (tapUp_) {
            drive_input::pushMouse(drive_input::Mouse::Up, *tapUp_);
            tapUp_.reset();
            return true;
        }
        PlayerControl* player = PlayerControl::Instance();
        const bool held = player && player->characterData.buffInfo;
        if (!held) buffSince_ = -1;
        if (!held || !queued_.empty()) return false;
        if (buffSince_ < 0) buffSince_ = step_;
        if (step_ - buffSince_ < kBuffWaitSteps) return false;
        // With red-packet money to lose, a shield is kept for the missile: it goes up when the
        // target mark shows over the runner.
        const bool shield = player->characterData.buffInfo->type == BuffPropType::护盾;
        const bool marked = player->seekerMark && player->seekerMark->activeInHierarchy();
        if (shield && !marked && GameDataManager::getVali(G_DataType::红包, 0) > 0) return false;
        glm::vec2 at;
        try {
            at = driver.toPixels(Driver::tapTarget(driver, "BuffButton"));
        } catch (const DriveError&) {
            return false;  // no button shows it: nothing to press
        }
        drive_input::pushMouse(drive_input::Mouse::Down, at);
        tapUp_ = at;
        buffSince_ = -1;
        return true;
    }
    /// Steps from the buff button showing to the press.
    static constexpr long kBuffWaitSteps = 40;
    long buffSince_ = -1;
    std::optional<glm::vec2> tapUp_;

    /// Flown up to a road boss while the run waits, the runner strikes with every tap: the bot
    /// taps the middle of the screen, about seven times a second, until it is flown back.
    bool strikeBoss() {
        const PlayerAttackBossControl* finale = PlayerAttackBossControl::instance.get();
        if (!finale || !finale->IsAttack()) return false;
        queued_.clear();
        if (finale->isAttackMove || step_ < nextTap_) return true;
        const glm::vec2 at = driver_->toPixels(glm::vec2(0, 100));
        drive_input::pushMouse(drive_input::Mouse::Down, at);
        drive_input::pushMouse(drive_input::Mouse::Up, at);
        nextTap_ = step_ + kFinaleTapSteps;
        return true;
    }
    long nextTap_ = 0;  ///< the step before which the finger taps nothing, enemy or boss

    static bool inTheAir() {
        PlayerControl* player = PlayerControl::Instance();
        Character* c = player ? player->character.get() : nullptr;
        return c && c->isJump;
    }

    /// Where tilt steering holds the phone: toward the lane with the longest
    /// clear stretch, decided a reaction time before the hand moves.
    void steerByTilt(Driver& driver, const std::optional<View>& view) {
        float wanted = 0;
        if (hintOnScreen() == Gesture::River) {
            // The snowball's hint asks for a tilt: the phone is rocked until the hint goes.
            wanted = (step_ / kHintRockSteps) % 2 == 0 ? kHintRock : -kHintRock;
        } else if (view && view->tilting) {
            const int here = int(std::lround(view->lane));
            int best = here;
            for (int lane = view->minLane; lane <= view->maxLane; ++lane) {
                if (clearAhead(*view, lane) <= clearAhead(*view, best) + 1) continue;
                // The lean there sweeps across the lanes between: none may hold something alongside
                // or just ahead, or the runner leans into it.
                bool open = true;
                for (int way = std::min(here, lane); way <= std::max(here, lane); ++way)
                    if (way != here && clearAhead(*view, way) < view->speed * kTiltCrossTime) open = false;
                if (open) best = lane;
            }
            // Half a lane off gives a half tilt; rounded so that a steady hand sends nothing new.
            wanted = std::round(std::clamp((float(best) - view->lane) * kTiltPerLane, -1.0f, 1.0f) * 10) / 10;
            // While the lesson shows, the hand tries the tilt out as the hint asks: a rock to one
            // side and back, over and over, about the way it steers.
            if (tiltLessonShown()) {
                const bool swing = (step_ / kLessonRockSteps) % 2 != 0;
                wanted = std::clamp(wanted + (swing ? kLessonRock : -kLessonRock), -1.0f, 1.0f);
            }
        }
        tilts_.push_back({step_ + reactionSteps(), wanted});
        while (!tilts_.empty() && tilts_.front().at <= step_) {
            if (tilts_.front().amount != tilt_) {
                tilt_ = tilts_.front().amount;
                driver.game().input().push({.kind = InputEventKind::Tilt, .tilt = tilt_});
            }
            tilts_.pop_front();
        }
    }

    /// What to do about what is in view, once the reaction time has passed, after
    /// the moves already planned; nothing, one stroke, or two for a crossing.
    std::vector<const char*> decide(const View& view, const Plan& plan) {
        if (plan.vertical) return {};
        if (view.diving) return dive(view);
        // Seconds from now until a stroke decided now gets to the game.
        const float delay = kReactionTime + kStrokeLatency + float(plan.busySteps) * Time::kStep;
        const float lead = view.speed * delay;
        const int lane = plan.lane;
        const bool settled = plan.laneMoves == 0 && std::abs(view.lane - float(lane)) < 0.25f;
        const Sighting* first = firstObstacle(view, lane);
        if (first && first->shape == Shape::Tall && first->near - lead < view.speed * kDodgeHorizon &&
            settled) {
            const float until = first->far + 2;
            int best = 0;
            float bestClear = -1;
            for (int side : {-1, 1}) {
                int other = lane + side;
                if (!safeLane(view, other, until, delay)) continue;
                float clear = clearAhead(view, other);
                if (clear > bestClear) best = side, bestClear = clear;
            }
            if (best) return {best < 0 ? "left" : "right"};
            // Both neighbours are shut: cross two lanes if the middle is open right now.
            for (int side : {-2, 2}) {
                int other = lane + side, middle = lane + side / 2;
                if (safeLane(view, other, until, delay + kStrokeSteps * Time::kStep) &&
                    clearAhead(view, middle) > lead + 4) {
                    const char* way = side < 0 ? "left" : "right";
                    return {way, way};
                }
            }
        }
        // In the air, the obstacle being cleared is behind this jump; the next one may
        // already want its own jump or roll, made on landing.
        // Rolling, the one overhead is being passed; a jump for the next one ends the roll.
        if (view.jumping)
            first = firstObstacle(view, lane, view.speed * kJumpClears);
        else if (view.rolling)
            first = firstObstacle(view, lane, 1);
        if (first) {
            float contact = (first->near - lead) / view.speed;  // seconds after the swipe lands
            Shape shape = first->shape;
            // Nowhere to turn: go over or under whatever looks more open.
            if (shape == Shape::Tall) shape = first->bottom > kLowTop - first->top ? Shape::High : Shape::Low;
            if (shape == Shape::Low && contact <= kJumpLead) return {"up"};
            if (shape == Shape::High && contact <= kRollLead) return {"down"};
        }
        if (settled && !view.jumping && (!first || first->near > view.speed * 1.5f))
            if (const char* way = towardCoins(view)) return {way};
        return {};
    }

    /// Whether `s` is in the way of the runner's body at `depth`, in the runner's lane.
    static bool blocks(const View& view, const Sighting& s, int depth) {
        const float feet = view.levelHeight * float(depth);
        return !passable(s.shape) && s.inLane(view.target) && s.bottom < feet + kBodyHeight - kBodyMargin &&
               s.top > feet + kBodyMargin;
    }

    /// Whether the runner can head from depth `from` to `to` and stay there until `until` units
    /// ahead: nothing in the way at `to` that it has not passed when the swipe lands, nor at a depth
    /// it goes through before it is through it (about a second a level).
    static bool depthClear(const View& view, int from, int to, float until) {
        const float landed = view.speed * (kReactionTime + kStrokeLatency);
        const int step = to > from ? 1 : -1;
        for (const Sighting& s : view.things) {
            if (s.far < landed || s.near > until) continue;
            if (blocks(view, s, to)) return false;
            for (int d = from + step; d != to; d += step)
                if (s.near < landed + view.speed * (float(std::abs(d - from)) + 0.5f) && blocks(view, s, d))
                    return false;
        }
        return true;
    }

    /// In the vehicle lanes stay and up and down step the depth: the bot reads the rows ahead as
    /// they show, finds the nearest depth that is open through the first one in its way, and swipes
    /// there with a lead of a second and a half for the first level, more for each further one.
    /// With nothing in the way, it steps toward the coins ahead.
    std::vector<const char*> dive(const View& view) {
        const float landed = view.speed * (kReactionTime + kStrokeLatency);
        const Sighting* first = nullptr;
        for (const Sighting& s : view.things)
            if (s.far >= 0 && s.near < view.speed * kDepthHorizon && blocks(view, s, view.depth)) {
                first = &s;
                break;
            }
        const auto toward = [&](int to) {
            return std::vector<const char*>(size_t(std::abs(to - view.depth)),
                                            to > view.depth ? "up" : "down");
        };
        if (!first) {
            for (const Sighting& s : view.things) {
                if (s.shape != Shape::Coin || s.near < landed || s.near > kCoinRange ||
                    !s.inLane(view.target))
                    continue;
                const int level = std::clamp(int(std::floor((s.bottom + s.top) * 0.5f / view.levelHeight)), 0,
                                             view.depths - 1);
                if (level == view.depth) return {};
                const int to = view.depth + (level > view.depth ? 1 : -1);
                if (depthClear(view, view.depth, to, view.speed * kDepthHorizon)) return toward(to);
                return {};
            }
            return {};
        }
        for (int step = 1; step < view.depths; ++step)
            for (int side : {-1, 1}) {
                const int to = view.depth + side * step;
                if (to < 0 || to >= view.depths || !depthClear(view, view.depth, to, first->far + 1))
                    continue;
                // Levels to go from where the runner is now, which lags where it heads.
                const float levels = std::max(
                    float(step), std::abs(view.altitude - view.levelHeight * float(to)) / view.levelHeight);
                const float contact = (first->near - landed) / view.speed;
                if (contact > kDepthLead + kDepthLeadPerLevel * (levels - 1)) return {};
                return toward(to);
            }
        return {};
    }

    /// A step toward the nearest prize, else the nearest coins, when that lane is clear for a while.
    static const char* towardCoins(const View& view) {
        // A red packet first, raced for even behind a rival: only the first to touch it gets the money.
        for (bool packets : {true, false})
            for (const Sighting& s : view.things) {
                if (s.shape != Shape::Prize || s.packet != packets || s.far < 0 || s.near > kPrizeRange)
                    continue;
                int lane = int(std::lround((s.left + s.right) * 0.5f));
                if (!s.packet && s.contested && rivalBefore(view, lane, s.near))
                    continue;  // a racer ahead takes it first
                if (s.inLane(view.target)) return nullptr;
                int side = lane < view.target ? -1 : 1;
                if (safeLane(view, view.target + side, std::max(0.0f, s.near)))
                    return side < 0 ? "left" : "right";
                return nullptr;
            }
        for (const Sighting& s : view.things) {
            if (s.shape != Shape::Coin || s.near < 2 || s.near > kCoinRange) continue;
            if (s.inLane(view.target)) return nullptr;
            int lane = int(std::lround((s.left + s.right) * 0.5f));
            int side = lane < view.target ? -1 : 1;
            if (safeLane(view, view.target + side, view.speed * 2)) return side < 0 ? "left" : "right";
            return nullptr;
        }
        return nullptr;
    }

    /// At a fork a swipe picks, the runner follows the coins: standing in the fork's volume and seeing
    /// coins beyond the road's edge on the branch's side, it swipes that way, once a fork.
    bool takeFork(const View& view) {
        const ChangeTrackNodeByTouch* fork = forkUnderfoot();
        if (!fork) forkTaken_ = nullptr;
        if (!fork || fork == forkTaken_ || fork->turnInput == TurnDir::None) return false;
        const bool right = fork->turnInput == TurnDir::Right;
        const auto beyond = std::count_if(view.things.begin(), view.things.end(), [&](const Sighting& s) {
            return s.shape == Shape::Coin &&
                   (right ? s.left > float(view.maxLane) + 0.5f : s.right < float(view.minLane) - 0.5f);
        });
        if (beyond == 0) return false;
        forkTaken_ = fork;
        queued_.push_back({step_ + reactionSteps(), right ? "right" : "left"});
        return true;
    }

    /// Seated in a sling shot (its hint to pull back is up), one long drag down pulls it back and
    /// letting go fires it.
    bool pullSling(Driver& driver) {
        if (hintOnScreen() != Gesture::Slingshot_1) {
            slingSeenAt_.reset();
            return false;
        }
        // The hand moves a reaction time after the hint comes up.
        if (!slingSeenAt_) slingSeenAt_ = step_;
        if (step_ < *slingSeenAt_ + reactionSteps()) return false;
        slingSeenAt_.reset();
        Stroke s;
        s.from = driver.toPixels(drive_input::kSwipeStart);
        s.to = driver.toPixels(drive_input::kSwipeStart + glm::vec2(0, -kSlingDrag));
        s.moves = kSlingDragMoves;
        drive_input::pushMouse(drive_input::Mouse::Down, s.from);
        stroke_ = s;
        queued_.clear();
        return true;
    }

    void beginStroke(Driver& driver, const char* way) {
        Stroke s;
        s.from = driver.toPixels(drive_input::kSwipeStart);
        s.to = driver.toPixels(drive_input::kSwipeStart + drive_input::swipeOffset(way));
        drive_input::pushMouse(drive_input::Mouse::Down, s.from);
        stroke_ = s;
    }

    void continueStroke(Driver&) {
        Stroke& s = *stroke_;
        if (s.moved < s.moves) {
            ++s.moved;
            drive_input::pushMouse(drive_input::Mouse::Move,
                                   s.from + (s.to - s.from) * (float(s.moved) / float(s.moves)));
            return;
        }
        drive_input::pushMouse(drive_input::Mouse::Up, s.to);
        stroke_.reset();
    }

    struct Tilt {
        long at;
        float amount;
    };

    long step_ = 0;
    Driver* driver_ = nullptr;
    std::deque<Move> queued_;
    std::deque<Tilt> tilts_;
    float tilt_ = 0;
    std::optional<Stroke> stroke_;
    std::optional<long> slingSeenAt_;                    ///< the step the sling's hint was first seen
    const ChangeTrackNodeByTouch* forkTaken_ = nullptr;  ///< the fork whose branch is already picked
};

const char* shapeName(Shape shape) {
    switch (shape) {
        case Shape::Low:
            return "low";
        case Shape::High:
            return "high";
        case Shape::Tall:
            return "tall";
        case Shape::Coin:
            return "coin";
        case Shape::Prize:
            return "prize";
        case Shape::Rival:
            return "rival";
    }
    return "?";
}

void registerAutopilot() {
    Driver::addCommand("autopilot", "autopilot on|unarmed|off", [](Driver& d, const ScriptLine& line) {
        const std::string& how = Driver::word(line, 1);
        static std::shared_ptr<Autopilot> pilot;
        if (how == "off") {
            d.stopEveryStep("autopilot");
            if (pilot) pilot->release(d);
            pilot.reset();
        } else if (how == "on" || how == "unarmed") {
            if (!pilot) pilot = std::make_shared<Autopilot>();
            // Unarmed, it only steers: a level to be won by shooting is then lost.
            pilot->shoots = how == "on";
            d.everyStep("autopilot", [&d] { pilot->tick(d); });
        } else {
            throw DriveError("autopilot takes on, unarmed or off");
        }
    });
    // What the autopilot sees, nearest first: "SHAPE@AHEAD:LANES^HEIGHTS", as in
    // "low@12:-1.5..-0.5^0.0..0.7" (units ahead, lanes from the middle, units above the road).
    Driver::addProbe("ahead", [](Driver&, const std::string&) -> std::optional<std::string> {
        std::optional<View> view = look();
        if (!view) return std::string("nothing: no run going");
        std::string out = fmt::format("lane {:.1f}{}{}", view->lane, view->jumping ? " jumping" : "",
                                      view->rolling ? " rolling" : "");
        if (view->diving) out += fmt::format(" depth {}", view->depth);
        for (const Sighting& s : view->things)
            out += fmt::format(" {}@{:.0f}:{:.1f}..{:.1f}^{:.1f}..{:.1f}",
                               s.packet ? "packet" : shapeName(s.shape), s.near, s.left, s.right, s.bottom,
                               s.top);
        return out;
    });
}

DriveRegistration registration(registerAutopilot);

}  // namespace
