/*
 * Runs a stage that shows one item at a time, with the item's tag choosing the branch in most
 * steps. init stores the item and calls Refresh, which picks a model, plays the select sound,
 * sends animation messages and then fills the texts. The steps share m_model, which the stage
 * owns, and the pair m_item and m_itemOld, whose ids tell whether the item changed. A stage of
 * type Special waits for a separate RefreshAnimation call before it animates. The treasure box has
 * its own path: PlayTreasureAnimation starts the clip and schedules getPackage, which runs the
 * callback.
 */
#include "ui/collection/role_stage/ui_model_helper.h"

#include "engine/data/templates.h"
#include "meta/collection/hat_manager.h"
#include "ui/collection/companions/ui_companion_card.h"
#include "ui/collection/role_stage/ui_model_creator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/game_model_helper.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/music_manager.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"

namespace {
constexpr int kUILayer = 5;
// First item id of each kind. Subtracting it gives the zero-based index used for sounds and
// animation messages, so weapon 853 becomes 3. The same number also picks the kind's model source.
constexpr int kFirstRole = 100, kFirstPet = 31, kFirstWeapon = 850, kFirstBackpack = 500, kFirstHat = 400,
              kFirstCompanion = 1400, kFirstShip = 1300;
constexpr int kIdleVariants = 3;
/// The role's model holder: its controller answers the stage's animations by name.
constexpr std::string_view kRoleHolder = "Players/Prefab/PlayerPrefab";

/// The role's figure on the run's model holder, as the model loader builds a role.
SceneObject& figureOnHolder(const std::string& figure, int roleIndex) {
    // Made before the holder is looked for, so the bare figure can still be returned when the
    // holder template is missing.
    SceneObject& made = content::instantiate(figure);
    if (!content::templateExists(kRoleHolder)) return made;
    SceneObject& holder = content::instantiate(kRoleHolder);
    made.setParent(&holder, false);
    // Zeroed after the parenting, because a local position counts from the parent.
    made.setLocalPosition(glm::vec3(0));
    // The index is already counted from kFirstRole by the caller, so role 103 arrives here as 3.
    holder.sendMessage("Init", roleIndex);
    return holder;
}
constexpr const char* kOpenClip = "open";
// Must stay equal to the name under which describe registers getPackage, since the end of the box
// opening is scheduled and cancelled by this string.
constexpr const char* kEndCall = "getPackage";

GameModelHelper* source(int start) {
    return GameModelHelper::getGameModelHelperByItemIDStart(static_cast<ItemIDCustom>(start));
}

// Systems on inactive children are included, so effects that are switched off at the moment get
// the call as well.
void particles(SceneObject& model, bool on) {
    for (ParticleSystem* system : model.getComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        if (on) {
            system->play();
        } else {
            system->stop();
        }
    }
}
}  // namespace

void describe(Enum<TypeModelShow>& e) {
    e.value("Default", TypeModelShow::Default)
        .value("Special", TypeModelShow::Special)
        .value("SpecielEquipment", TypeModelShow::SpecielEquipment)
        .value("SpeciclPet", TypeModelShow::SpeciclPet)
        .value("SpeciclPetTrue", TypeModelShow::SpeciclPetTrue);
}

void UIModelHelper::PosInfo::describe(Type<PosInfo>& type) {
    type.field("size", &PosInfo::size);
    type.field("pos", &PosInfo::pos);
    type.field("rotate", &PosInfo::rotate);
}

