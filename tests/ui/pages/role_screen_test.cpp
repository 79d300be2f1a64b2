// The role screen built by hand: its skill lines follow the shown role only,
// a level past the price list is the top, and the run's mode survives an
// opening from the resurrection offer.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphics/text.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/collection/collection_fixture.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/pages/role_attr_ui.h"
#include "ui/pages/role_audio_manager.h"
#include "ui/pages/roles_attribute_panel.h"
#include "ui/pages/watch_video_to_get_role_config.h"

namespace {

/// Skill 2 has prices for two levels though role 100 allows five.
constexpr const char* kSkills = R"(<ArrayOfSkillV2>
  <SkillV2><skillID>2</skillID><itemID>155</itemID><durationStr>3</durationStr><upCost>0_2_100,0_2_200</upCost></SkillV2>
  <SkillV2><skillID>6</skillID><itemID>151</itemID><durationStr>4</durationStr><upCost>0_2_300,0_2_300</upCost></SkillV2>
  <SkillV2><skillID>7</skillID><itemID>155</itemID><skillName>气泡护罩</skillName><upCost>0_2_300</upCost></SkillV2>
</ArrayOfSkillV2>)";

// Each skill entry reads skill_level_maximum, so 2_0_5 is skill 2 at level 0 with five levels
// allowed. The showIndex values 1 to 4 are the positions the arrows step through. Role 105 has two
// skills on the same item, 155, which the naming test needs.
constexpr const char* kRoles = R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><skillInfoIdsStr>2_0_5,6_0_2</skillInfoIdsStr></RoleAttr>
  <RoleAttr><itemID>101</itemID><showIndex>2</showIndex><skillInfoIdsStr>2_0_5</skillInfoIdsStr></RoleAttr>
  <RoleAttr><itemID>104</itemID><showIndex>3</showIndex><skillInfoIdsStr>6_0_2</skillInfoIdsStr></RoleAttr>
  <RoleAttr><itemID>105</itemID><showIndex>4</showIndex><skillInfoIdsStr>2_0_5,7_0_5</skillInfoIdsStr></RoleAttr>
</ArrayOfRoleAttr>)";

// Builds the role screen from bare objects, with role 100 as the one role the fixture gives to the
// player. The managers and the panel are real; tests press the panel's methods and read back the
// texts and which objects are active.
class RoleScreenTest : public CollectionTest {
protected:
    RoleScreenTest() {
        // Both tables are packed before the managers initialize, since that is when their content
        // is to be taken up.
        packTable("skillConfig", kSkills);
        packTable("roleAttrs", kRoles);
        SkillConfigManager::Initialize();
        RoleManager::instance().Initialize();
        items().AddItem(100, 1);

        SceneObject& screen = SceneObject::create("UIMain_skill_new");
        // The screen is inactive while its references are filled in and is switched on last, so
        // the panel starts with its labels and its first line in place.
        screen.setActive(false);
        panel = &screen.addComponent<RolesAttributePanel>();
        panel->m_labelRoleName = &text(screen, "Name");
        panel->m_labelTip = &text(screen, "Tip");
        SceneObject& lines = SceneObject::create("Lines", &screen);
        SceneObject& lineObject = SceneObject::create("Line", &lines);
        RoleAttrUI& line = lineObject.addComponent<RoleAttrUI>();
        line.btnUPLV = &SceneObject::create("Upgrade", &lineObject);
        line.upLVCost = &SceneObject::create("Cost", &lineObject);
        // The name matters: the price text is found as a child called Price, under the affordable
        // cost as well as under the short one.
        text(*line.upLVCost, "Price");
        line.btnUPLVByLost = &SceneObject::create("Short", &lineObject);
        line.upLVCostByLost = &SceneObject::create("ShortCost", &lineObject);
        text(*line.upLVCostByLost, "Price");
        line.attrName = &text(lineObject, "SkillName");
        line.maxLV = &SceneObject::create("Top", &lineObject);
        // One line is enough to start with. The panel adds more as a role needs them, and role 100
        // with its two skills brings the list to two.
        panel->roleAttrUIList = {&line};
        screen.setActive(true);
    }

    Text& text(SceneObject& parent, const char* name) {
        return SceneObject::create(name, &parent).addComponent<Text>();
    }
    // Uses at(), so a line the panel did not create fails with an exception instead of reading
    // past the list.
    RoleAttrUI& line(size_t i) { return *panel->roleAttrUIList.at(i); }
    bool shown(const Ref<SceneObject>& o) { return o->activeSelf(); }
    std::string shortPrice(size_t i) {
        return line(i).upLVCostByLost->findChild("Price")->getComponent<Text>()->text;
    }
    std::string price(size_t i) { return line(i).upLVCost->findChild("Price")->getComponent<Text>()->text; }

