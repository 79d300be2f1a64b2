/*
 * Keeps the pet container in step with the player's track cursor and runs the skill that sends out
 * copies of the carried pet. UseSkill sets the counters; onLateUpdate then advances PetSkillLogic,
 * which calls CreateSkillPet when an entry's interval has passed. The skill counts as running
 * until the last copy is gone, whether its SkillPet reported that or its reference was found
 * empty. Placing the container is a separate step of the same late update.
 */
#include "run/skills/bodies/pet_control.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_id.h"
#include "meta/collection/game_model_helper.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/paths/movement_behaviour.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/objects/skill_pet.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/track_info.h"

void PetSkillConfig::describe(Type<PetSkillConfig>& type) {
    type.field("trackType", &PetSkillConfig::trackType);
    type.field("scale", &PetSkillConfig::scale);
    type.field("interval", &PetSkillConfig::interval);
}
RIPPLE_TYPE(PetSkillConfig);

void PetControl::describe(Type<PetControl>& type) {
    type.field("petEffect", &PetControl::petEffect);
    type.field("runOffset", &PetControl::runOffset);
    type.field("petSkillConfig", &PetControl::petSkillConfig);
    type.method("Reset", &PetControl::Reset);
}
RIPPLE_TYPE(PetControl);

void PetControl::onCreated() { instance = this; }

void PetControl::onDestroyed() {
    // A newer pet control may have registered since; that one must stay.
    if (instance.get() == this) instance.reset();
}

void PetControl::Reset() {
    isSkill = false;
    skillObjList.clear();
}

bool PetControl::UseSkill(int skills, float life) {
    if (!LevelModelManager::Instance || isSkill) return false;
    PlayerControl* player = PlayerControl::Instance();
    ShipsControl* ship =
        player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    if (!ship || !ship->Pet) return false;
    isSkill = true;
    curTime = 0;
    skillCount = skills;
    duration = life;
    count = 0;
    // Without entries the defaults apply: middle lane, scale 1 and no wait.
    curSkillConfig = petSkillConfig.empty() ? PetSkillConfig{} : petSkillConfig.front();
    return true;
}

void PetControl::PetSkillLogic() {
    if (!isSkill) return;
    if (skillCount > 0) {
        // A step either sends a pet or adds time, not both. With an interval of 0 three pets leave
        // in three successive steps.
        if (curTime >= curSkillConfig.interval) {
            CreateSkillPet();
            curTime = 0;
            --skillCount;
            ++count;
            // count has just been raised and so points at the next entry: with two entries the
            // order is 0, 1, 0, 1.
            if (!petSkillConfig.empty())
                curSkillConfig = petSkillConfig[size_t(count) % petSkillConfig.size()];
        } else {
            curTime += Time::delta();
        }
        return;
    }
    // Sending is over, but UseSkill keeps refusing until the copies already on the road are gone.
    std::erase_if(skillObjList, [](const Ref<SceneObject>& o) { return !o; });
    if (skillObjList.empty()) isSkill = false;
}

namespace {
/// The template the pet's model was built from, which a copy wears; empty when unknown.
std::string carriedPetTemplate() {
    PlayerControl* player = PlayerControl::Instance();
    const ShipsControl* ship =
        player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    const PetModelController* model = ship ? ship->petModelCtrl.get() : nullptr;
    const GameModelHelper* pets = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Pet1);
    // petId counts from Pet1, so the lookup below adds the two. A negative petId means that no pet
    // has been set.
    if (!model || !pets || model->petId < 0) return {};
    const auto& built = pets->getAllModel();
    const auto found = built.find(static_cast<int>(ItemIDCustom::Pet1) + model->petId);
    return found == built.end() ? std::string() : found->second.path();
}
}  // namespace

void PetControl::CreateSkillPet() {
    if (!petEffect) return;
    // The copy is the carried pet's double; without a known pet it keeps the template's own.
    const std::string look = carriedPetTemplate();
    SceneObject& pet = look.empty() ? petEffect.instantiate()
                                    : content::instantiate(petEffect.path(), nullptr, {{"pet", look}});
    pet.setLocalScale(glm::vec3(curSkillConfig.scale));
    pet.setActive(true);
    skillObjList.emplace_back(&pet);
    if (SkillPet* copy = pet.getComponent<SkillPet>()) {
        // The callback can come after this control has been destroyed, so it holds a reference
        // that is tested at the call instead of a bare this.
        Ref<PetControl> self(this);
        copy->SetTrackID(curSkillConfig.trackType, [self](SceneObject* obj) {
            if (PetControl* pets = self.get()) pets->RemoveSkillPetEvt(obj);
        });
        copy->SetDuration(duration);
    }
}

void PetControl::RemoveSkillPetEvt(SceneObject* obj) {
    std::erase_if(skillObjList, [obj](const Ref<SceneObject>& o) { return o.get() == obj; });
}

void PetControl::onLateUpdate() {
    // In other game states both the skill's clock and the container stand still.
    if (Master::gameState != GameState::Running && Master::gameState != GameState::LevelComplete) return;
    PetSkillLogic();
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (!level || !level->IsEnemyLevel()) return;
    follow();
}

void PetControl::follow() {
    PlayerControl* player = PlayerControl::Instance();
    if (!player || !player->playerTrackInfo.curGround) return;
    // A copy: enemies and placements read the player's own cursor after this.
    EnemyTrackInfo cursor;
    cursor.Clone(player->playerTrackInfo);
    // The cursor's place is its start plus the distance covered: a start at z 100 with 3 covered
    // along +z gives z 103.
    glm::vec3 point = cursor.start + cursor.moveDir * cursor.trackPoint.deltaDistance;
    // Along the road by the offset: back walks return the forward-pointing stretch.
    if (runOffset.z >= 0)
        point += MovementBehaviour::MoveForward(cursor, runOffset.z);
    else
        point -= MovementBehaviour::MoveBack(cursor, -runOffset.z);
    // Read after the walk, so the rotation is that of the pet's place on the road and not the
    // player's.
    const glm::quat along = MovementBehaviour::GetQuaternionLerp(cursor);
    object().setPosition(point);
    object().setRotation(along);
    // The rotation has to be set before this: right() and up() are then the turned object's axes,
    // and the side and height offsets follow the bend.
    object().setPosition(point + object().right() * runOffset.x + object().up() * runOffset.y);
}
