// The level map's companion pieces: where the content scrolls for the next
// level, the drag scroller's range and easing, the map role's two sizes and a
// level symbol of a three-dimensional map; the role's hop onto the map's ground
// and off it.
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/text/text_renderer.h"
#include "engine/scene/scene_object.h"
#include "levels_fixture.h"
#include "meta/levels/model_level_complete_manager.h"
#include "ui/levels/map/level_map_ui.h"
#include "ui/levels/map/level_symbol_item.h"
#include "ui/levels/map/map_item_ui.h"
#include "ui/levels/map/map_role_ani.h"
#include "ui/levels/map/map_role_scale_controller.h"
#include "ui/levels/map/map_scroller.h"

namespace {

// A page whose three buttons stand for levels 21, 22 and 23, since its fromLevel is 20. The
// table's 60 levels reach well past it, so the next level can lie before, on or after the page.
class LevelMapScrollTest : public LevelsTest {
protected:
    LevelMapScrollTest() {
        start(60);
        SceneObject& page = SceneObject::create("Page");
        map = &page.addComponent<LevelMapUI>();
        SceneObject& content = SceneObject::create("Content", &page);
        map->m_scrollMap = &content.addComponent<RectTransform>();
        // The x of 12 and z of 7 must come through unchanged, since scrolling may set only y. The
        // starting y of -3000 is far from each expected result, so a refresh that did nothing
        // would show.
        content.setLocalPosition(glm::vec3(12, -3000, 7));
        for (float y : {-100.0f, -300.0f, 600.0f}) {
            SceneObject& button = SceneObject::create("Level", &content);
            button.setLocalPosition(glm::vec3(0, y, 0));
            map->m_listMapButton.emplace_back(&button.addComponent<MapItemUI>());
        }
        map->m_mapInfo.fromLevel = 20;
    }
    /// The content's place with `passed` levels passed.
    glm::vec3 scrolledFor(int passed) {
        // Adds the difference to the present count, which is negative when a test asks for fewer
        // levels than before, as in going from 21 to 5.
        items->AddItem(1150, passed - count(1150));
        map->RefreshMapToCenter();
        return map->m_scrollMap->object().localPosition();
    }
    LevelMapUI* map = nullptr;
};

TEST_F(LevelMapScrollTest, TheNextLevelIsLiftedTo450AndAHigherOneLeavesTheContentAt0) {
    // The content moves to 450 minus the button's y. The second button at -300 gives 750, and the
    // first at -100 gives 550. The last, at 600, would give -150, which is held at 0.
    EXPECT_EQ(scrolledFor(21), glm::vec3(12, 750, 7)) << "the page's second level is next";
    EXPECT_EQ(scrolledFor(5), glm::vec3(12, 550, 7)) << "a page beyond the next level shows its first";
    EXPECT_EQ(scrolledFor(50), glm::vec3(12, 0, 7)) << "past the page its last, here above 450";
    EXPECT_EQ(LevelMapUI::scrolledTo(glm::vec3(0), 449), glm::vec3(0, 1, 0));
}

class MapScrollerTest : public LevelsTest {
protected:
    MapScroller& scroller = SceneObject::create("Content").addComponent<MapScroller>();
    float height() const { return scroller.object().localPosition().y; }
};

TEST_F(MapScrollerTest, AShortContentParksAtItsFootAndATallOneScrollsWithinRange) {
    // The content runs from -300 to 200, so it is 500 tall. minY is 1300 less the height, here
    // 800; as that lies above the upper end of 0 there is no range to scroll, and the content
    // rests at its lower edge, -300.
    scroller.start(scroller.generalCollider(-300, 200));  // 500 tall: no taller than the panel
    world.step();
    EXPECT_FLOAT_EQ(scroller.maxHeight, 500);
    EXPECT_FLOAT_EQ(scroller.minY, 800);
    EXPECT_FALSE(scroller.isRegisterHeight);
    EXPECT_FLOAT_EQ(height(), -300);
    BoxCollider* press = scroller.object().getComponent<BoxCollider>();
    ASSERT_TRUE(press);
    // The press area is 200 taller than the content's 500.
    EXPECT_EQ(press->size, glm::vec3(720, 700, 1));
    EXPECT_EQ(press->center, glm::vec3(0, 0, 0));

    MapScroller& tall = SceneObject::create("Tall").addComponent<MapScroller>();
    // 1300 - 2300 = -1000, so this content can move between -1000 and 0.
    tall.start(tall.generalCollider(0, 2300));
    world.step();
    EXPECT_TRUE(tall.isRegisterHeight);
    EXPECT_FLOAT_EQ(tall.minY, -1000);
    EXPECT_EQ(tall.object().getComponent<BoxCollider>()->center, glm::vec3(0, 1050, 0));

    // Dragged past either end, the target comes back into range when let go.
    tall.OnDrag({0, 400});
    EXPECT_FLOAT_EQ(tall.targetPos.y, 400);
    // Only letting go brings the target back into range. While the press lasts it may stay
    // outside, so the 400 is kept here and becomes 0 on release.
    tall.OnPress(true);
    EXPECT_FLOAT_EQ(tall.targetPos.y, 400) << "still held";
    tall.OnPress(false);
    EXPECT_FLOAT_EQ(tall.targetPos.y, 0);
    tall.OnDrag({0, -5000});
    // Validate applies the same limits without a release: -5000 comes back to -1000.
    tall.Validate();
    EXPECT_FLOAT_EQ(tall.targetPos.y, -1000);

    tall.LockDrag(true);
    tall.OnDrag({0, 300});
    EXPECT_FLOAT_EQ(tall.targetPos.y, -1000) << "a locked drag moves nothing";
}

TEST_F(MapScrollerTest, ItJumpsToTheTargetMidwayAndEasesNearAnEndOrWhileScrolling) {
    scroller.start(scroller.generalCollider(0, 2300));  // range -1000 .. 0
    world.step();
    // Starts the content halfway along its range, away from both ends, where a drag is followed
    // without easing: -500 - 100 = -600 after a single step.
    scroller.Reset(glm::vec3(0, -500, 0));
    scroller.OnDrag({0, -100});
    world.step();
    EXPECT_FLOAT_EQ(height(), -600) << "midway the content follows the finger at once";

    // From -600 the target is 300 away, and a tenth of that is 30, hence -630 after one step.
    scroller.ScrollTo(glm::vec3(0, -900, 0));
    world.step();
    EXPECT_NEAR(height(), -630, 0.01) << "a scroll moves a tenth of the way each frame";
    // Even a drag of no distance ends a running scroll, so a touch is enough to take over.
    scroller.OnDrag({0, 0});
    EXPECT_FALSE(scroller.scroller) << "a drag stops the scroll";

    scroller.Reset(glm::vec3(0, -10, 0));  // near the top
    // Sets the target directly, without a drag. The content is 10 from the upper end, so it eases:
    // the gap is 290, a tenth is 29, and -10 - 29 = -39.
    scroller.targetPos.y = -300;
    world.step();
    EXPECT_TRUE(scroller.minFix);
    EXPECT_NEAR(height(), -39, 0.01);
}

TEST(MapRoleScaleTest, TheRoleShrinksToNothingAndGrowsTo25) {
    World world;
    MapRoleScaleController& role = SceneObject::create("Role").addComponent<MapRoleScaleController>();
    // No world step runs in this test, so each size has to be in place as soon as its call
    // returns.
    role.StartScaleTweenSmall();
    EXPECT_EQ(role.object().localScale(), glm::vec3(0));
    role.StartScaleTweenBig();
    EXPECT_EQ(role.object().localScale(), glm::vec3(25));
}

TEST(MapRoleAniTest, TheGroundOpensUnderTheDroppingRoleAndClosesUnderTheJumpingOne) {
    World world;
    // Makes an object with one-second clips and nothing playing by itself. A clip found playing
    // later was therefore started by the hop, and it is long enough not to have ended by then.
    auto withClips = [](const char* name, std::initializer_list<const char*> clips) -> SceneObject& {
        SceneObject& o = SceneObject::create(name);
        Animation& animation = o.addComponent<Animation>();
        for (const char* clip : clips) {
            auto made = std::make_shared<AnimationClip>();
            made->name = clip;
            made->length = 1;
            animation.addClip(made);
        }
        animation.clip = *clips.begin();
        animation.playAutomatically = false;
        return o;
    };
    SceneObject& open = withClips("Open", {"Spread"});
    SceneObject& closed = withClips("Closed", {"Shrink"});
    SceneObject& role = withClips("Role", {"Idle", MapRoleAni::kDown, MapRoleAni::kJump});
    // Starts hidden, so finding the role active later proves that the hop showed it.
    role.setActive(false);
    MapRoleAni& hop = SceneObject::create("MapRole").addComponent<MapRoleAni>();
    hop.rlGroundOpen = &open;
    hop.rlGroundClose = &closed;
    hop.rlRole = &role;
    // One call and what must hold after it; a null ground clip means that only the visibility of
    // the two grounds is checked.
    struct Step {
        void (MapRoleAni::*play)();
        bool openShown, closedShown;
        const char *ground, *roleClip;
    };
    const Step steps[] = {{&MapRoleAni::PlayGroundOpen, true, false, "Spread", "map_down"},
                          {&MapRoleAni::PlayGroundClose, false, true, "Shrink", "map_jump"},
                          {&MapRoleAni::Reset, true, false, nullptr, nullptr}};
    // The steps share one hop and run in order, so Reset has to bring back the open ground after
    // the closing step has hidden it.
    for (const Step& step : steps) {
        (hop.*step.play)();
        EXPECT_EQ(open.activeSelf(), step.openShown);
        EXPECT_EQ(closed.activeSelf(), step.closedShown);
        if (!step.ground) continue;
        EXPECT_TRUE(role.activeSelf());
        // The ground that is shown is the one that must be playing its clip.
        SceneObject& ground = step.openShown ? open : closed;
        EXPECT_TRUE(ground.getComponent<Animation>()->isPlaying(step.ground)) << step.ground;
        EXPECT_TRUE(role.getComponent<Animation>()->isPlaying(step.roleClip)) << step.roleClip;
    }
}

class LevelSymbolTest : public LevelsTest {
protected:
    LevelSymbolTest() {
        start(10);
        SceneObject& holder = SceneObject::create("Symbol");
        symbol = &holder.addComponent<LevelSymbolItem>();
        symbol->num = &SceneObject::create("Num", &holder).addComponent<TextRenderer>();
        symbol->body = &SceneObject::create("Body", &holder).addComponent<SkinnedMeshRenderer>();
        for (int i = 0; i < 3; ++i)
            symbol->stars.emplace_back(&SceneObject::create("Star", &holder).addComponent<MeshRenderer>());
        symbol->guidParticle = &SceneObject::create("Glow", &holder);
        // Four separate materials, so comparing pointers is enough to tell which one a renderer
        // was given.
        symbol->lightSprite = std::make_shared<Material>();
        symbol->darkSprite = std::make_shared<Material>();
        symbol->lightBody = std::make_shared<Material>();
        symbol->darkBody = std::make_shared<Material>();
    }
    static ModelLevelSimpleMessage level(int id, int stars, bool open) {
        ModelLevelSimpleMessage m;
        m.id = id;
        m.starNumber = stars;
        m.isOpen = open;
        return m;
    }
    // at(0) throws when the renderer has no material yet, where a plain index would read past the
    // end; bindMessage has to run first.
    Material* star(int i) { return symbol->stars[size_t(i)]->sharedMaterials.at(0).get(); }
    Material* body() { return symbol->body->sharedMaterials.at(0).get(); }
    LevelSymbolItem* symbol = nullptr;
};

TEST_F(LevelSymbolTest, ItShowsItsNumberBodyAndLitStarsFirst) {
    // Asks the manager for the next level instead of writing a number, because the glow depends on
    // its answer.
    const int next = ModelLevelCompleteManager::instance().NextChallengeLevel();
    // Two stars light the first two renderers and leave the third dark but still shown.
    symbol->bindMessage(level(next, 2, true));
    EXPECT_EQ(symbol->num->text, std::to_string(next));
    EXPECT_EQ(body(), symbol->lightBody.get());
    EXPECT_EQ(star(0), symbol->lightSprite.get());
    EXPECT_EQ(star(1), symbol->lightSprite.get());
    EXPECT_EQ(star(2), symbol->darkSprite.get());
    EXPECT_TRUE(symbol->stars[0]->enabled());
    EXPECT_TRUE(symbol->guidParticle->activeSelf()) << "the next level to challenge glows";

    // Binds the same symbol again, so everything the first level switched on has to be undone: the
    // light body, the stars and the glow.
    symbol->bindMessage(level(next + 1, 0, false));
    EXPECT_EQ(body(), symbol->darkBody.get());
    for (const Ref<MeshRenderer>& s : symbol->stars) EXPECT_FALSE(s->enabled()) << "no star hides them all";
    EXPECT_FALSE(symbol->guidParticle->activeSelf());
}

}  // namespace
