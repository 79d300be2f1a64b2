// The run's skill and weapon bars: a companion's button uses its skill and
// counts its cool-down down, and one without a skill refuses with an alert;
// the weapon button offers no more weapons than the table holds; the
// got-a-weapon tip hidden mid-pop is put back to its start.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "foundation/items/item.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/skill_v2.h"
#include "ui/framework/tips/ui_alert_item.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/bars/game_run_equipment_switching_button.h"
#include "ui/hud/bars/game_run_equipment_ui.h"
#include "ui/hud/bars/game_run_skill_button.h"
#include "ui/hud/bars/game_run_skill_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/hud_fixture.h"

namespace {

struct CountingRun : TestUIInterface {
    int used = 0;
    bool UseSkill(SkillV2&) override {
        ++used;
        return true;
    }
};

class RunBarsTest : public HudTest {
protected:
    RunBarsTest() {
        SceneObject::create("Facade").addComponent<KqUIInterface>().SetUIInterface(run);
        items->AddItem(30, 1);
    }
    ~RunBarsTest() override { GameRunSkillUI::s_listSkill().clear(); }

    /// A skill whose cool-down is `cd` seconds at every level.
    static std::shared_ptr<SkillV2> skill(const std::string& cd) {
        auto s = std::make_shared<SkillV2>();
        s->cdTimeStr = cd;
        s->Init();
        s->initByLevel(0);
        return s;
    }
    /// The button of slot `index`, for an owned companion.
    GameRunSkillButton& button(int index) {
        SceneObject& obj = SceneObject::create("Skill" + std::to_string(index));
        GameRunSkillButton& b = obj.addComponent<GameRunSkillButton>();
        b.m_imageCD = &SceneObject::create("CD", &obj).addComponent<UiImage>();
        auto companion = std::make_shared<CompanionConfig>();
        companion->itemID = 30;
        b.m_compaionConfig = companion;
        b.m_index = index;
        return b;
    }
    int alerts(const std::string& text) {
        int n = 0;
        for (UIAlertItem* tip : manager->AlertTipPanel->getComponentsInChildren<UIAlertItem>())
            if (Text* label = tip->object().getComponentInChildren<Text>(); label && label->text == text) ++n;
        return n;
    }

    std::shared_ptr<CountingRun> run = std::make_shared<CountingRun>();
};

}  // namespace

TEST_F(RunBarsTest, ASkillButtonUsesItsSkillAndOneWithoutASkillOnlyAlerts) {
    // Slot 0: a companion whose skill names no row; 1: an 8 s cool-down; 2: none at all.
    GameRunSkillUI::s_listSkill() = {nullptr, skill("8"), skill("0")};
    struct Case {
        int used;
        float time, fillAfterTwoSeconds;
    };
    const Case cases[] = {{0, 0, 0}, {1, 8, 0.75f}, {1, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        GameRunSkillButton& b = button(i);
        const int before = run->used;
        const int refused = alerts(GameRunSkillButton::kUnavailable);
        b.OnClickSkill();
        EXPECT_EQ(run->used - before, cases[i].used) << "slot " << i;
        EXPECT_EQ(alerts(GameRunSkillButton::kUnavailable) - refused, 1 - cases[i].used) << "slot " << i;
        EXPECT_FLOAT_EQ(b.m_time, cases[i].time) << "slot " << i;
        seconds(2);
        EXPECT_NEAR(b.m_imageCD->fillAmount, cases[i].fillAfterTwoSeconds, 0.01f) << "slot " << i;
    }
}

TEST_F(RunBarsTest, TheWeaponButtonOffersNoMoreWeaponsThanTheTableHas) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    const std::string whole =
        files::read(std::string(source ? source : ".") + "/content/tables/equipmentattrs.xml").value_or("");
    const std::string rowEnd = "</EquipmentConfig>";
    const std::size_t first = whole.find(rowEnd) + rowEnd.size();
    ASSERT_NE(whole.find(rowEnd), std::string::npos);
    const std::string oneRow = whole.substr(0, first) + "\n</ArrayOfEquipmentConfig>";
    GameRunEquipmentSwitchingButton& b =
        SceneObject::create("Switch").addComponent<GameRunEquipmentSwitchingButton>();
    // No weapon is owned: a table of one offers that one, an empty table none, and the whole
    // table tops the offer up to two.
    const std::pair<std::string, size_t> tables[] = {{"", 0}, {oneRow, 1}, {whole, 2}};
    for (const auto& [bytes, offered] : tables) {
        packTable("equipmentattrs", bytes);
        content::clearCache();
        EquipmentManage::instance().loadEquipmentAttrs();
        b.Show(std::vector<std::shared_ptr<IPayData>>{});
        ASSERT_TRUE(b.m_listUnlock);
        EXPECT_EQ(b.m_listUnlock->size(), offered);
    }
    packTable("equipmentattrs", "");
    content::clearCache();
    EquipmentManage::instance().loadEquipmentAttrs();
}

TEST_F(RunBarsTest, TheWeaponTipHiddenMidPopIsPutBackAndPopsAfreshNextTime) {
    GameRunUI::Show();
    GameRunEquipmentUI& bar = *GameRunUI::instance->m_equipmentUI->getComponent<GameRunEquipmentUI>();
    SceneObject& tip = *bar.m_objectEquipmentTips;
    ASSERT_NE(tip.getComponent<TweenPlayer>(), nullptr);
    const glm::vec3 rest = tip.localScale();
    for (int round = 0; round < 2; ++round) {
        bar.ShowTips(850);  // the water gun, not owned
        ASSERT_TRUE(tip.activeSelf());
        EXPECT_EQ(bar.m_textEquipmentTips->text, "恭喜你获得:水枪");
        seconds(0.1);
        const glm::vec3 popping = tip.localScale();
        EXPECT_LT(popping.x, rest.x) << round;
        bar.invoke_hideTips();
        EXPECT_FALSE(tip.activeSelf());
        // A hidden tip's tween neither runs on nor leaves it half grown.
        seconds(1);
        EXPECT_LT(tip.localScale().x, popping.x) << round;
    }
    bar.ShowTips(850);
    seconds(bar.m_FTimeTips + 0.1);
    EXPECT_FALSE(tip.activeSelf()) << "it hides by itself";
}
