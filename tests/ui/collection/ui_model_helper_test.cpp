// A panel's model stage: a kind without a model leaves the stage empty, a
// release empties it, and the treasure box's opening reports once, after its
// longest part is over.
#include "ui/collection/role_stage/ui_model_helper.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/render/renderers/particle_system.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/music_manager.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/companions/ui_companion_card.h"
#include "ui/levels/level_model_interface.h"
#include "ui/meta/meta_fixture.h"

/// A model that writes down what the stage tells it, in order.
class StageModelProbe : public Component {
public:
    // Ties the names the stage calls to the recorders below. The strings have to equal the names
    // the stage sends; the C++ method names are free.
    static void describe(Type<StageModelProbe>& type);
    std::vector<std::string> heard;
    // Each recorder writes the called name and its argument as one string, so a single vector
    // comparison covers the calls, their arguments and their order.
    void select(const std::string& text) { heard.push_back("playSelectRoleAni " + text); }
    void touch(const std::string& text) { heard.push_back("playTouch " + text); }
    void weapon(int reborn) { heard.push_back("initWeaponByLevel " + std::to_string(reborn)); }
    void hideWater() { heard.push_back("hideWaterParticle"); }
};

void StageModelProbe::describe(Type<StageModelProbe>& type) {
    type.method("playSelectRoleAni", &StageModelProbe::select);
    type.method("playTouch", &StageModelProbe::touch);
    type.method("initWeaponByLevel", &StageModelProbe::weapon);
    type.method("hideWaterParticle", &StageModelProbe::hideWater);
}
RIPPLE_TYPE(StageModelProbe);

namespace {

class ModelStageHelperTest : public MetaTest {
protected:
    ModelStageHelperTest() { stage = &SceneObject::create("Stage").addComponent<UIModelHelper>(); }
    // Steps the world in slices of 0.02 s, so 1.4 s is about 70 steps. Adding floats can shift the
    // end by a step, so tests should keep clear of exact boundaries, as 1.4 and 1.6 do around 1.5.
    void pass(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) world.step();
    }
    UIModelHelper* stage = nullptr;
};

TEST_F(ModelStageHelperTest, AKindWithoutAModelSourceLeavesTheStageEmptyAndAReleaseEmptiesIt) {
    stage->init(100, false);  // no model source in this world
    EXPECT_EQ(stage->getModel(), nullptr);
    EXPECT_EQ(stage->m_item.itemId, 100);
    EXPECT_EQ(stage->m_lastRoleItemID, 100);
    // An empty item is the release. The item shown until now moves to m_itemOld, so 100 can still
    // be read there afterwards.
    stage->init(Item(), false);
    EXPECT_EQ(stage->m_itemOld.itemId, 100);
    EXPECT_EQ(stage->getModel(), nullptr);
}

TEST_F(ModelStageHelperTest, TheCompanionCardShowsOnlyWhileACompanionIsShown) {
    SceneObject& card = SceneObject::create("CompanionCard", &stage->object());
    stage->m_companionCard = &card.addComponent<UICompanionCard>();
    // The card starts hidden, so the first check in the loop proves that showing a companion turns
    // it on.
    card.setActive(false);
    // After a companion each other kind hides the card, the fish too (which keeps the model).
    for (const char* other : {"role", "ship", "fish", "package", ""}) {
        Item companion(1401);
        companion.tag = "companion";
        stage->init(companion, false);
        EXPECT_TRUE(card.activeSelf()) << other;
        // Except for the role, the id stays 1300 while the tag changes, so it is the tag that
        // decides whether the card is shown.
        Item next(other == std::string("role") ? 100 : 1300);
        next.tag = other;
        stage->init(next, false);
        EXPECT_FALSE(card.activeSelf()) << "after a companion, " << other;
    }
}

TEST_F(ModelStageHelperTest, TheBoxReportsAfterItsLongestPartAndClosesAgainWhenAsked) {
    SceneObject& box = SceneObject::create("Box", &stage->object());
    SceneObject& sparks = SceneObject::create("Sparks", &box);
    ParticleSystem& system = sparks.addComponent<ParticleSystem>();
    // A non-looping system ends after its delay plus its duration, here 0.5 + 1 = 1.5 s. The
    // checks at about 1.4 s and 1.6 s stand on either side of that.
    system.duration = 1;
    system.startDelay = 0.5f;
    system.looping = false;
    // The model is put in by hand because this world has no model source to load one from.
    stage->m_model = &box;
    int reported = 0;
    stage->PlayTreasureAnimation([&] { ++reported; }, true, true);
    pass(1.4f);
    EXPECT_EQ(reported, 0) << "the sparks last 1.5 s";
    pass(0.2f);
    EXPECT_EQ(reported, 1);
    pass(1);
    EXPECT_EQ(reported, 1) << "once";
    EXPECT_EQ(stage->getModel(), &box) << "the box stays until the stage is released";
}

