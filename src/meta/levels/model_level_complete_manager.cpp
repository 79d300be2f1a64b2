/*
 * Turns the count of the passed-level item into open levels, and raises that count after a result
 * with stars. Init and a change of the item run the same two steps: the count is moved past places
 * the map does not show, then the rows up to it are opened. UpdateMessage feeds this by storing
 * stars in the current row and adding to the item. The rows belong to the level manager and must
 * be loaded before Init; without a manager or a row the methods do nothing or return an empty
 * value.
 */
#include "meta/levels/model_level_complete_manager.h"

#include <algorithm>

#include "engine/core/text.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"

namespace {

ModelLevelManager* levels() { return ModelLevelManager::instance(); }

int levelCount() {
    ModelLevelManager* manager = levels();
    return manager ? manager->getLevelCount() : 0;
}

}  // namespace

ModelLevelCompleteMessage::ModelLevelCompleteMessage(const std::string& text) {
    std::vector<std::string_view> parts = text::split(text, ',');
    // A field that is missing or is no number reads as 0, so "7,1,3" gives level 7, open, three
    // stars and a best score of 0.
    auto intAt = [&](size_t i) { return i < parts.size() ? text::parseInt(parts[i]).value_or(0) : 0; };
    _levelID = intAt(0);
    _canChallenge = parts.size() > 1 && parts[1] == "1";
    _starNum = intAt(2);
    _bestScore = intAt(3);
}

std::string ModelLevelCompleteMessage::toString() const {
    return std::to_string(_levelID) + "," + (_canChallenge ? "1" : "0") + "," + std::to_string(_starNum) +
           "," + std::to_string(_bestScore);
}

std::string ModelLevelCompleteMessage::showMessage() const {
    return "关卡ID：" + std::to_string(_levelID) + "\t是否开启：" + (_canChallenge ? "True" : "False") +
           "\t已获得星星数：" + std::to_string(_starNum) + "\t最好成绩：" + std::to_string(_bestScore);
}

// Orders by level id alone: two lines of one level compare as 0 even when their stars or scores
// differ.
int ModelLevelCompleteMessage::CompareTo(const ModelLevelCompleteMessage& other) const {
    return _levelID < other._levelID ? -1 : _levelID > other._levelID ? 1 : 0;
}

ModelLevelCompleteManager& ModelLevelCompleteManager::instance() {
    static ModelLevelCompleteManager manager;
    return manager;
}

int ModelLevelCompleteManager::passedCount() {
    ItemManager* items = ItemManager::instance.get();
    const int stored = items ? items->GetItem(ModelLevelManager::kPassedLevelItem).Count() : 0;
    // Read within the map: a count past its last level (a damaged or edited save) is the whole
    // map passed, and the steps below may add one to it.
    ModelLevelManager* manager = levels();
    // With 100 levels, a stored 130 reads as 100. Without a manager the upper bound is 0, so
    // nothing counts as passed.
    return std::clamp(stored, 0, manager ? manager->getLevelNumber() : 0);
}

void ModelLevelCompleteManager::Init() {
    Read();
    // Registered before the step below, which may itself change the item count. The openLevel call
    // after it covers the case where no item is added.
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &ModelLevelCompleteManager::OnItemCountChangeEvent));
    stepOverHiddenPlaces();
    openLevel();
}

void ModelLevelCompleteManager::Read() {
    ModelLevelManager* manager = levels();
    if (!manager || passedCount() < 1) return;
    if (auto first = manager->getModelLevelMessage(1); first && first->mStatue() != LevelStatue::Open)
        first->setMStatue(LevelStatue::Open);
}

void ModelLevelCompleteManager::openLevel() {
    ModelLevelManager* manager = levels();
    if (!manager) return;
    // The level after the passed count is not opened here: with 4 passed, rows 1 to 4 are set.
    const int last = std::min(levelCount(), passedCount());
    for (int id = 1; id <= last; ++id)
        if (auto row = manager->getModelLevelMessage(id)) row->setMStatue(LevelStatue::Open);
}

void ModelLevelCompleteManager::OnItemCountChangeEvent(const EventSender&, ItemCountChangeEvent& change) {
    if (change.itemId != ModelLevelManager::kPassedLevelItem) return;
    // The order matters: openLevel reads the count again and so opens the levels just stepped over
    // as well.
    stepOverHiddenPlaces();
    openLevel();
}

// Does nothing before the first pass, or when the next level is already on the map. If no later
// level is on the map, the count stays as it is.
void ModelLevelCompleteManager::stepOverHiddenPlaces() {
    ModelLevelManager* manager = levels();
    ItemManager* items = ItemManager::instance.get();
    const int passed = passedCount();
    if (!manager || !items || passed < 1 || manager->isMapLevel(passed + 1)) return;
    for (int id = passed + 2; id <= manager->getLevelNumber(); ++id)
        if (manager->isMapLevel(id)) {
            // With 3 passed, 4 and 5 hidden and 6 on the map, this adds 6 - 1 - 3 = 2, so the
            // count becomes 5. A nested call raised by this change finds level 6 next and stops at
            // once.
            items->AddItem(ModelLevelManager::kPassedLevelItem, id - 1 - passed);
            return;
        }
}

// Works on the manager's current level and uses only the stars. A worse repeat keeps the better
// star number already stored.
void ModelLevelCompleteManager::UpdateMessage(int, int starNum, bool, bool) {
    ModelLevelManager* manager = levels();
    std::shared_ptr<ModelLevelMessage> row = manager ? manager->getModelLevelMessage() : nullptr;
    if (!row) return;
    if (row->star() < starNum) row->setStar(starNum);
    if (row->star() > 0 && row->mStatue() != LevelStatue::Open) row->setMStatue(LevelStatue::Open);
    // The passed count jumps straight to the highest level passed and never goes down.
    const int passed = passedCount();
    // The item takes a difference, not a total: passing level 7 with a count of 4 adds 3, and
    // replaying level 3 adds nothing.
    if (row->star() >= 1 && passed < row->levelID)
        if (ItemManager* items = ItemManager::instance.get())
            items->AddItem(ModelLevelManager::kPassedLevelItem, row->levelID - passed);
}

int ModelLevelCompleteManager::GetStarNum(int level) const {
    ModelLevelManager* manager = levels();
    auto row = manager ? manager->getModelLevelMessage(level) : nullptr;
    return row ? row->star() : 0;
}

std::string ModelLevelCompleteManager::getMapIcon(int level) const {
    ModelLevelManager* manager = levels();
    auto row = manager ? manager->getModelLevelMessage(level) : nullptr;
    return row ? row->mapIconSprite : std::string();
}

// Stars of levels beyond the passed count are left out, even if their rows hold some.
int ModelLevelCompleteManager::GetAllStarNumber() const {
    const int last = std::min(levelCount(), passedCount());
    int sum = 0;
    for (int id = 1; id <= last; ++id) sum += GetStarNum(id);
    return sum;
}

// The result is a zero-based position in the list, not a level id: flags 1, 1, 0 give 2. An empty
// list gives 0, and a list with no closed entry gives its size.
int ModelLevelCompleteManager::NextChallengeLevel() const {
    for (size_t i = 0; i < completeMessages.size(); ++i)
        if (!completeMessages[i].CanChallenge()) return int(i);
    return int(completeMessages.size());
}
