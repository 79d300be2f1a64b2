/*
 * Fills a map symbol's record from its level row, copying the display values and working out
 * whether the level is open at that moment.
 */
#include "meta/levels/model_level_records.h"

#include "meta/levels/model_level_complete_manager.h"
#include "meta/levels/model_level_message.h"

ModelLevelSimpleMessage::ModelLevelSimpleMessage(std::shared_ptr<ModelLevelMessage> row, int stars)
    : starNumber(stars), Full_Message(std::move(row)) {
    // `row` has been moved from, hence `Full_Message`; when null, only the star count is set.
    if (!Full_Message) return;
    id = Full_Message->levelID;
    iconSpriteName = Full_Message->iconSpriteName;
    target = Full_Message->getTargetDescription(stars);
    physicalConsumption = Full_Message->physicalConsumption;
    Gift_Package_Reward = Full_Message->getGiftPackageReward();
    isOpen = ModelLevelCompleteManager::instance().NextChallengeLevel() >= id;
}