void UIModelHelper::describe(Type<UIModelHelper>& type) {
    type.field("m_modelParent", &UIModelHelper::m_modelParent);
    type.field("m_type", &UIModelHelper::m_type);
    type.field("m_isMusicUpgrade", &UIModelHelper::m_isMusicUpgrade);
    type.field("m_isMusicModel", &UIModelHelper::m_isMusicModel);
    type.field("rolePos", &UIModelHelper::rolePos);
    type.field("defaultRolePos", &UIModelHelper::defaultRolePos);
    type.field("equipmentPos", &UIModelHelper::equipmentPos);
    type.field("defaultEquipmentPos", &UIModelHelper::defaultEquipmentPos);
    type.field("petPos", &UIModelHelper::petPos);
    type.field("defaultPetPos", &UIModelHelper::defaultPetPos);
    type.field("shipPos", &UIModelHelper::shipPos);
    type.field("defaultShipPos", &UIModelHelper::defaultShipPos);
    type.field("packagePos", &UIModelHelper::packagePos);
    type.field("m_labelDescription", &UIModelHelper::m_labelDescription);
    type.field("m_labelName", &UIModelHelper::m_labelName);
    type.field("m_spriteItem", &UIModelHelper::m_spriteItem);
    type.field("m_spriteGrade", &UIModelHelper::m_spriteGrade);
    type.field("m_textureBackground", &UIModelHelper::m_textureBackground);
    type.field("m_backgroundRole", &UIModelHelper::m_backgroundRole);
    type.field("m_vec3Role", &UIModelHelper::m_vec3Role);
    type.field("m_backgroundEquipment", &UIModelHelper::m_backgroundEquipment);
    type.field("m_vec3Equipment", &UIModelHelper::m_vec3Equipment);
    type.field("m_backgroundHat", &UIModelHelper::m_backgroundHat);
    type.field("m_vec3Hat", &UIModelHelper::m_vec3Hat);
    type.field("m_backgroundBackpack", &UIModelHelper::m_backgroundBackpack);
    type.field("m_vec3Backpck", &UIModelHelper::m_vec3Backpck);
    type.field("m_backgroundPet", &UIModelHelper::m_backgroundPet);
    type.field("m_vec3Pet", &UIModelHelper::m_vec3Pet);
    type.field("m_backgoundCompanion", &UIModelHelper::m_backgoundCompanion);
    type.field("m_vec3Companion", &UIModelHelper::m_vec3Companion);
    type.field("m_companionCard", &UIModelHelper::m_companionCard);
    type.field("roleUpgradeEffect", &UIModelHelper::roleUpgradeEffect);
    type.field("roleUpgradePosInfo", &UIModelHelper::roleUpgradePosInfo);
    type.field("itemID_test", &UIModelHelper::itemID_test);
    type.method("test_modelByItemID", &UIModelHelper::test_modelByItemID);
    type.method("getPackage", &UIModelHelper::getPackage);
    type.method("PlayRoleUpgradeEffect", &UIModelHelper::PlayRoleUpgradeEffect);
}
RIPPLE_TYPE(UIModelHelper);

std::string UIModelHelper::selectText(int role, int weapon, int backpack, int kind) {
    return fmt::format("{}_{}_{}_{}", role, weapon, backpack, kind);
}

void UIModelHelper::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIModelHelper::onItemUpgrade));
}

void UIModelHelper::onDisabled() {
    // A box that is still opening loses its end call here, so its callback does not run after the
    // stage is disabled.
    cancelInvoke(kEndCall);
    stop("UpdateAnimation");
    // Enabling the stage does not bring the model back. The next init or Refresh finds m_model
    // empty and builds it again, even for the same item.
    destroyModel();
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UIModelHelper::onItemUpgrade));
}

void UIModelHelper::init(int itemID, bool isTouch) {
    const ItemManager* items = ItemManager::instance.get();
    init(items ? items->GetItem(itemID) : Item(itemID), isTouch);
}

void UIModelHelper::init(const Item& item, bool isTouch) {
    // Saved before m_item is overwritten, because Refresh compares the two ids to detect a change.
    m_itemOld = m_item;
    m_item = item;
    m_isTouch = isTouch;
    Refresh();
}

void UIModelHelper::destroyModel() {
    if (SceneObject* model = m_model.get()) destroy(*model);
    m_model = nullptr;
}

void UIModelHelper::Refresh() {
    if (!hasItem()) {
        destroyModel();
        return;
    }
    const bool changed = m_item.itemId != m_itemOld.itemId;
    // The same item is loaded again when its model is gone, as after onDisabled. A companion
    // leaves m_model empty, so each Refresh goes through chooseModel and playSelectSound again for
    // it.
    if (!m_model || changed) {
        chooseModel();
        playSelectSound();
    }
    // A Special stage gets its animation from RefreshAnimation, which the owner calls when it is
    // ready. A SpecielEquipment stage shows bare gear and is not animated at all.
    if (m_type != TypeModelShow::Special && m_type != TypeModelShow::SpecielEquipment) refreshAnimation();
    // Has to follow chooseModel, because refreshTexts shows the item's own icon only when no model
    // stands on the stage.
    if (changed) refreshTexts();
}