    RolesAttributePanel* panel = nullptr;
};

TEST_F(RoleScreenTest, LinesBeyondTheShownRolesSkillsAreHidden) {
    ASSERT_EQ(panel->roleAttrUIList.size(), 2u) << "one line per skill of the current role";
    EXPECT_TRUE(line(1).object().activeSelf());
    // Role 101 has a single skill. The second line made for role 100 stays in the list and has to
    // be switched off, not merely left unfilled.
    panel->NextRole();
    EXPECT_EQ(panel->m_labelRoleName->text, "跳跳");
    EXPECT_FALSE(line(1).object().activeSelf()) << "the other role's second line must not show";
    EXPECT_FALSE(shown(line(0).btnUPLV)) << "a role not owned shows no upgrade";
    EXPECT_FALSE(shown(line(0).btnUPLVByLost));
    EXPECT_TRUE(panel->m_labelTip->object().activeSelf());

    panel->NextRole();
    EXPECT_EQ(panel->m_roleIndex, 3);
    EXPECT_TRUE(panel->m_labelTip->object().activeSelf()) << "104 is unlocked by a home";
    // Two steps from position 3 go to 4 and then around to 1; one step back from 1 lands on 4
    // again.
    panel->NextRole();
    panel->NextRole();
    EXPECT_EQ(panel->m_roleIndex, 1) << "the last position wraps to the first";
    panel->PreRole();
    EXPECT_EQ(panel->m_roleIndex, 4);
}

TEST_F(RoleScreenTest, ALevelPastThePriceListIsTheTopAndBothPricesReadOwnedOverNeeded) {
    // The first price of skill 2 is 100 coins. With 50 the short variant of the button shows, and
    // with 50 + 5400 = 5450 the normal one does.
    items().AddItem(2, 50);
    panel->RefreshSkills();
    EXPECT_TRUE(shown(line(0).btnUPLVByLost));
    EXPECT_FALSE(shown(line(0).btnUPLV));
    EXPECT_EQ(shortPrice(0), "50/100");
    items().AddItem(2, 5400);
    panel->RefreshSkills();
    ASSERT_TRUE(shown(line(0).btnUPLV));
    EXPECT_EQ(price(0), "5450/100") << "affordable, it still reads owned over needed";

    RoleAttr& role = *RoleManager::instance().getRoleAttr(100);
    // Levels 0 and 1 use the prices 100 and 200. Level 2 has no third price, so it counts as the
    // top although the role's own maximum is five.
    role.skillInfos[0].level = 2;  // skill 2 lists prices for two levels only
    panel->RefreshSkills();
    EXPECT_FALSE(line(0).nextPrice().has_value());
    EXPECT_TRUE(shown(line(0).maxLV));
    EXPECT_FALSE(shown(line(0).btnUPLV));
    EXPECT_FALSE(shown(line(0).btnUPLVByLost));
    const int coins = count(2);
    // Pressing upgrade at the top must change neither the level nor the coins, even though 5450
    // coins are at hand.
    line(0).OnClickToUpLV();
    EXPECT_EQ(role.skillInfos[0].level, 2);
    EXPECT_EQ(count(2), coins);
}

TEST_F(RoleScreenTest, OpeningFromTheResurrectionOfferKeepsTheRunsMode) {
    GameDataManager::SetGameMode(3);
    // The same init runs twice and only enterType differs: with 1 the mode stays 3, with 0 it is
    // set to 0.
    panel->enterType = 1;
    panel->init(-1);
    EXPECT_EQ(GameDataManager::GetCurrentGameMode(), 3);
    panel->enterType = 0;
    panel->init(-1);
    EXPECT_EQ(GameDataManager::GetCurrentGameMode(), 0);
}

TEST_F(RoleScreenTest, LeavingForTheResurrectionOfferLetsAShownHubCheckItsReportTeaching) {
    SceneObject& hub = SceneObject::create("SelectScreenPanel_new");
    hub.addComponent<SelectScreenPanel>();
    // The flag is the witness here: it is cleared when the hub does its check on the way back and
    // stays set when the hub is inactive.
    SeaCardDataManager::beTeachSeaCardBtn = true;
    panel->enterType = 1;
    panel->OnClickToBack();
    EXPECT_FALSE(SeaCardDataManager::beTeachSeaCardBtn) << "the hub pointed at the report button";
    SeaCardDataManager::beTeachSeaCardBtn = true;
    hub.setActive(false);
    panel->OnClickToBack();
    EXPECT_TRUE(SeaCardDataManager::beTeachSeaCardBtn) << "a hidden hub teaches nothing";
    // The flag is static and would otherwise stay set for whatever test runs next.
    SeaCardDataManager::beTeachSeaCardBtn = false;
}

