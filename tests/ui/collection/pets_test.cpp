#include "meta/pets/pet_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_debug.h"
#include "meta/pets/pet_inf.h"
#include "meta/pets/pet_records.h"
#include "ui/collection/collection_fixture.h"
#include "ui/collection/pets/pet.h"

namespace {

/// Two stages of five levels: bonus 0 is 1..5 in stage 0 and 11..15 in stage 1; bonus 1 adds 5.
constexpr const char* kPets = R"(<ArrayOfPetConfig>
  <PetConfig><m_PetId>31</m_PetId><index>2</index><m_SkillId>4</m_SkillId><minLevel>1</minLevel><maxLevel>5</maxLevel><maxEvolution>1</maxEvolution>
    <additionId>1,2,3,4,5,6,7,8,9,10#11,12,13,14,15,16,17,18,19,x</additionId><upgradePayConfigId>71,72,73</upgradePayConfigId></PetConfig>
  <PetConfig><m_PetId>32</m_PetId><index>1</index><minLevel>2</minLevel><maxLevel>5</maxLevel></PetConfig>
  <PetConfig><m_PetId>33</m_PetId><index>3</index><maxLevel>5</maxLevel></PetConfig>
  <PetConfig><m_PetId>31</m_PetId><index>4</index></PetConfig>
</ArrayOfPetConfig>)";

// Supplies answers that depend on the arguments, so a test can tell that a pet row passes its own
// skill id and the asked level on.
class SkillNames : public DefaultPetInfImpl {
public:
    std::string GetSkillName(int skill) override { return "skill " + std::to_string(skill); }
    float GetSkillCDTime(int, int level) override { return 10.0f - static_cast<float>(level); }
};

class PetsTest : public CollectionTest {
protected:
    PetsTest() {
        // The table has to be packed before Initialize, which reads the pet list; packed
        // afterwards it would need a LoadPetConfigList call to take effect.
        packTable("petConfigList", kPets);
        pets = &SceneObject::create("Pets").addComponent<PetManager>();
        pets->Initialize(std::make_shared<SkillNames>());
    }
    PetManager* pets = nullptr;
};

TEST_F(PetsTest, LookupsTakeNumbersOrIds) {
    EXPECT_EQ(pets->PetCount(), 3) << "the repeated 31 is left out";
    EXPECT_EQ(pets->GetPetAttribute(0), pets->GetPetAttribute(31));
    // This lookup goes by the row's index field and not by its place in the table: 32 is the
    // second row but carries index 1.
    EXPECT_EQ(pets->getPetAttributeByIndex(1)->m_Config.m_PetId, 32);
    EXPECT_EQ(pets->GetPetAttribute(40), nullptr);
    // 48 gives 17, its distance from 31, the first pet's id; 49 is already out of range and gives
    // -1.
    EXPECT_EQ(PetManager::TryConvertToPetId(48), 17);
    EXPECT_EQ(PetManager::TryConvertToPetId(49), -1);
    EXPECT_EQ(pets->IData().size(), 3u);
    EXPECT_EQ(pets->GetPetAttribute(31)->GetSkillDescription(), "skill 4");
    EXPECT_FLOAT_EQ(pets->GetPetAttribute(31)->GetSkillCD(2), 8);
}

TEST_F(PetsTest, AnUpdatedListWithLevelsAtTheLargestIntLeavesThoseRowsOut) {
    // Rows 32, 33 and 34 each put the largest int in a different field: maxEvolution, maxLevel and
    // index. One more than that value overflows an int, so such rows are refused at load and only
    // 31 remains.
    packTable("petConfigList", R"(<ArrayOfPetConfig>
  <PetConfig><m_PetId>31</m_PetId><index>1</index><minLevel>1</minLevel><maxLevel>5</maxLevel></PetConfig>
  <PetConfig><m_PetId>32</m_PetId><index>2</index><maxLevel>5</maxLevel><maxEvolution>2147483647</maxEvolution>
    <additionId>1,2#3</additionId></PetConfig>
  <PetConfig><m_PetId>33</m_PetId><index>3</index><maxLevel>2147483647</maxLevel><additionId>1,2</additionId></PetConfig>
  <PetConfig><m_PetId>34</m_PetId><index>2147483647</index><maxLevel>5</maxLevel></PetConfig>
</ArrayOfPetConfig>)");
    LogCapture log;
    pets->LoadPetConfigList();
    EXPECT_EQ(pets->PetCount(), 1);
    EXPECT_NE(pets->GetPetAttribute(31), nullptr);
    // The fixture had already loaded 32 and 33, so null here also shows that a reload drops the
    // old rows instead of merging into them.
    for (int id : {32, 33, 34}) EXPECT_EQ(pets->GetPetAttribute(id), nullptr) << id;
    EXPECT_TRUE(log.contains("petConfigList: 33 names levels 0 to 2147483647"));
}