int UIModelHelper::getDefaultItemIDRole() const {
    if (m_type == TypeModelShow::Special) return m_lastRoleItemID;
    if (m_type == TypeModelShow::Default) return RoleManager::instance().getCurRoleItemID();
    return 0;
}

// Uses the role source when there is one, and otherwise the template that
// UIModelCreator::FigurePath names. A role that cannot be found clears the stage, since
// SetModelInfo is then given null.
void UIModelHelper::showRole(int roleItemId) {
    auto role = RoleManager::instance().getRoleAttr(roleItemId);
    GameModelHelper* roles = source(kFirstRole);
    if (!roles && role) {
        // Without a loader of their own the roles show the figure the role pages use.
        const std::string figure = UIModelCreator::FigurePath(role->itemID);
        SetModelInfo(figure.empty() ? nullptr : &figureOnHolder(figure, role->itemID - kFirstRole), rolePos);
        return;
    }
    if (!roles || !role) {
        SetModelInfo(nullptr, rolePos);
        return;
    }
    // modelObj is preferred; defaultObj is the fallback and has a placement of its own. Pets and
    // ships follow the same rule. When both are empty the stage ends up empty.
    ModelInfoItem info = roles->loadModle(role->itemID);
    if (SceneObject* model = info.modelObj.get())
        SetModelInfo(model, rolePos);
    else
        SetModelInfo(info.defaultObj.get(), defaultRolePos);
}

// Branches on the tag and, for gear, on the stage type. The SpecielEquipment branches must stand
// before the general gear branch, which would otherwise put a role on the stage. An unknown tag
// clears the stage, while a fish leaves the present model standing.
void UIModelHelper::chooseModel() {
    const std::string& tag = m_item.tag;
    if (UICompanionCard* card = m_companionCard.get(); card && tag != "companion")
        card->object().setActive(false);
    if (tag == "role") {
        // Remembered so that a Special stage can show this role again when a weapon, hat or
        // backpack is selected next.
        m_lastRoleItemID = m_item.itemId;
        showRole(m_item.itemId);
    } else if (tag == "pet") {
        const PetManager* pets = PetManager::instance.get();
        auto pet = pets ? pets->getPetAttributeByItemID(m_item.itemId) : nullptr;
        GameModelHelper* models = source(kFirstPet);
        // The pet source is asked by m_PetId, not by item id, so the pet has to be looked up
        // first. An unknown pet gives an empty result and clears the stage.
        ModelInfoItem info = pet && models ? models->loadModle(pet->m_Config.m_PetId) : ModelInfoItem{};
        if (SceneObject* model = info.modelObj.get())
            SetModelInfo(model, petPos);
        else
            SetModelInfo(info.defaultObj.get(), defaultPetPos);
    } else if (tag == "equipment" && m_type == TypeModelShow::SpecielEquipment) {
        GameModelHelper* weapons = source(kFirstWeapon);
        ModelInfoItem info = weapons ? weapons->loadModle(m_item.itemId, true) : ModelInfoItem{};
        // Only defaultObj is used for a bare weapon, whereas the hat and backpack branch below
        // takes modelObj. Both use the same placement.
        SetModelInfo(info.defaultObj.get(), defaultEquipmentPos);
    } else if ((tag == "hat" || tag == "backpack") && m_type == TypeModelShow::SpecielEquipment) {
        // A gear stage shows the hat or the backpack itself rather than a role wearing it.
        GameModelHelper* models = source(tag == "hat" ? kFirstHat : kFirstBackpack);
        ModelInfoItem info = models ? models->loadModle(m_item.itemId) : ModelInfoItem{};
        SetModelInfo(info.modelObj.get(), defaultEquipmentPos);
    } else if (tag == "equipment" || tag == "hat" || tag == "backpack") {
        // Tells whether the previous item was already shown on a role. Going from a weapon to a
        // backpack on a Special stage keeps the model, while coming from a pet loads the last role
        // afresh.
        const bool worn = m_itemOld.tag == "backpack" || m_itemOld.tag == "equipment";
        // A special stage keeps its role and only changes what it wears.
        if (!(m_type == TypeModelShow::Special && worn && m_model)) showRole(getDefaultItemIDRole());
    } else if (tag == "ship") {
        GameModelHelper* ships = source(kFirstShip);
        ModelInfoItem info = ships ? ships->loadModle(m_item.itemId) : ModelInfoItem{};
        if (SceneObject* model = info.modelObj.get())
            SetModelInfo(model, shipPos);
        else
            SetModelInfo(info.defaultObj.get(), defaultShipPos);
    } else if (tag == "package") {
        SetModelInfo(GameModelHelper::loadModelGift(), packagePos);
        // Works on m_model, so it can only run once SetModelInfo has placed the box.
        restBox();
    } else if (tag == "companion") {
        destroyModel();
        // The card stands in for a companion's model.
        if (UICompanionCard* card = m_companionCard.get()) {
            card->object().setActive(true);
            card->initByItemID(m_item.itemId, true);
        }
    } else if (tag == "fish") {
        // the model shown stays
    } else {
        destroyModel();
    }
}

