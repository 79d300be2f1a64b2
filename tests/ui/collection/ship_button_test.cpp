#include "ui/collection/ships/button_ship_ui.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/scene_object.h"
#include "ui/front/front_fixture.h"

namespace {

class ShipButtonTest : public FrontTest {
protected:
    glm::vec3 placedAt(int passed) {
        own(1150, passed);
        SceneObject& holder = SceneObject::create("Ship");
        holder.setActive(false);
        ButtonShipUI& ship = holder.addComponent<ButtonShipUI>();
        ship.m_listShip = {{{}, {1, 0, 0}, 1, 16}, {{}, {2, 0, 0}, 15, 31}, {{}, {3, 0, 0}, 47, 100000}};
        holder.setActive(true);
        return holder.localPosition();
    }
};

// The ship stands where the passed-level count puts it; a count at the end of an int (a damaged
// save) is read, and written back, one short of it rather than wrapping.
TEST_F(ShipButtonTest, TheShipStandsByThePassedLevelsAndACountAtTheEndOfAnIntIsClamped) {
    EXPECT_EQ(placedAt(3), glm::vec3(1, 0, 0));
    EXPECT_EQ(placedAt(60), glm::vec3(3, 0, 0));
    const glm::vec3 far = placedAt(200000);
    EXPECT_EQ(placedAt(std::numeric_limits<int>::max()), far) << "past every range, as any count there";
    EXPECT_EQ(count(1150), std::numeric_limits<int>::max() - 1);
}

}  // namespace