TEST_F(PetsTest, BonusesComeFromTheStageOfTheLevel) {
    PetAttribute& crab = *pets->GetPetAttribute(31);
    struct Case {
        int level, index, expected;
    };
    // Levels count from 1 and a stage has five. Level 9 is the fourth level of stage 1, and bonus
    // 1 adds five places, so it reads the ninth entry, 19. Level 10 with bonus 1 lands on the x,
    // level 11 would need a third stage and level 0 lies below the first; all three give -1.
    for (Case c :
         {Case{1, 0, 1}, {5, 0, 5}, {5, 1, 10}, {6, 0, 11}, {9, 1, 19}, {10, 1, -1}, {11, 0, -1}, {0, 0, -1}})
        EXPECT_EQ(crab.getPropertyDataByLevel(c.level, c.index), c.expected) << c.level << "/" << c.index;
    // Here the level counts from 0, so 5 is already the first level of stage 1 and reads 11, where
    // getPropertyDataByLevel needs 6.
    EXPECT_EQ(crab.getAdditionIDByLevel(5, 0), 11);
    // Pay ids are read from level 1 on, and a level past the end of the list keeps the last one:
    // level 9 still gives 73. A row without a list, such as 32, gives 0.
    for (auto [level, pay] : {std::pair{1, 71}, {3, 73}, {9, 73}})
        EXPECT_EQ(crab.getPayConfigIDUpgradeByLevel(level), pay);
    EXPECT_EQ(pets->GetPetAttribute(32)->getPayConfigIDUpgradeByLevel(1), 0);
}

TEST_F(PetsTest, LevelsRiseWithinAStageAndNeverFall) {
    items().AddItem(31, 1);
    EXPECT_EQ(pets->PetLevelUpTo(31, 9), 5) << "one stage's top at most";
    // The 0 is the pet's number and stands for 31, as in the lookups.
    EXPECT_EQ(pets->PetLevelUpTo(0, 3), 5) << "not above the current level: unchanged";
    // The level is set straight in the inventory, past the stage's top of 5, so that a plain cap
    // at 5 would lower it from 8.
    items().UpgradeItemTo(31, 8);
    EXPECT_EQ(pets->PetLevelUpTo(31, 9), 8) << "past the first stage: never lowered";
    pets->PetEvolveToMax(31);
    EXPECT_EQ(level(31), 8);
    // With a single 31 in the inventory the normal way is refused, while the advanced way succeeds
    // with the same holding and raises the stage.
    EXPECT_EQ(pets->PetEvolve(31, EvoMode::Normal), EvoResult::InsufficientPet);
    EXPECT_EQ(pets->PetEvolve(31, EvoMode::Advanced), EvoResult::Success);
    EXPECT_EQ(pets->GetPetAttribute(31)->m_EvoLevel, 1);
    EXPECT_EQ(pets->FeedPet(31), FeedResult::EvoLimited);
}

TEST_F(PetsTest, TheCarriedPetIsStoredAndAnnouncedOncePerChange) {
    // The listener is a plain function pointer, so its lambda cannot capture and the results go to
    // statics. The counter is reset because statics keep their values when the test runs again in
    // the same process.
    static int changes, previous, current;
    changes = 0;
    void (*onChange)(const EventSender&, GameEvent&) = [](const EventSender&, GameEvent& e) {
        auto& change = static_cast<OnPetEquipChangeEvent&>(e);
        ++changes;
        previous = change.prePetId;
        current = change.curPetId;
    };
    GameEventDispatcher::addListener(gameEventTag<OnPetEquipChangeEvent>(), onChange);
    EXPECT_EQ(pets->m_OnBoatPetId(), -1);
    pets->setOnBoatPetId(31);
    pets->setOnBoatPetId(33);
    pets->setOnBoatPetId(33);
    GameEventDispatcher::removeListener(gameEventTag<OnPetEquipChangeEvent>(), onChange);
    // Three calls give two events, because carrying 33 a second time is no change.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(previous, 31);
    EXPECT_EQ(current, 33);
    PlayerUtils::Save("showPetId", "a crab");
    EXPECT_EQ(pets->m_OnBoatPetId(), -1) << "a garbled value carries no pet";
}

TEST_F(PetsTest, OwnershipQueries) {
    EXPECT_FALSE(pets->IsAllPetGot());
    // The list follows the table and not the index field, which would put 32 first.
    EXPECT_EQ(pets->getNotBuyList(), (std::vector<int>{31, 32, 33}));
    pets->UnlockAllPet();
    EXPECT_TRUE(pets->IsAllPetGot());
    // An unlocked pet starts at its row's minLevel, which is 2 for pet 32.
    EXPECT_EQ(level(32), 2);
    EXPECT_FALSE(pets->isAllMaxGrade());
    // The top level is maxLevel times the number of stages: 31 has maxEvolution 1, so two stages
    // of five make 10, while the others have a single stage and end at 5.
    pets->GetPetAttribute(31)->dealSuccess(DealReason::Upgrade, 10);
    pets->GetPetAttribute(32)->dealSuccess(DealReason::Upgrade, 5);
    pets->GetPetAttribute(33)->dealSuccess(DealReason::Upgrade, 5);
    EXPECT_TRUE(pets->isAllMaxGrade());
}