// Takes ownership of the model. The former one is destroyed first, even when the new one is null,
// so null serves to clear the stage. The model now on the stage must not be passed in again: it
// would be destroyed before being placed.
void UIModelHelper::SetModelInfo(SceneObject* model, const PosInfo& posInfo) {
    destroyModel();
    if (!model) return;
    m_model = model;
    GameUtil::SetSceneObjectLayer(*model, kUILayer);
    // Parented before the placement is written, since position, angles and scale are all relative
    // to the parent.
    model->setParent(m_modelParent ? m_modelParent.get() : &object(), false);
    model->setLocalPosition(posInfo.pos);
    model->setLocalEulerAngles(posInfo.rotate);
    model->setLocalScale(glm::vec3(posInfo.size));
}

// Sounds go by index within the kind, so pet 33 plays select sound 2. Hats, ships, fish and
// packages have no branch and only leave a log line; the box gets its sound from restBox instead.
void UIModelHelper::playSelectSound() {
    MusicManager* music = MusicManager::instance.get();
    if (!m_isMusicModel || !music) return;
    const std::string& tag = m_item.tag;
    const int id = m_item.itemId;
    if (tag == "role")
        music->PlayerRoleSound(id - kFirstRole, 0);
    else if (tag == "pet")
        music->PlaySelectPet(id - kFirstPet);
    else if (tag == "equipment")
        music->PlayEquipmentSelect(id - kFirstWeapon);
    else if (tag == "backpack")
        music->PlayBackpackSelect(id - kFirstBackpack);
    else if (tag == "companion")
        music->PlayCompanionSelect(id - kFirstCompanion);
    else
        SorvikLog::Log(fmt::format("UIModelHelper: {} 无音效!", tag));
}

// Plays the select or touch animation again without reloading the model or the texts. The touch
// flag is stored, so a later Refresh uses it too until init sets a new one.
void UIModelHelper::RefreshAnimation(bool isTouch) {
    m_isTouch = isTouch;
    refreshAnimation();
}

namespace {
/// The weapon's stage of rebirth (0 for a weapon without a row).
int weaponReborn(int itemId) {
    auto weapon = EquipmentManage::instance().getEquipmentByItemID(itemId);
    return weapon ? GameHelper::getRebornCount(*weapon) : 0;
}
}  // namespace