// Level mode opens its box on whatever the stage held before: the box is put up first.
TEST_F(ModelStageHelperTest, TheLevelModesBoxIsPutOnTheStageBeforeItOpens) {
    // Puts a role on the stage first, so the 120 found afterwards can only have come from
    // treasureOpen.
    stage->init(100, false);
    LevelModelInterface levels;
    levels.treasureOpen(&stage->object(), nullptr, false, false);
    EXPECT_EQ(stage->m_item.itemId, 120);
}

TEST_F(ModelStageHelperTest, TheGradeBadgeFollowsTheKindShown) {
    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><gradeSpriteName>grade_S</gradeSpriteName></RoleAttr>
</ArrayOfRoleAttr>)");
    // The roles are read from the packed table here, so this must come after packTable and before
    // init looks up the grade.
    RoleManager::instance().Initialize();
    UiImage& badge = SceneObject::create("Grade", &stage->object()).addComponent<UiImage>();
    stage->m_spriteGrade = &badge;
    // The badge is shown for the role first, so the later check proves that the ship turns it off
    // rather than finding it off from the start.
    stage->init(100, false);
    EXPECT_TRUE(badge.enabled());
    EXPECT_EQ(badge.sprite, "grade_S");
    Item ship(1300);
    ship.tag = "ship";
    stage->init(ship, false);
    EXPECT_FALSE(badge.enabled()) << "ships have no grade";
}

// Covers what RefreshAnimation sends for a role and for a weapon, on two stages, selected and
// touched. The exact order is part of the expectation: a role hides the water before the weapon is
// set up, a weapon after.
TEST_F(ModelStageHelperTest, EachStageTellsTheModelItsOwnSet) {
    // The carried gear feeds the numbers for a role on the Special stage: weapon 852 gives the 2
    // and backpack 503 the 3 in "0_2_3_1". On the Default stage both are -1, which stands for
    // none.
    EquipmentManage::instance().setCurEquipmentItemID(852);
    BackpackManager::instance().setCurBackpackItemID(503);
    SceneObject& body = SceneObject::create("Body", &stage->object());
    StageModelProbe& probe = body.addComponent<StageModelProbe>();
    struct Case {
        TypeModelShow stage;
        int itemId;
        const char* tag;
        bool touch;
        std::vector<std::string> want;
    };
    // A select text has four numbers and a touch text just the middle two, weapon and backpack. A
    // shown weapon uses its own number, not the carried one: 851 gives 1 although 852 is carried.
    const Case cases[] = {
        {TypeModelShow::Special,
         100,
         "role",
         false,
         {"playSelectRoleAni 0_2_3_1", "hideWaterParticle", "initWeaponByLevel 0"}},
        {TypeModelShow::Special,
         100,
         "role",
         true,
         {"playTouch 2_3", "hideWaterParticle", "initWeaponByLevel 0"}},
        {TypeModelShow::Default, 100, "role", false, {"playSelectRoleAni 0_-1_-1_1", "hideWaterParticle"}},
        {TypeModelShow::Default,
         851,
         "equipment",
         false,
         {"playSelectRoleAni 0_1_-1_2", "initWeaponByLevel 0", "hideWaterParticle"}},
        {TypeModelShow::Special,
         851,
         "equipment",
         true,
         {"playTouch 1_-1", "initWeaponByLevel 0", "hideWaterParticle"}},
    };
    for (const Case& c : cases) {
        // One probe serves all the cases, so calls left from the previous case would spoil the
        // comparison.
        probe.heard.clear();
        stage->m_type = c.stage;
        stage->m_item = Item(c.itemId);
        stage->m_item.tag = c.tag;
        stage->m_model = &body;
        stage->RefreshAnimation(c.touch);
        EXPECT_EQ(probe.heard, c.want)
            << c.tag << " on stage " << static_cast<int>(c.stage) << " touch " << c.touch;
    }
    // With -1 no weapon is carried: the second number becomes -1 and initWeaponByLevel is not
    // sent, while the backpack's 3 stays.
    EquipmentManage::instance().setCurEquipmentItemID(-1);
    probe.heard.clear();
    stage->m_type = TypeModelShow::Special;
    stage->m_item = Item(100);
    stage->m_item.tag = "role";
    stage->RefreshAnimation(false);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"playSelectRoleAni 0_-1_3_1", "hideWaterParticle"}))
        << "no weapon carried: no weapon stage";
}

// The separator is an underscore and a minus sign is kept, so -1 remains readable as "none"
// between its neighbours.
TEST(ModelStageTexts, TheSelectTextJoinsItsFourNumbers) {
    EXPECT_EQ(UIModelHelper::selectText(2, -1, 3, 1), "2_-1_3_1");
}

}  // namespace

