/*
 * Keeps track of which teaching steps are done and moves one shared finger around the screens. On
 * creation the manager publishes itself as Instance, loads the done flags from the settings store
 * and makes the hidden finger. Screens ask GetTeachOver or isOver, then report through
 * SetTeachOver, which writes the flags back. The death counter and reward flags bypass the list
 * and go straight to the store.
 */
#include "ui/teach/teach_manager.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "ui/teach/teach_panel.h"

void describe(Enum<TeachType>& e) {
    // The order must follow the enum values from 0 to 15, because the names are given as a
    // sequence without numbers.
    e.sequence({"建造开启", "第一次建造", "宝箱开启剧情", "宝箱开启", "普通宝箱打开", "普通宝箱加速",
                "普通宝箱获得", "角色属性开启", "角色属性剧情", "角色属性_角色", "头盔升级", "报告开启",
                "报告开启_首次", "报告开启_循环", "报告按钮教学", "建造成功分数加倍"});
}

void TeachControl::describe(Type<TeachControl>& type) {
    // hasTeach is left out of the registered fields; it is filled from the settings store by
    // ReadData.
    type.field("_teachtype", &TeachControl::_teachtype);
    type.field("teachType", &TeachControl::teachType);
    type.field("hasFinger", &TeachControl::hasFinger);
    type.field("fingerLocalPos", &TeachControl::fingerLocalPos);
    type.field("fingerlocalAnglePos", &TeachControl::fingerlocalAnglePos);
    type.field("hasDialog", &TeachControl::hasDialog);
    type.field("dialogStrList", &TeachControl::dialogStrList);
    type.field("beShowShadow", &TeachControl::beShowShadow);
    type.field("beLoop", &TeachControl::beLoop);
}
RIPPLE_TYPE(TeachControl);

void TeachManager::describe(Type<TeachManager>& type) {
    type.field("beCancleTeach", &TeachManager::beCancleTeach);
    type.field("teachFinger", &TeachManager::teachFinger);
    type.field("teachControlList", &TeachManager::teachControlList);
}
RIPPLE_TYPE(TeachManager);

namespace {
std::string saveKey(TeachType type) {
    // The key uses the step's number, so 宝箱开启 is saved as "TeachControSave_3". Renumbering the
    // enum would attach saved progress to other steps.
    return text::format(TeachManager::TeachControSave, static_cast<int>(type));
}
SaveStore& store() { return SaveStore::current(); }
}  // namespace

void TeachManager::onCreated() {
    Instance = this;
    // Only a manager at the root asks to be kept across loads; one with a parent shares that
    // parent's lifetime.
    if (!object().parent()) object().keepAcrossLoads();
    ReadData();
    if (!teachFinger.path().empty()) {
        SceneObject& finger = teachFinger.instantiate(&object());
        // Starts hidden, and appears when SetTeachFinger is given a parent.
        finger.setActive(false);
        teachFingerTF = &finger;
    }
}

void TeachManager::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

bool TeachManager::isOver(TeachType type) {
    if (TeachManager* manager = Instance.get()) return manager->GetTeachOver(type);
    return true;
}

bool TeachManager::GetTeachOver(TeachType type) const {
    // Comes before the list search, so cancelled teaching also covers steps without an entry and
    // gives no warning for them.
    if (beCancleTeach) return true;
    for (const TeachControl& entry : teachControlList)
        if (entry.teachType == type) return entry.hasTeach;
    // Reported once per step, since screens may ask repeatedly; the step then counts as not done.
    Console::writeOnce(LogLevel::Warning, "teach " + saveKey(type), "教学没有配置: " + saveKey(type));
    return false;
}

void TeachManager::SetTeachOver(TeachType type) {
    TeachControl* entry = GetTeachControl(type);
    // A looping step returns before anything is marked or saved, so finishing it does not stop it
    // from being shown again.
    if (!entry || entry->beLoop) return;
    entry->hasTeach = true;
    SaveData();
}

TeachControl* TeachManager::GetTeachControl(TeachType type) {
    for (TeachControl& entry : teachControlList)
        if (entry.teachType == type) return &entry;
    // The returned pointer refers into teachControlList, so it must not be kept across changes to
    // that list.
    return nullptr;
}

void TeachManager::SetTeachFinger(SceneObject* parent, glm::vec3 localPos, glm::vec3 localAngle) {
    SceneObject* finger = teachFingerTF.get();
    if (!finger) return;
    finger->setActive(true);
    if (!parent) {
        // Taking the finger back under the manager detaches it from the screen element, so it does
        // not share that element's fate.
        finger->setParent(&object());
        finger->setActive(false);
        return;
    }
    // The parent is set before scale, angles and position, as those are local values meant
    // relative to the new parent. Scale is reset to 1 so none carries over from the previous
    // place.
    finger->setParent(parent);
    finger->setLocalScale(glm::vec3(1));
    finger->setLocalEulerAngles(localAngle);
    finger->setLocalPosition(localPos);
}

bool TeachManager::CheckHasTeaching() const {
    TeachPanel* panel = TeachPanel::Instance.get();
    // Teaching counts as running only while the panel exists and is active together with its
    // parents.
    return panel && panel->object().activeInHierarchy();
}

void TeachManager::ReadData() {
    for (TeachControl& entry : teachControlList)
        entry.hasTeach = store().getInt(saveKey(entry.teachType)) == 1;
}

void TeachManager::SaveData() const {
    for (const TeachControl& entry : teachControlList)
        store().setInt(saveKey(entry.teachType), entry.hasTeach ? 1 : 0);
}

int TeachManager::GetDieTime() const { return store().getInt(kDieTimeKey); }
void TeachManager::SetDieTime(int value) { store().setInt(kDieTimeKey, value); }
bool TeachManager::HasRewardBuildCoin() const { return store().getInt(kRewardBuildCoinKey) != 0; }
void TeachManager::SetHasRewardBuildCoin(bool value) { store().setInt(kRewardBuildCoinKey, value ? 1 : 0); }
bool TeachManager::HasRewardTreasureBox() const { return store().getInt(kRewardTreasureBoxKey) != 0; }
void TeachManager::SetHasRewardTreasureBox(bool value) {
    store().setInt(kRewardTreasureBoxKey, value ? 1 : 0);
}