void UIModelHelper::refreshAnimation() {
    // Stopped before the early return, so that the idle loop of a pet shown earlier does not go on
    // driving whatever model comes next.
    stop("UpdateAnimation");
    SceneObject* model = m_model.get();
    if (!model || m_type == TypeModelShow::SpecielEquipment) return;
    const std::string& tag = m_item.tag;
    // A role item is looked up by its own id, while gear is looked up by the role that wears it on
    // this type of stage.
    const int role =
        RoleManager::instance().getOldRoleID(tag == "role" ? m_item.itemId : getDefaultItemIDRole());
    const bool special = m_type == TypeModelShow::Special;
    if (tag == "role") {
        // A special stage dresses the role in what it carries.
        const int weaponId = special ? EquipmentManage::instance().getCurEquipmentItemID() : -1;
        // -1 stands for no weapon. Weapon 853 gives 3, while an id of 0 gives -850 and is raised
        // to -1. The backpack index below is clamped in the same way.
        const int weapon = special ? std::max(weaponId - kFirstWeapon, -1) : -1;
        const int backpack =
            special ? std::max(BackpackManager::instance().getCurBackpackItemID() - kFirstBackpack, -1) : -1;
        // The touch text holds weapon and backpack only, such as 3_-1. The select text puts the
        // role in front and a kind at the end: 1 for a role, 2 for a weapon, 3 for a backpack.
        if (m_isTouch)
            model->sendMessage("playTouch", fmt::format("{}_{}", weapon, backpack));
        else
            model->sendMessage("playSelectRoleAni", selectText(role, weapon, backpack, 1));
        model->sendMessage("hideWaterParticle");
        // Sent after the animation message, and only when the role carries a weapon whose stage of
        // rebirth can be shown.
        if (weapon != -1) model->sendMessage("initWeaponByLevel", weaponReborn(weaponId));
    } else if (tag == "equipment") {
        const int weapon = m_item.itemId - kFirstWeapon;
        if (m_isTouch)
            model->sendMessage("playTouch", fmt::format("{}_-1", weapon));
        else
            model->sendMessage("playSelectRoleAni", selectText(role, weapon, -1, 2));
        model->sendMessage("initWeaponByLevel", weaponReborn(m_item.itemId));
        model->sendMessage("hideWaterParticle");
    } else if (tag == "backpack") {
        const int backpack = m_item.itemId - kFirstBackpack;
        if (m_isTouch)
            model->sendMessage("playTouch", fmt::format("-1_{}", backpack));
        else
            model->sendMessage("playSelectRoleAni", selectText(role, -1, backpack, 3));
        model->sendMessage("hideWaterParticle");
    } else if (tag == "pet") {
        // The two preview stages start on the first idle; the preview wears the first dress.
        const bool preview = m_type == TypeModelShow::SpeciclPet || m_type == TypeModelShow::SpeciclPetTrue;
        model->sendMessage("stopAllParticle");
        if (m_isTouch) {
            // The idle loop stays stopped after a touch. It would send playIdleAni as soon as it
            // saw no idle playing and so cut in on the touch animation.
            model->sendMessage("playTouch");
        } else {
            // Started under the name that refreshAnimation and onDisabled use to stop it; the two
            // strings have to match.
            start(UpdateAnimation(), "UpdateAnimation");
            model->sendMessage("playIdleAni", preview ? 1 : Random::range(1, kIdleVariants + 1));
        }
        const PetManager* pets = PetManager::instance.get();
        auto pet = pets ? pets->getPetAttributeByItemID(m_item.itemId) : nullptr;
        const int reborn = pet ? GameHelper::getRebornCount(*pet) : 0;
        // A SpeciclPet stage sends 1 whatever the pet's progress. Other stages, SpeciclPetTrue
        // included, send the real rebirth count, or 0 when the pet is not found.
        model->sendMessage("UpdateSkin", m_type == TypeModelShow::SpeciclPet ? 1 : reborn);
    } else {
        SorvikLog::Log(std::string(special ? "UIModelHelper: " : "UIModelHelper:") + tag + " 无动画!");
    }
}

// Starts a new idle whenever the interface does not report one playing for the model. The loop has
// no end of its own and runs until it is stopped by name. It checks every second frame, and a
// SpeciclPet stage stays on variant 1 while the others draw one at random.
Routine UIModelHelper::UpdateAnimation() {
    while (true) {
        co_await nextFrame();
        co_await nextFrame();
        // Fetched again after each wait, since the model may have been replaced or destroyed
        // meanwhile. On an emptied stage the loop goes on but sends nothing.
        SceneObject* model = m_model.get();
        KqUIInterface* ui = KqUIInterface::instance.get();
        if (model && !(ui && ui->inf().IsIdlePlaying(model)))
            model->sendMessage("playIdleAni",
                               m_type == TypeModelShow::SpeciclPet ? 1 : Random::range(1, kIdleVariants + 1));
    }
}

