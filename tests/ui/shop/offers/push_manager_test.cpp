// Push offers: a record is chosen only for its moment and by its chance, a
// notice of the exact level wins over one for any level, and a record's kind
// follows what the player still lacks.
#include "ui/shop/offers/push_manager.h"

#include <gtest/gtest.h>

#include "meta/roles/role_manager.h"
#include "ui/meta/meta_fixture.h"

namespace {

class PushManagerTest : public MetaTest {
protected:
    // Both lists are static, so rows from an earlier test are cleared before Initialize() reads
    // the tables packed here.
    PushManagerTest() {
        packTable("pushCfg", R"(<ArrayOfPushMessage>
  <PushMessage><id>1</id><levelId>3</levelId><pushTime>1</pushTime><pushRate>100</pushRate></PushMessage>
  <PushMessage><id>2</id><levelId>3</levelId><pushTime>3</pushTime><pushRate>0</pushRate></PushMessage>
  <PushMessage><id>3</id><levelId>4</levelId><pushTime>4</pushTime><pushRate>100</pushRate></PushMessage>
</ArrayOfPushMessage>)");
        packTable("pushNoticeCfg", R"(<ArrayOfPushNotice>
  <PushNotice><message>任何等级</message><itemId>100</itemId><level>-1</level></PushNotice>
  <PushNotice><message>二级</message><itemId>100</itemId><level>2</level></PushNotice>
  <PushNotice><message>别的</message><itemId>101</itemId><level>-1</level><type>2</type></PushNotice>
</ArrayOfPushNotice>)");
        PushManager::pushItemsForLevel.clear();
        PushManager::pushNotices.clear();
        PushManager::Initialize();
    }
};

TEST_F(PushManagerTest, ARecordIsChosenOnlyForItsMomentAndByItsChance) {
    // The record's rate is 100, so it must be chosen on every draw; one lucky draw would not tell
    // 100 from a lower rate, and twenty make a miss likely to show.
    for (int i = 0; i < 20; ++i) {
        const PushMessage* win = PushManager::getPushItem(3, true, false);
        ASSERT_TRUE(win);
        EXPECT_EQ(win->id, 1);
    }
    EXPECT_FALSE(PushManager::getPushItem(3, false, true)) << "the resurrect record's chance is 0";
    EXPECT_FALSE(PushManager::getPushItem(3, false, false)) << "no record for a loss";
    // The only record of level 4 has pushTime 4. It answers when both flags are false, yet not
    // when the last flag asks for a resurrect.
    EXPECT_TRUE(PushManager::getPushItem(4, false, false)) << "game over stands for any end";
    EXPECT_FALSE(PushManager::getPushItem(4, false, true));
    EXPECT_FALSE(PushManager::getPushItem(9, true, false)) << "a level without records";
}

TEST_F(PushManagerTest, TheExactLevelsNoticeWinsAndOnlyRandomNoticesAreSearched) {
    // Both notices for item 100 fit level 2, the one at level -1 and the one at level 2, and the
    // exact one is taken although it stands later in the table. Level 3 has no notice of its own
    // and falls back to -1.
    EXPECT_EQ(PushManager::getPushNotice(PushType::Role, 100, 2).message, "二级");
    EXPECT_EQ(PushManager::getPushNotice(PushType::Role, 100, 3).message, "任何等级");
    EXPECT_EQ(PushManager::getPushNotice(PushType::Role, 101, 1).itemId, -1)
        << "its notice is of another kind";
    // Addresses are compared: a failed search returns the one shared empty notice, so a caller can
    // recognise a miss by identity.
    EXPECT_EQ(&PushManager::getPushNotice(PushType::Random, 555, 1), &PushNotice::Empty());
}

TEST_F(PushManagerTest, AnEmptyReloadKeepsTheNoticesHeld) {
    packTable("pushNoticeCfg", "<ArrayOfPushNotice></ArrayOfPushNotice>");
    // A reload without rows must leave the old list in place, otherwise this search would end at
    // the empty notice.
    PushManager::OnCfgUpdateResult("pushNoticeCfg");
    EXPECT_EQ(PushManager::getPushNotice(PushType::Random, 100, 2).message, "二级");
}

TEST_F(PushManagerTest, ARecordsKindFollowsWhatThePlayerLacks) {
    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex></RoleAttr>
  <RoleAttr><itemID>101</itemID><showIndex>2</showIndex></RoleAttr>
</ArrayOfRoleAttr>)");
    RoleManager::instance().Initialize();
    PushMessage record;
    record.isRandomRole = 1;
    // With role 100 owned out of two, the random pick has a single candidate, which makes roleId
    // predictable.
    items().AddItem(100, 1);
    EXPECT_EQ(record.calcType(), PushType::Role);
    EXPECT_EQ(record.roleId, 101) << "the one role not owned";
    items().AddItem(101, 1);
    // A fresh record is used, so the roleId chosen for the first one cannot affect the result.
    PushMessage gift;
    gift.isRoleGift = 1;
    EXPECT_EQ(gift.calcType(), PushType::Random) << "every role owned: nothing to offer";
}

}  // namespace