namespace {

// The tags matter here, since they tell the stage which kind of gear it shows; there is one item
// for each of the three kinds.
constexpr const char* kGearItems = R"(<ArrayOfItem>
  <Item><itemId>851</itemId><name>弹弓</name><tag>equipment</tag></Item>
  <Item><itemId>501</itemId><name>小布包</name><tag>backpack</tag></Item>
  <Item><itemId>1401</itemId><name>海鸥</name><tag>companion</tag></Item>
</ArrayOfItem>)";

// Builds a mono clip of zero samples at 8000 per second, so its length follows from the sample
// count: 0.5 s is 4000 samples.
std::shared_ptr<AudioClip> silence(double seconds) {
    return std::make_shared<AudioClip>(std::vector<int16_t>(size_t(seconds * 8000), 0), 1, 8000);
}

// Unlock clips last 1 s and upgrade clips 0.5 s, so the time left on the source tells which of the
// two was played without listening to anything.
class ModelStageSoundTest : public InventoryTest {
protected:
    ModelStageSoundTest() : InventoryTest(kGearItems) {
        packTable("equipmentattrs", R"(<ArrayOfEquipmentConfig>
  <EquipmentConfig><equipmentID>851</equipmentID><index>1</index><minLevel>1</minLevel></EquipmentConfig>
</ArrayOfEquipmentConfig>)");
        packTable("BackpackAttrs", R"(<ArrayOfBackpackConfig>
  <BackpackConfig><itemID>501</itemID><index>1</index><minLevel>1</minLevel></BackpackConfig>
</ArrayOfBackpackConfig>)");
        packTable("CompanionAttr", R"(<ArrayOfCompanionConfig>
  <CompanionConfig><itemID>1401</itemID><index>1</index><minLevel>1</minLevel></CompanionConfig>
</ArrayOfCompanionConfig>)");
        // The managers read their tables at this call, so the three packTable calls have to come
        // first.
        EquipmentManage::instance().loadEquipmentAttrs();
        BackpackManager::instance().LoadConfig();
        CompanionManager::instance().LoadConfig();
        AudioClip::add("sounds/t/unlock.wav", silence(1.0));
        AudioClip::add("sounds/t/upgrade.wav", silence(0.5));
        SceneObject& holder = SceneObject::create("Music");
        ui = &holder.addComponent<AudioSource>();
        music = &holder.addComponent<MusicManager>();
        for (auto* unlock : {&music->equipmentUnlock, &music->backpackUnlock, &music->companionUnlock})
            *unlock = {AssetPath{"sounds/t/unlock.wav"}};
        for (auto* upgrade : {&music->equipmentUpgrade, &music->backpackUpgrade, &music->companionUpgrade})
            *upgrade = {AssetPath{"sounds/t/upgrade.wav"}};
        world.step();  // the manager starts
        // Set after the manager has started, so whatever the start does to this field, the
        // one-shots go to the source the tests measure.
        music->uiAduio = ui;
        stage = &SceneObject::create("Stage").addComponent<UIModelHelper>();
    }
    ~ModelStageSoundTest() override {
        // Drops the silent clips, which were registered under made-up paths, so they do not stay
        // cached for later tests.
        AudioClip::clearCache();
        // The managers outlive the test: they go back to holding no gear.
        packTable("equipmentattrs", "<ArrayOfEquipmentConfig/>");
        packTable("BackpackAttrs", "<ArrayOfBackpackConfig/>");
        packTable("CompanionAttr", "<ArrayOfCompanionConfig/>");
        EquipmentManage::instance().loadEquipmentAttrs();
        BackpackManager::instance().LoadConfig();
        CompanionManager::instance().LoadConfig();
    }
    AudioSource* ui = nullptr;
    MusicManager* music = nullptr;
    UIModelHelper* stage = nullptr;
};

TEST_F(ModelStageSoundTest, TheShownGearSoundsItsUnlockAtItsFirstLevelAndItsUpgradeAbove) {
    for (int id : {851, 501, 1401}) {
        stage->init(items().GetItem(id), false);
        items().AddItem(id, 1);
        // Stops whatever adding the item may have played, so the time measured next belongs to the
        // upgrade alone.
        ui->stop();
        items().UpgradeItemTo(id, 1);
        // No world step runs between the upgrade and the reading, so the full length is still
        // left. Level 1 is the table's minLevel and counts as the unlock; level 2 is above it and
        // sounds as an upgrade.
        EXPECT_DOUBLE_EQ(ui->oneShotTimeLeft(), 1.0) << "item " << id << " unlocked";
        ui->stop();
        items().UpgradeItemTo(id, 2);
        EXPECT_DOUBLE_EQ(ui->oneShotTimeLeft(), 0.5) << "item " << id << " upgraded";
    }
    // The loop ended with companion 1401 on the stage, so raising weapon 851 concerns an item that
    // is not shown.
    ui->stop();
    items().UpgradeItemTo(851, 3);
    EXPECT_EQ(ui->oneShotTimeLeft(), 0) << "an upgrade of another item than the one shown is silent";
}

}  // namespace
