// The editor's buttons on an obstacle group: each lays one new holder of
// content below the group, and the enemy formations are kept numbered 1 … n.

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/shows/story_control.h"
#include "run/core/tutorial/tutorial_triggers.h"
#include "run/enemies/bosses/boss_control.h"
#include "run/enemies/enemy_control.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"

namespace {

/// A new child of `group` at its origin, unturned, at unit scale; on `layer` when one is given.
SceneObject& newHolder(SceneObject& group, const std::string& name, const char* layer = nullptr) {
    // The holder is parented on creation, so the pose set next is relative to the group: zero
    // offset, identity rotation and unit scale put it exactly on the group's own frame.
    SceneObject& holder = SceneObject::create(name, &group);
    holder.setLocalPosition(glm::vec3(0));
    holder.setLocalRotation(glm::quat(1, 0, 0, 0));
    holder.setLocalScale(glm::vec3(1));
    if (layer) holder.setLayer(layers::index(layer));
    return holder;
}

// Works for collider types with an `isTrigger` flag. As a trigger the collider reports overlaps
// without blocking movement.
template <class C>
void addTrigger(SceneObject& holder) {
    holder.addComponent<C>().isTrigger = true;
}

/// The formations below `group`, switched off ones too, ascending by number and renumbered 1 … n.
std::vector<EnemyContainer*> renumberedFormations(SceneObject& group) {
    // The search starts at the children, so a formation component on the group's own object is not
    // counted.
    std::vector<EnemyContainer*> formations;
    for (SceneObject* child : group.children())
        for (EnemyContainer* formation : child->getComponentsInChildren<EnemyContainer>(Inactive::Include))
            formations.push_back(formation);
    // The sort is stable, so formations sharing a number keep their tree order. Numbers 3, 1, 3
    // become 2, 1, 3: the old 1 stays first, then the two old 3s in the order they were found.
    std::stable_sort(formations.begin(), formations.end(), [](EnemyContainer* a, EnemyContainer* b) {
        return ObstacleGroup::ComparisonEnemyID(*a, *b) < 0;
    });
    // Closes gaps and removes duplicates, which lets a caller use the count plus one as the next
    // free number.
    for (size_t i = 0; i < formations.size(); ++i) formations[i]->containerID = int(i) + 1;
    return formations;
}

}  // namespace

// The new group joins `pickupGroups` at once, unlike most holders made here, which enter their
// list only when `SerializeObstacles` gathers them from the tree.
void ObstacleGroup::CreateCoinSpline() {
    SceneObject& holder = newHolder(object(), "金币", "Item");
    PickupSpawnGroup& group = holder.addComponent<PickupSpawnGroup>();
    holder.addComponent("SpawnCreater");
    pickupGroups.emplace_back(&group);
}

void ObstacleGroup::CreateCameraParameterRecored() {
    SceneObject& holder = newHolder(object(), "替换相机参数", "Obstacle");
    CameraParameterRecorder& recorder = holder.addComponent<CameraParameterRecorder>();
    // What the run camera shows now is where the designer starts from.
    SceneObject* box = SceneObject::find("CameraBox");
    // Each link is looked up separately: without the box or its follow component the recorder
    // keeps its defaults, and a missing camera does not stop the target's pose from being copied,
    // or the reverse.
    if (const CameraFollow* follow = box ? box->getComponent<CameraFollow>() : nullptr) {
        if (const Camera* camera = follow->cam.get()) {
            recorder.fileOfView = camera->fieldOfView;
            recorder.farClipPlane = camera->farClip;
        }
        // The pose is taken in the target's local space, with the rotation as Euler angles.
        if (const SceneObject* target = follow->target.get()) {
            recorder.targetPos = target->localPosition();
            recorder.targetRot = target->localEulerAngles();
        }
    }
    // The sphere's centre and radius are part of what is stored: `TransObstacleGroupData` copies
    // them into the camera record.
    addTrigger<SphereCollider>(holder);
}

