// The screens' answer to the pet module: start-up hands it over, the shop
// opens for coins, diamonds and the shop button, a notice shows for a plain
// message only, and skill names and cool-downs come from the run.
#include "ui/collection/pets/pet_inf_impl.h"

#include "ui/collection/pets/default_pet_model.h"

#include <gtest/gtest.h>

#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/storage/files.h"
#include "meta/pets/pet_manager.h"
#include "ui/front/data_controller.h"
#include "ui/front/front_fixture.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"

namespace {

/// The run's side: skill 4 is item 31's skill, skill 6 has no item.
class SkillRun : public TestUIInterface {
public:
    int getSkillItemId(int skillId) override { return skillId == 4 ? 31 : 0; }
    // Both arguments show in the result, so an exchange of skill and level cannot pass unnoticed:
    // skill 4 at level 2 gives 42, the other way round gives 24.
    float GetSkillCDTime(int skillId, int level) override { return static_cast<float>(skillId * 10 + level); }
};

class PetInfImplTest : public FrontTest {
protected:
    PetInfImplTest() {
        facade = &SceneObject::create("Front").addComponent<KqUIInterface>();
        facade->SetUIInterface(std::make_shared<SkillRun>());
        // The templates are written and the cache cleared before panels() and any test body run,
        // so a panel opened later is built from these small versions and not from one cached
        // earlier.
        files::writeAtomic(contentDir / "templates/UI/StorePanel.xml",
                           "<Object name=\"StorePanel\"><RectTransform/></Object>");
        files::writeAtomic(contentDir / "templates/UI/NoticeUI.xml",
                           R"(<Object name="NoticeUI"><RectTransform/>
  <NoticeUI labMessage="@text"/><Object id="text" name="Message"><RectTransform/><Text/></Object></Object>)");
        content::clearCache();
        panels();
    }
    // A panel that GetPanel does not find counts as not shown, and so does one that exists but is
    // switched off, itself or through a parent.
    bool shown(const char* panel) {
        SceneObject* found = manager->GetPanel(panel);
        return found && found->activeInHierarchy();
    }
    KqUIInterface* facade = nullptr;
    PetInfImpl inf;
};

}  // namespace

TEST_F(PetInfImplTest, StartUpHandsThePetModuleTheScreensAnswer) {
    PetManager& pets = SceneObject::create("Pets").addComponent<PetManager>();
    SceneObject::create("Root").addComponent<DataController>();
    LogCapture log;
    // The test never hands over an interface itself; this one step is what lets the start-up code
    // do it.
    steps(1);
    EXPECT_NE(dynamic_cast<PetInfImpl*>(&pets.mInf()), nullptr);
    EXPECT_FALSE(log.contains("需要提供一个实现接口(PetInf)来完成必要的特殊操作"));
}

TEST_F(PetInfImplTest, CoinsDiamondsAndTheShopButtonOpenTheShop) {
    using Action = void (PetInfImpl::*)();
    for (Action action : {&PetInfImpl::AddCoin, &PetInfImpl::AddDiamond, &PetInfImpl::OpenShop}) {
        // The shop opened by the previous action is hidden first; otherwise it would still be
        // showing and the second and third actions would pass without doing anything.
        if (SceneObject* store = manager->GetPanel("StorePanel")) store->setActive(false);
        (inf.*action)();
        EXPECT_TRUE(shown("StorePanel"));
    }
}

TEST_F(PetInfImplTest, ANoticeShowsForAPlainMessageOnly) {
    // The second argument decides whether the notice shows (5 does not, 0 does) and the third is
    // its time in seconds.
    inf.ShowNoticeUI("宠物蛋已满", 5, 3);
    EXPECT_FALSE(shown("NoticeUI"));
    inf.ShowNoticeUI("宠物蛋已满", 0, 3);
    EXPECT_TRUE(shown("NoticeUI"));
    steps(static_cast<int>(2.9 / Time::kStep));
    EXPECT_TRUE(shown("NoticeUI"));
    // Both casts drop any part of a step, so one step is added to carry the clock from just under
    // 2.9 seconds past the third.
    steps(static_cast<int>(0.2 / Time::kStep) + 1);
    EXPECT_FALSE(shown("NoticeUI")) << "the notice closes after its three seconds";
}

