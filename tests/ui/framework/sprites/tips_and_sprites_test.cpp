// Floating tips (staggering, reuse, game time) and the sprite cache.
#include <algorithm>

#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/render/backend/ui_batch.h"
#include "ui/framework/effects/image_sprite_animation.h"
#include "ui/framework/tips/ui_alert_item.h"
#include "ui/framework/ui_fixture.h"

namespace {

class TipTest : public UiTest {
protected:
    TipTest() {
        manager->AlertTip = TemplateRef("UI/Tip");
        tips = &SceneObject::create("Tips", root->parent());
        manager->AlertTipPanel = tips;
    }
    ~TipTest() override { Time::setScale(1); }
    SceneObject* tips = nullptr;
};

TEST_F(TipTest, TipsInFlightAreStaggeredAndFinishedOnesReused) {
    for (const char* text : {"一", "二", "三"}) manager->showAlertTip(text);
    ASSERT_EQ(manager->showing.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(manager->showing[i]->delayTime, 0.2f * (i + 1));

    // A positive delay is used unchanged, a zero one staggers.
    manager->ShowAlertTip("四", 0.05f, 1, {0, 100, 0}, {0, 250, 0}, {0, 400, 0});
    EXPECT_FLOAT_EQ(manager->showing.back()->delayTime, 0.05f);
    manager->ShowAlertTip("五", 0, 1, {0, 100, 0}, {0, 250, 0}, {0, 400, 0});
    EXPECT_FLOAT_EQ(manager->showing.back()->delayTime, 1.0f);
    EXPECT_EQ(tips->childCount(), 5);

    // Defaults: 0.2 s wait, 1.5 s rise, 0.3 s slide; all five are done after 2.7 s.
    steps(static_cast<int>(2.7 / Time::kStep) + 2);
    EXPECT_TRUE(manager->showing.empty());
    EXPECT_EQ(manager->cache.size(), 5u);
    for (SceneObject* tip : tips->children()) EXPECT_FALSE(tip->activeSelf());

    manager->showAlertTip("再来");
    EXPECT_EQ(tips->childCount(), 5);  // reused, not made
    EXPECT_EQ(manager->cache.size(), 4u);
    EXPECT_FLOAT_EQ(manager->showing.back()->delayTime, 0.2f);
}

TEST_F(TipTest, TipsPastTheirTopNoLongerCountAndStandStillAtTimeScaleZero) {
    manager->showAlertTip("一");  // 0.2 s wait, top at 1.7 s
    steps(static_cast<int>(1.8 / Time::kStep));
    EXPECT_TRUE(manager->showing.empty());
    manager->showAlertTip("二");
    EXPECT_FLOAT_EQ(manager->showing.back()->delayTime, 0.2f);

    Time::setScale(0);
    SceneObject* second = &manager->showing.back()->object();
    steps(100);
    EXPECT_EQ(second->localPosition(), manager->defaultFromPos);
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(UiTest, WithoutATipTemplateNothingShows) {
    manager->showAlertTip("一");
    EXPECT_TRUE(manager->showing.empty());
}

TEST_F(UiTest, SpriteCacheIndexesAtlasesByShortNameLaterAtlasWinning) {
    EXPECT_FALSE(ImageUtil::HasLoaded());
    EXPECT_EQ(ImageUtil::GetSprite("coin"), "a/coin");  // a miss loads everything
    EXPECT_TRUE(ImageUtil::HasLoaded());
    EXPECT_EQ(ImageUtil::GetSprite("gem"), "b/gem");  // atlas B loads after A
    EXPECT_EQ(ImageUtil::GetSprite("nothing"), "");
    EXPECT_EQ(ImageUtil::GetSprite("a/gem"), "a/gem");  // a full name, as item rows give, names itself
    EXPECT_EQ(ImageUtil::GetSprite("c/coin"), "");
    Sprites::add("probe/packed_only", Sprite{});  // packed, but no atlas map lists it
    EXPECT_EQ(ImageUtil::GetSprite("probe/packed_only"), "probe/packed_only");
    EXPECT_EQ(ImageUtil::GetSprite("packed_only"), "") << "a short name needs an atlas map";
    EXPECT_EQ(ImageUtil::GetSpriteWithPrefix("finger"),
              (std::vector<std::string>{"a/finger1", "a/finger2", "a/finger3"}));
    ASSERT_NE(ImageUtil::GetSpritesAt("B"), nullptr);
    EXPECT_EQ(ImageUtil::GetSpritesAt("B")->size(), 2u);
    EXPECT_EQ(ImageUtil::GetSpritesAt("C"), nullptr);

    SceneObject& o = SceneObject::create("Pic", root);
    UiImage& image = o.addComponent<UiImage>();
    image.sprite = "builtin/white";
    ImageUtil::SetSprite(image, "missing");
    EXPECT_EQ(image.sprite, "builtin/white");
    ImageUtil::SetSprite(image, "star");
    EXPECT_EQ(image.sprite, "b/star");
}

TEST_F(UiTest, StartUpLoadingFillsTheCacheOneAtlasPerFrame) {
    // The manager started the spread-out loading when it was created.
    EXPECT_FALSE(ImageUtil::HasLoaded());
    steps(4);
    EXPECT_TRUE(ImageUtil::HasLoaded());
    ImageUtil::Clear();
    content::setRoot("/nonexistent");
    EXPECT_EQ(ImageUtil::GetSprite("coin"), "");  // no atlases: stays unloaded, tries again next time
    EXPECT_FALSE(ImageUtil::HasLoaded());
}

TEST_F(UiTest, SpriteAnimationAdvancesOnePictureAFrameAtMost) {
    SceneObject& o = SceneObject::create("Finger", root);
    UiImage& image = o.addComponent<UiImage>();
    auto& anim = o.addComponent<ImageSpriteAnimation>();
    ASSERT_TRUE(anim.m_play);
    anim.m_fps = 100;  // 0.01 s a picture, shorter than a step
    steps(1);
    EXPECT_EQ(image.sprite, "a/finger2");  // index 1 comes first
    steps(2);
    EXPECT_EQ(image.sprite, "a/finger1");  // wrapped
    EXPECT_GT(anim.m_delta, 0.02f);        // the surplus keeps growing

    SceneObject& none = SceneObject::create("None", root);
    none.setActive(false);  // created hooks wait, so the prefix can be set first
    none.addComponent<UiImage>();
    auto& idle = none.addComponent<ImageSpriteAnimation>();
    idle.imagePrefix = "nothing";
    none.setActive(true);
    EXPECT_FALSE(idle.m_play);
}

}  // namespace