// Kinds without a branch, such as ships and fish, leave the previous picture and position in
// place. A package shares the backpack's background.
void UIModelHelper::refreshBackground() {
    UiImage* back = m_textureBackground.get();
    if (!back) return;
    const std::string& tag = m_item.tag;
    const auto use = [back](const std::string& sprite, glm::vec3 at) {
        back->setSprite(sprite);
        back->object().setLocalPosition(at);
    };
    if (tag == "role")
        use(m_backgroundRole, m_vec3Role);
    else if (tag == "pet")
        use(m_backgroundPet, m_vec3Pet);
    else if (tag == "companion")
        use(m_backgoundCompanion, m_vec3Companion);
    else if (tag == "equipment")
        use(m_backgroundEquipment, m_vec3Equipment);
    else if (tag == "hat")
        use(m_backgroundHat, m_vec3Hat);
    else if (tag == "backpack" || tag == "package")
        use(m_backgroundBackpack, m_vec3Backpck);
}

// Looks up the grade picture in the manager of the item's kind. Companions, ships and packages
// have no branch, so the name stays empty for them, as it does for an item its manager does not
// know.
void UIModelHelper::refreshGrade() {
    UiImage* grade = m_spriteGrade.get();
    if (!grade) return;
    const std::string& tag = m_item.tag;
    std::string sprite;
    if (tag == "role") {
        if (auto role = RoleManager::instance().getRoleAttr(m_item.itemId)) sprite = role->gradeSpriteName;
    } else if (tag == "pet") {
        const PetManager* pets = PetManager::instance.get();
        if (const PetConfig* pet = pets ? pets->getPetConfigByItemID(m_item.itemId) : nullptr)
            sprite = pet->gradeSpriteName;
    } else if (tag == "equipment") {
        if (auto weapon = EquipmentManage::instance().getEquipmentByItemID(m_item.itemId))
            sprite = weapon->gradeSprite;
    } else if (tag == "hat") {
        if (auto hat = HatManager::instance().getHatConfigByItemID(m_item.itemId)) sprite = hat->gradeSprite;
    } else if (tag == "backpack") {
        if (auto bag = BackpackManager::instance().getBackpackConfigByItemID(m_item.itemId))
            sprite = bag->gradeSprite;
    }
    // Set both ways, so a grade hidden for one item appears again with the next item that has one.
    grade->setEnabled(!sprite.empty());
    if (!sprite.empty()) grade->setSprite(sprite);
}

void UIModelHelper::PlayRoleUpgradeEffect() {
    if (!roleUpgradeEffect) return;
    // Placed beside the model under the same parent, not under the model itself, so replacing the
    // model does not remove a running effect.
    SceneObject& effect = roleUpgradeEffect.instantiate(m_modelParent ? m_modelParent.get() : &object());
    GameUtil::SetSceneObjectLayer(effect, kUILayer);
    effect.setLocalPosition(roleUpgradePosInfo.pos);
    effect.setLocalEulerAngles(roleUpgradePosInfo.rotate);
    effect.setLocalScale(glm::vec3(roleUpgradePosInfo.size));
}

void UIModelHelper::refreshTexts() {
    refreshBackground();
    refreshGrade();
    if (Text* label = m_labelDescription.get()) label->setText(m_item.description);
    if (Text* label = m_labelName.get()) label->setText(m_item.name);
    if (UiImage* icon = m_spriteItem.get())
        GameHelper::SetSpriteCustom(icon, m_model ? "" : m_item.spriteName);
}

// Puts a newly placed box into its waiting state: particles stopped and the animation started
// without naming a clip, unlike the opening, which asks for kOpenClip. The box's sound obeys
// m_isMusicModel, like the select sounds.
void UIModelHelper::restBox() {
    SceneObject* box = m_model.get();
    if (!box) return;
    particles(*box, false);
    if (Animation* clips = box->getComponentInChildren<Animation>(Inactive::Include)) clips->play();
    if (MusicManager* music = MusicManager::instance.get(); music && m_isMusicModel)
        music->PlayTreasureBoxEffect();
}