TEST_F(PetInfImplTest, SkillsComeFromTheRunAndTheOtherAnswersAreFixed) {
    EXPECT_EQ(inf.GetSkillName(4), "小水獭");
    EXPECT_EQ(inf.GetSkillName(6), "") << "a skill without an item has no name";
    EXPECT_FLOAT_EQ(inf.GetSkillCDTime(4, 2), 42);
    EXPECT_FALSE(inf.GetShowFinger());
    EXPECT_EQ(inf.getWeaponIndex(101), 1);
    EXPECT_EQ(inf.getWeaponId(851), -1);
    EXPECT_FALSE(inf.isWeaponMax());
    bool paid = false;
    // The callback is kept in inf.callback but not run, not even when OnPayResult is called with
    // true as its last argument, so paid stays false.
    inf.StartPay(PetPayReason::Buy_Egg_Normal, 31, 1, [&] { paid = true; });
    inf.OnPayResult(0, 0, 0, true);
    EXPECT_TRUE(inf.callback);
    EXPECT_FALSE(paid) << "a pet payment is never started here";
}

TEST_F(PetInfImplTest, AFlatPetShowsItsOwnPictureOrTheGift) {
    // From 31 up the picture number is the id less 30, so 33 gives pet_3; 30 and 0 fall back to
    // the gift.
    for (auto [id, picture] : {std::pair{30, "petegg/petGift"}, {0, "petegg/petGift"}, {33, "petegg/pet_3"}})
        EXPECT_EQ(DefaultPetGameModel::pictureOf(id), picture) << id;

    Sprite wide;
    wide.pixelSize = {200, 100};
    // The two models look up different names for pet 31: the one in the scene uses petegg/pet_1,
    // the one on a screen uses the item's sprite name. Both names must be registered for the sizes
    // below to come out.
    Sprites::add("petegg/pet_1", wide);
    Sprites::add(items->GetItem(31).spriteName, wide);
    SceneObject& stage = SceneObject::create("Stage");
    auto& renderer = SceneObject::create("Logo", &stage).addComponent<MeshRenderer>();
    auto& inScene = stage.addComponent<DefaultPetGameModel>();
    inScene.spLogo = &renderer;
    inScene.BindPet(31);
    EXPECT_EQ(inScene.petId, 31);
    // A missing mesh has to stop the test here, since the next line reads through the pointer.
    ASSERT_TRUE(renderer.mesh);
    const Bounds box = renderer.mesh->bounds();
    // 200 by 100 pixels make 2 by 1 units, which centred on the origin run from -1 to 1 across and
    // from -0.5 to 0.5 upwards.
    EXPECT_EQ(box.min(), glm::vec3(-1, -0.5f, 0)) << "centred, a unit per hundred pixels";
    EXPECT_EQ(box.max(), glm::vec3(1, 0.5f, 0));

    // On a screen: the pet item's sprite at its pixel size, the gift for 30 and below.
    SceneObject& logo = SceneObject::create("Picture");
    logo.addComponent<RectTransform>();
    auto& image = logo.addComponent<UiImage>();
    auto& onScreen = logo.addComponent<DefaultPetUIModel>();
    onScreen.spLogo = &image;
    onScreen.BindPet(30);
    // On a screen the gift's name has no petegg/ in front, unlike the name pictureOf returns.
    EXPECT_EQ(image.sprite, "petGift");
    onScreen.BindPet(31);
    EXPECT_EQ(image.sprite, items->GetItem(31).spriteName);
    EXPECT_EQ(logo.getComponent<RectTransform>()->size, glm::vec2(200, 100)) << "its pixel size";
    // The sprite list is shared by the whole process, so the entries added above are removed
    // before another test can find them.
    Sprites::clear();
}
