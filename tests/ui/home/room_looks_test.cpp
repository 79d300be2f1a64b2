// The rooms' looks: the room camera carries the sky and light of the room it
// stands in, blends them on its way to the next room, keeps what a room leaves
// unset, and gives back the look there was once it is put away.
#include <gtest/gtest.h>

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "ui/home/room_looks.h"
#include "ui/meta/meta_fixture.h"

namespace {

class RoomLooksTest : public MetaTest {
protected:
    RoomLooksTest() {
        Environment& environment = World::current().service<RenderScene>().environment;
        environment.skyTop = kDay;
        environment.lightColor = glm::vec3(1);
        SceneObject& set = SceneObject::create("Rooms");
        looks = &set.addComponent<RoomLooks>();
        eye = &SceneObject::create("RoomCamera", &set);
        looks->eye = eye;
        // The second room is placed first: the looks go by where the rooms stand.
        for (float x : {34.0f, 0.0f}) {
            SceneObject& room = SceneObject::create("Room", &set);
            room.setPosition({x, 0, 0});
            RoomLook look;
            look.room = &room;
            look.skyTop = x > 0 ? glm::vec4(0.2f, 0.2f, 0.4f, 1) : glm::vec4(1, 0.6f, 0.4f, 1);
            if (x > 0) look.light = glm::vec4(0.5f, 0.5f, 1, 1);  // the first room keeps the light it found
            looks->looks.push_back(look);
        }
    }
    glm::vec3 sky() const { return World::current().service<RenderScene>().environment.skyTop; }
    glm::vec3 light() const { return World::current().service<RenderScene>().environment.lightColor; }

    static constexpr glm::vec3 kDay{0.2f, 0.55f, 0.95f};
    RoomLooks* looks = nullptr;
    SceneObject* eye = nullptr;
};

TEST_F(RoomLooksTest, TheCameraCarriesItsRoomsLookBlendsOnTheWayAndGivesTheOldOneBack) {
    struct Case {
        float x;
        glm::vec3 sky, light;
    } cases[] = {
        {-5, {1, 0.6f, 0.4f}, {1, 1, 1}},  // before the first room: the first room's
        {0, {1, 0.6f, 0.4f}, {1, 1, 1}},           {17, {0.6f, 0.4f, 0.4f}, {0.75f, 0.75f, 1}},  // half way
        {34, {0.2f, 0.2f, 0.4f}, {0.5f, 0.5f, 1}}, {60, {0.2f, 0.2f, 0.4f}, {0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        eye->setPosition({c.x, 2, -5});
        world.step();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(sky()[i], c.sky[i], 1e-4f) << "at x " << c.x;
            EXPECT_NEAR(light()[i], c.light[i], 1e-4f) << "at x " << c.x;
        }
    }
    eye->setActive(false);
    world.step();
    EXPECT_NEAR(sky().z, kDay.z, 1e-5f) << "the camera put away gives the sky back";
    EXPECT_NEAR(light().x, 1, 1e-5f);
    eye->setActive(true);
    eye->setPosition({34, 2, -5});
    world.step();
    EXPECT_NEAR(sky().x, 0.2f, 1e-4f) << "and takes the room's again when it comes back";
    destroy(looks->object());
    world.step();
    EXPECT_NEAR(sky().z, kDay.z, 1e-5f) << "a set of rooms unloaded leaves the sky as it found it";
}

}  // namespace