// Opens the box and reports through the callback once the clip and the particles have had time to
// finish. Without a box the duration stays 0 and the callback is still scheduled, so a caller
// waiting for it is not left hanging.
void UIModelHelper::PlayTreasureAnimation(CallBack_Void callback, bool isStopAnimation, bool isParticle) {
    m_isStopTreasure = isStopAnimation;
    float duration = 0;
    if (SceneObject* box = m_model.get()) {
        if (Animation* clips = box->getComponentInChildren<Animation>(Inactive::Include)) {
            clips->play(kOpenClip);
            duration = clips->length(kOpenClip);
        }
        particles(*box, isParticle);
        // The longest part decides the wait: a clip of 1.2 seconds and a system lasting 1.0 after
        // a delay of 0.5 give 1.5. Systems count even when isParticle is false.
        for (const ParticleSystem* system : box->getComponentsInChildren<ParticleSystem>(Inactive::Include))
            duration = std::max(duration, system->duration + system->startDelay);
    }
    m_callback = std::move(callback);
    // A second request before the first has ended replaces the callback and restarts the wait, so
    // the end call is not run twice.
    cancelInvoke(kEndCall);
    invoke(kEndCall, duration);
}

// Ends the opening. The box is put back before the callback runs, because the callback may well
// change what the stage shows. m_callback stays stored until the next PlayTreasureAnimation
// replaces it.
void UIModelHelper::getPackage() {
    cancelInvoke(kEndCall);
    if (m_isStopTreasure) StopTreasureAnimation();
    if (m_callback) m_callback();
}

void UIModelHelper::StopTreasureAnimation() {
    SceneObject* box = m_model.get();
    if (!box) return;
    if (Animation* clips = box->getComponentInChildren<Animation>(Inactive::Include)) {
        // Rewinding, playing and sampling put the box into the pose at the start of the opening
        // clip; stopping the clip afterwards leaves it in that pose.
        clips->rewind(kOpenClip);
        clips->play(kOpenClip);
        clips->sample();
        clips->stop(kOpenClip);
    }
    particles(*box, false);
}

void UIModelHelper::playUpgradeAnimation() {
    if (SceneObject* model = m_model.get(); model && m_item.tag == "pet") model->sendMessage("playLevelUp");
}

void UIModelHelper::PlayEquipmentUpgradeEffect() { SorvikLog::Log("UIModelShow:PlayEquipmentUpgradeEffect"); }

// Plays the unlock or upgrade sound, but only for the item on the stage, since the event is sent
// for other items too. An item that has just reached its kind's minimum level counts as unlocked,
// and a different level as upgraded. With a minimum of 1, level 1 plays the unlock sound and level
// 2 the upgrade sound. Hats and ships have no branch and stay silent.
void UIModelHelper::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) {
    MusicManager* music = MusicManager::instance.get();
    if (!music || !m_isMusicUpgrade || !hasItem() || upgrade.itemId != m_item.itemId) return;
    const ItemManager* items = ItemManager::instance.get();
    // Read from the item manager because m_item is a copy taken at init and may still hold the
    // level from before the upgrade.
    const int level = items ? items->GetItem(m_item.itemId).Level() : 0;
    const std::string& tag = m_item.tag;
    const int id = m_item.itemId;
    if (tag == "role") {
        auto role = RoleManager::instance().getRoleAttr(id);
        if (role && level == role->minLevel)
            music->PlayRoleUnlock(id - kFirstRole);
        else
            music->PlayUpgradeRole(id - kFirstRole);
    } else if (tag == "pet") {
        const PetManager* pets = PetManager::instance.get();
        const PetConfig* pet = pets ? pets->getPetConfigByItemID(id) : nullptr;
        if (pet && level == pet->minLevel)
            music->PlayPetUnlock(id - kFirstPet);
        else
            music->PlayUpgradePet(id - kFirstPet);
    } else if (tag == "equipment") {
        auto weapon = EquipmentManage::instance().getEquipmentByItemID(id);
        if (weapon && level == weapon->getMinLevel())
            music->PlayEquipmentUnlock(id - kFirstWeapon);
        else
            music->PlayEquipmentUpgrade(id - kFirstWeapon);
    } else if (tag == "backpack") {
        auto backpack = BackpackManager::instance().getBackpackConfigByItemID(id);
        if (backpack && level == backpack->getMinLevel())
            music->PlayBackpackUnlock(id - kFirstBackpack);
        else
            music->PlayBackpackUpgrade(id - kFirstBackpack);
    } else if (tag == "companion") {
        auto companion = CompanionManager::instance().getCompanionByItemID(id);
        if (companion && level == companion->getMinLevel())
            music->PlayCompanionUnlock(id - kFirstCompanion);
        else
            music->PlayCompanionUpgrade(id - kFirstCompanion);
    }
}