TEST_F(PetsTest, FoodsAndBuffsLoadFromTheirTablesAndTheDocumentIsWrittenWhole) {
    packTable("petFoodList", R"(<ArrayOfPetFood><PetFood><m_Exp>40</m_Exp><m_ItemId>72</m_ItemId></PetFood>
  <PetFood><m_ItemId>73</m_ItemId></PetFood></ArrayOfPetFood>)");
    packTable("petBuffList", R"(<ArrayOfPetBuff><PetBuff><m_Id>4</m_Id></PetBuff></ArrayOfPetBuff>)");
    LogCapture log;
    pets->loadPetFootList();
    pets->LoadPetBuffList();
    EXPECT_TRUE(log.contains("petFood list count 2"));
    EXPECT_TRUE(log.contains("petBuff list count 1"));
    // Foods are found here by their number, counted from 1, whereas FoodPack finds them by item
    // id; an unknown item id leaves its mFood null.
    ASSERT_NE(pets->GetPetFoodByFoodId(1), nullptr);
    EXPECT_EQ(pets->GetPetFoodByFoodId(1)->m_Exp, 40);
    FoodPack pack(73, 4);
    ASSERT_NE(pack.mFood, nullptr);
    EXPECT_EQ(pack.mFood->m_ItemId, 73);
    EXPECT_EQ(pack.mCount, 4);
    EXPECT_EQ(FoodPack(99, 1).mFood, nullptr);

    ASSERT_TRUE(pets->SerializerPetConfigs());
    PetConfigs written;
    // The document is read back from disk, so the counts below cover pets, foods and buffs as they
    // were written and not as the manager holds them.
    ASSERT_TRUE(FileUtil::getResourceAtPath(content::root() + "/petConfig.xml", written));
    EXPECT_EQ(written.m_PetFoodArr.size(), 2u);
    EXPECT_EQ(written.m_PetBuffArr.front().m_Id, 4);
    EXPECT_EQ(written.m_TotalPetCount(), 3);

    // The developer's default food table is the foods, plain.
    PetConfigDebug& debug = SceneObject::create("Debug").addComponent<PetConfigDebug>();
    ASSERT_TRUE(debug.CreateDefaultPetFood());
    std::vector<PetFood> table;
    FileUtil::loadConfig(PetConfigDebug::kDefaultFoodTable, table);
    // back() on an empty vector is undefined, so a wrong size has to end the test here.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.back().m_ItemId, 73);
}

TEST_F(PetsTest, InventoryForwardsAddToTheInventoryItself) {
    PetManager::AddItem(ItemID::Coin, 50);
    PetManager::AddItem(PetManager::GetItemById(2), 25);
    // ItemID::Coin and item 2 are the same item, so 50 and 25 add up to 75 whichever form the
    // caller uses.
    EXPECT_EQ(count(2), 75);
    EXPECT_EQ(PetManager::GetItemById(ItemID::Coin).Count(), 75);
    EXPECT_TRUE(PetManager::UseItem(ItemID::Coin, 70));
    // A refused use takes nothing: the 5 coins left are still there for the next call, which
    // brings the count to 0.
    EXPECT_FALSE(PetManager::UseItem(PetManager::GetItemById(2), 6)) << "only 5 left";
    EXPECT_TRUE(PetManager::UseItem(2, 5));
    EXPECT_EQ(count(2), 0);
    Item copy = PetManager::CloneItem(31, 3);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(count(31), 0) << "a clone is not in the inventory";
}

TEST_F(PetsTest, TheScreensPetRowReadsItsLevelIdsAndTheRecordsKeepTheirDefaults) {
    Pet row;
    row.petLevelIdStrs = "3,x,,7";
    row.Init();
    // Empty and non-numeric parts are skipped without leaving a gap, so 7 moves up to the second
    // place.
    EXPECT_EQ(row.petLevelIds, (std::vector<int>{3, 7}));
    EXPECT_EQ(PetTalkText().hungry, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(PetTalkText().idle2.empty());
    EXPECT_EQ(PetAgeChangeEvent(33)._TAG, "PET_AGE_CHANGE_EVT");
    EXPECT_EQ(ChangeShowPetEvent()._TAG, "CHANGE_SHOW_PET_EVT");
    EXPECT_EQ(OnPetModelDownloadedEvent(31)._TAG, "OnPetModelDownloadedEvent");
}

}  // namespace