void ObstacleGroup::CreateObstacleContainer() {
    // The name can stay blank here because the numbering loop below names every live container,
    // this one included.
    SceneObject& holder = newHolder(object(), "", "Obstacle");
    addTrigger<BoxCollider>(holder);
    obstacleContainers.emplace_back(&holder.addComponent<ObstacleContainer>());
    // The containers are numbered by their place in the list; an empty place keeps its number.
    for (size_t i = 0; i < obstacleContainers.size(); ++i)
        if (ObstacleContainer* container = obstacleContainers[i].get()) {
            // Name and number both come from the index, so they agree. With a list of A, an empty
            // place and C, adding one gives A 1, C 3 and the new container 4.
            container->object().setName("障碍组容器" + std::to_string(i + 1));
            container->containerId = int(i) + 1;
        }
}

// Gets neither layer nor collider, and is not yet in `enemys`; the next capture picks it up from
// the tree.
void ObstacleGroup::CreateEnemy() { newHolder(object(), "怪物").addComponent<EnemyControl>(); }

void ObstacleGroup::CreateRoadMode() {
    SceneObject& holder = newHolder(object(), "道路切换", "Obstacle");
    holder.addComponent<SwitchRoadMode>();
    addTrigger<BoxCollider>(holder);
}

void ObstacleGroup::CreateStoryControl() {
    SceneObject& holder = newHolder(object(), "剧情", "Obstacle");
    holder.addComponent<StoryControl>();
    addTrigger<BoxCollider>(holder);
}

void ObstacleGroup::CreateTutorialShow() {
    SceneObject& holder = newHolder(object(), "新手教学", "Item");
    holder.addComponent<TutorialShow>();
    addTrigger<SphereCollider>(holder);
}

void ObstacleGroup::CreatBoss() { newHolder(object(), "Boss").addComponent<BossObstacle>(); }

void ObstacleGroup::CreatNPC() { newHolder(object(), "NPC").addComponent<PlebObstacle>(); }

void ObstacleGroup::CreateEnemyContainer() {
    // The existing formations are renumbered before the new one is created, otherwise the search
    // would find it too and sort it by its default number. Formations 2 and 5 become 1 and 2, and
    // the new one gets 3.
    std::vector<EnemyContainer*> formations = renumberedFormations(object());
    EnemyContainer& added = newHolder(object(), "怪物组容器").addComponent<EnemyContainer>();
    added.containerID = int(formations.size()) + 1;
    formations.push_back(&added);
    enemyContainers.assign(formations.begin(), formations.end());
}

// Compares instead of subtracting, so numbers far apart cannot overflow: 2 against 5 gives -1.
int ObstacleGroup::ComparisonEnemyID(const EnemyContainer& a, const EnemyContainer& b) {
    return a.containerID > b.containerID ? 1 : a.containerID < b.containerID ? -1 : 0;
}

// Renumbering comes first because each placement copies the final number of the formation it lies
// under. Placements outside any formation keep the number they have.
void ObstacleGroup::UpdateEnemyContainerInEditor() {
    const std::vector<EnemyContainer*> formations = renumberedFormations(object());
    for (EnemyContainer* formation : formations)
        for (EnemyControl* placement :
             formation->object().getComponentsInChildren<EnemyControl>(Inactive::Include))
            placement->containerId = formation->containerID;
    enemyContainers.assign(formations.begin(), formations.end());
}

void ObstacleGroup::DrawGizmos() const {
    if (!showGizmos) return;
    // Matrix and colour are static, shared by whatever else draws, so both are set on each call.
    // The identity matrix makes the positions below world positions.
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::green;
    for (const Ref<EnemyControl>& entry : enemys)
        if (const EnemyControl* placement = entry.get()) {
            const SceneObject& at = placement->object();
            // The offset follows the placement's own up direction. For an upright placement at
            // height 2 the centre is at 2.5, so the cube spans 2 to 3 and stands on the placement
            // point.
            editing::Gizmos::DrawCube(at.position() + at.up() * 0.5f, glm::vec3(1));
        }
}
