/*
 * Flies an object straight ahead and lays rows of three pickups at set distances, destroying the
 * hurting obstacles it touches. The first onUpdate fixes the path; later ones move the object and
 * a separate middle point by the same step, and CreateMusicItem places notes around that point.
 * The object goes once it has passed the end of the path.
 */
#include "run/skills/objects/skill_music.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
constexpr int kMusicNote = 7;  ///< collectible kind of the music note
constexpr float kNoteLift = 1;
}  // namespace

void SkillMusic::describe(Type<SkillMusic>& type) {
    type.field("speed", &SkillMusic::speed);
    type.field("firstDistance", &SkillMusic::firstDistance);
    type.field("row", &SkillMusic::row);
    type.field("levelInterval", &SkillMusic::levelInterval);
}
RIPPLE_TYPE(SkillMusic);

void SkillMusic::onOriginShift(glm::vec3 offset) {
    // These points are compared with the object's world position, so they have to shift with it.
    // moveDir is a direction and stays as it is.
    initPos -= offset;
    maxPos -= offset;
    middlePoint -= offset;
}

void SkillMusic::onUpdate() {
    SceneObject& self = object();
    const PlayerControl* player = PlayerControl::Instance();
    // Setting up on the first update means the path starts from wherever the object stands by
    // then.
    if (!startGame) {
        startGame = true;
        curRow = 0;
        moveDir = glm::normalize(self.forward());
        initPos = self.position();
        // With a firstDistance of 10, an interval of 5 and 3 rows, the rows fall at 10, 15 and 20
        // and the path ends at 25.
        maxPos = initPos + moveDir * (firstDistance + levelInterval * float(row));
        middlePoint = initPos;
        if (const Running* lane = player ? player->running.get() : nullptr) {
            const glm::vec3 start = lane->groundTrackInfo.start;
            // Normalizing a zero vector would give NaN; a zero direction makes the middle point
            // fall back to the track's start.
            const glm::vec3 along = glm::length(lane->groundTrackInfo.direct) > 0
                                        ? glm::normalize(lane->groundTrackInfo.direct)
                                        : glm::vec3(0);
            // Projecting the player onto the track's line centres the rows on that line, whichever
            // lane the player is in.
            middlePoint = start + along * glm::dot(player->object().position() - start, along);
            middlePoint.y = initPos.y;
        }
    }
    // The dot product turns negative once the object is beyond the end point.
    if (glm::dot(moveDir, maxPos - self.position()) < 0) {
        destroy(self);
        return;
    }
    const glm::vec3 step = moveDir * Time::delta() * speed;
    self.setPosition(self.position() + step);
    // After the last row the object flies on to the end of its path.
    if (curRow >= row) return;
    middlePoint += step;
    const glm::vec3 rowPoint = initPos + moveDir * (firstDistance + levelInterval * float(curRow));
    if (glm::dot(moveDir, rowPoint - self.position()) > 0) return;
    // Counted before the notes are made, so a row without ground is passed over, not retried. At
    // most one row is laid per update.
    ++curRow;
    const float width = player ? player->roadWidth : 3;
    CreateMusicItem(middlePoint);
    CreateMusicItem(middlePoint - self.right() * width);
    CreateMusicItem(middlePoint + self.right() * width);
}

void SkillMusic::CreateMusicItem(glm::vec3 position) {
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    const auto hit = Physics::raycast(position + glm::vec3(0, kRayHeight, 0), glm::vec3(0, -1, 0), kRayLength,
                                      layers::mask({"Ground"}));
    // Each note is checked by itself, so a gap in one lane leaves the others their notes.
    if (!hit) return;
    // From the pool, where the notes go back when collected or cleared: a new copy each
    // time would make the pool grow with every use of the skill.
    SceneObject* note = pool->GetSpawnObject(SpawnType::收集物, kMusicNote);
    if (!note) return;
    // The parent is set first, so the position is given with the note already in its final place
    // in the hierarchy.
    note->setParent(pool->musicItem.get());
    note->setPosition(hit->point + glm::vec3(0, kNoteLift, 0));
    note->setActive(true);
    if (PickupSpawn* pickup = note->getComponent<PickupSpawn>()) {
        pickup->Init(true, nullptr);
        // Set after Init, so the mark stands whatever Init does to it.
        pickup->isSkill = true;
    }
}

void SkillMusic::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Obstacle")) return;
    ObstacleComponent* obstacle = other.object().getComponentInParent<ObstacleComponent>();
    if (!obstacle || !obstacle->CheckPlayerHurt()) return;
    // Obstacles are destroyed here, not sent flying as in SkillBase.
    obstacle->OnDestroy();
    if (LevelModelManager* level = LevelModelManager::Instance.get();
        level && level->CompareTarget(LevelType::GetObstacle, obstacle->obstacleID))
        level->AddLevelTargetProgress(1);
}
