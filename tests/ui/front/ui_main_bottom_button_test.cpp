// The bottom-bar button: its face and markers follow its state, and its
// picture is a companion's head or any other collectible's own sprite.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "meta/collection/companion_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/framework/ui_fixture.h"
#include "ui/front/main/ui_main_bottom_button.h"

namespace {

/// A collectible of no particular kind, known only by its item.
struct Gear : IPayData {
    // The one part a test varies; the other answers are fixed values to satisfy the interface.
    // Iitem() returns a copy, so the sprite has to be set before the button asks for it.
    Item item;
    Item Iitem() const override { return item; }
    void dealSuccess(DealReason, int) override {}
    int getPayConfigIDUnlock() override { return 0; }
    int getPayConfigIDUpgradeByLevel(int) override { return 0; }
    int getPayConfigIDQuickReborn() override { return 0; }
    int getPayConfigIDQuickUpgrade() override { return 0; }
    int getMaxLevel() override { return 5; }
    int getMinLevel() override { return 1; }
    bool isGet() override { return true; }
    int getRebornMaxCount() override { return 0; }
};

// Builds a button by hand: a face with its image, a separate picture, and three marker objects.
class BottomButtonTest : public UiTest {
protected:
    BottomButtonTest() {
        // Each short name maps to a "kit/" path, so the expected "kit/btn_on" shows that the
        // button looked the name up rather than copying it.
        for (const char* name : {"btn_on", "btn_off", "pack_icon", "gull_head"})
            ImageUtil::AddSprite(name, std::string("kit/") + name);
        SceneObject& face = SceneObject::create("Bottom", root);
        face.addComponent<UiImage>();
        button.m_button = &face.addComponent<Button>();
        button.m_spriteNameEquiped = "btn_on";
        button.m_spriteNameUnequiped = "btn_off";
        // The picture has an image on its own child, so changing it cannot overwrite the face,
        // whose image shares an object with the Button.
        picture = &SceneObject::create("Item", &face);
        button.m_spriteItem = &picture->addComponent<UiImage>();
        normalUpgrade = &SceneObject::create("NormalUpgrade", &face);
        flag = &SceneObject::create("Flag", &face);
        upgrade = &SceneObject::create("Upgrade", &face);
        button.m_objectNormalUpgrade = normalUpgrade;
        button.m_objectFlag = flag;
        button.m_objectUpgrade = upgrade;
    }
    // Reads the image on the button's own object, not the picture's.
    std::string faceSprite() { return button.m_button->getComponent<UiImage>()->sprite; }
    std::string pictureSprite() { return picture->getComponent<UiImage>()->sprite; }

    // Made by a member initializer, so it exists before the constructor body fills in its fields.
    // It sits on its own object, apart from the face it controls.
    UIMainBottomButton& button = SceneObject::create("Holder").addComponent<UIMainBottomButton>();
    SceneObject *picture = nullptr, *normalUpgrade = nullptr, *flag = nullptr, *upgrade = nullptr;
};

TEST_F(BottomButtonTest, EachStateShowsItsFaceAndMarkers) {
    auto gear = std::make_shared<Gear>();
    gear->item.spriteName = "pack_icon";
    struct Case {
        UIMainBottomButtonType type;
        const char* face;
        bool flag, normalUpgrade;
    };
    // Only Equiped gets the "on" face and the flag. Normal and Upgrade look alike, both with the
    // normal-upgrade marker, and Unequiped shows no marker at all.
    for (Case c : {Case{UIMainBottomButtonType::Equiped, "kit/btn_on", true, false},
                   Case{UIMainBottomButtonType::Unequiped, "kit/btn_off", false, false},
                   Case{UIMainBottomButtonType::Normal, "kit/btn_off", false, true},
                   Case{UIMainBottomButtonType::Upgrade, "kit/btn_off", false, true}}) {
        // Raised before every case, so finding it hidden afterwards can only be the work of init.
        upgrade->setActive(true);
        // The button takes a function instead of the data, and the state it shows comes from
        // calling that function.
        button.init([&] { return UIMainBottomButtonData{c.type, gear}; });
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(faceSprite(), c.face);
        EXPECT_EQ(flag->activeSelf(), c.flag);
        EXPECT_EQ(normalUpgrade->activeSelf(), c.normalUpgrade);
        EXPECT_FALSE(upgrade->activeSelf()) << "a refresh clears the upgrade marker";
        EXPECT_EQ(button.getData().type, c.type);
    }
    EXPECT_EQ(pictureSprite(), "kit/pack_icon");

    // This marker follows the reason of a deal, not the button's type: the last case above had
    // type Upgrade and still left it hidden.
    button.setFlags(DealReason::Upgrade);
    EXPECT_TRUE(upgrade->activeSelf());
    button.setFlags(DealReason::QuickUpgrade);
    EXPECT_FALSE(upgrade->activeSelf()) << "only an upgrade shows the marker";
}

TEST_F(BottomButtonTest, ACompanionShowsItsHeadAndNoItemHidesThePicture) {
    auto companion = std::make_shared<CompanionConfig>();
    // Only the head icon is set, so the sprite found below cannot come from the companion's item.
    companion->headIcon = "gull_head";
    button.init([&] { return UIMainBottomButtonData{UIMainBottomButtonType::Normal, companion}; });
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(pictureSprite(), "kit/gull_head");

    // Runs after a picture was shown, so the button has to hide it instead of leaving the gull's
    // head in place.
    button.init([] { return UIMainBottomButtonData{UIMainBottomButtonType::Normal, nullptr}; });
    EXPECT_FALSE(picture->activeSelf());
}

}  // namespace