TEST_F(RoleScreenTest, VideosTowardAFreeRoleAreCountedPerRoleAndKept) {
    // Builds a new config whose record for role 101 asks for two videos and starts at zero, then
    // reads the store. A count above zero right after this can therefore only come from the save.
    auto made = [] {
        auto& config = SceneObject::create("Videos").addComponent<WatchVideoToGetRoleConfig>();
        config.videoConfigs = {{101, 2, 0}};
        config.ReadData();
        return &config;
    };
    WatchVideoToGetRoleConfig* config = made();
    EXPECT_FALSE(config->SetWatchVideo(101));
    EXPECT_EQ(config->GetWatchVideoTimes(101, false), 1);
    EXPECT_TRUE(config->SetWatchVideo(101)) << "the second of two videos reaches the target";
    EXPECT_EQ(config->GetWatchVideoTimes(101, true), 2);
    EXPECT_EQ(SaveStore::current().getInt("WatchVideoToGetRole_101_WatchTimes"), 2);
    EXPECT_FALSE(config->SetWatchVideo(102));
    EXPECT_EQ(config->GetWatchVideoTimes(102, false), -1) << "a role without a record";
    EXPECT_EQ(made()->GetWatchVideoTimes(101, false), 2) << "read back from the store";
}

TEST_F(RoleScreenTest, ARolesVoiceComesFromItsOwnListOrTheLastOne) {
    // The clips are registered in memory, filled with zero samples, so the test needs no sound
    // files.
    for (const char* clip : {"sounds/t/otter.wav", "sounds/t/frog.wav"})
        AudioClip::add(clip, std::make_shared<AudioClip>(std::vector<int16_t>(800, 0), 1, 8000));
    SceneObject& holder = SceneObject::create("Voices");
    AudioSource& source = holder.addComponent<AudioSource>();
    RoleAudioManager& voices = holder.addComponent<RoleAudioManager>();
    voices._audioSource = &source;
    // List 0 serves role 100, list 1 role 101 and the empty list 2 role 102. Role 109 lies past
    // the end and falls back to list 2, while role 1 gets list 1.
    voices._roleSelectAudios = {{{AssetPath{"sounds/t/otter.wav"}}}, {{AssetPath{"sounds/t/frog.wav"}}}, {}};
    // Role 102's list is empty, and a role past the last list takes that empty one: nothing plays.
    const struct {
        int role;
        const char* heard;
    } cases[] = {{100, "sounds/t/otter.wav"},
                 {101, "sounds/t/frog.wav"},
                 {1, "sounds/t/frog.wav"},
                 {102, "sounds/t/before.wav"},
                 {109, "sounds/t/before.wav"}};
    for (const auto& c : cases) {
        // The source gets a marker clip before each case, so a role without a voice is recognized
        // by the marker still being there.
        source.clip = AssetPath{"sounds/t/before.wav"};
        voices.PlayRoleSelectAudio(c.role);
        EXPECT_EQ(source.clip.path, c.heard) << "role " << c.role;
    }
    // Takes the registered clips out of the shared cache again.
    AudioClip::clearCache();
}

TEST_F(RoleScreenTest, TwoSkillsOfOneKindAreNamedBySkillAndOthersByTheirKind) {
    // Reads the label anew on each call, since the same line objects are refilled for every role
    // shown.
    const auto name = [&](size_t i) { return line(i).attrName->text; };
    panel->RefreshSkills();
    const std::string kindName = name(0);
    EXPECT_EQ(kindName, "护盾");
    // Three steps lead from position 1 to role 105, whose skills 2 and 7 share item 155. Skill 7
    // then shows its own skillName.
    for (int i = 0; i < 3; ++i) panel->NextRole();
    ASSERT_EQ(panel->m_roleIndex, 4);
    EXPECT_EQ(name(1), "气泡护罩");
    EXPECT_NE(name(0), name(1)) << "a role's two shields must not both read as the kind";
    // Wraps around to role 100, whose skills 2 and 6 use different items, so the name given for
    // role 105 must not linger on the line.
    panel->NextRole();
    EXPECT_EQ(name(0), kindName) << "a role with one skill of a kind keeps the kind's name";
}

}  // namespace
